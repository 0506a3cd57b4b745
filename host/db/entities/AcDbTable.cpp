#include "host/db/entities/AcDbTable.h"

#include <algorithm>

#include "host/db/entities/AcDbProxyGraphics.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbTable, AcDbBlockReference, "ACAD_TABLE")
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbTable, AcDbBlockReference, "AcDbTable")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kTableStyle{"AcDbTable", 342};
constexpr AcDbDxfField kDirection{"AcDbTable", 11};
constexpr AcDbDxfField kRows{"AcDbTable", 91};
constexpr AcDbDxfField kColumns{"AcDbTable", 92};
constexpr AcDbDxfField kRowHeight{"AcDbTable", 141};
constexpr AcDbDxfField kColumnWidth{"AcDbTable", 142};
// A cell's fields, from its type on to the next cell's type.
constexpr int kCellType = 171;
constexpr int kCellMerged = 173;
constexpr int kCellMergedColumns = 175;
constexpr int kCellMergedRows = 176;
constexpr int kCellRotation = 145;
constexpr int kCellText = 1;
constexpr int kCellTextChunk = 2;
constexpr int kCellFormattedText = 302;
constexpr int kCellBlock = 340;
constexpr int kCellBlockScale = 144;
// A cell's value stands between these two texts of group 301 and 304: its
// flags, its type, the data of its type, then its unit type, format and the
// text it shows.
constexpr int kValueBegin = 301, kValueEnd = 304;
constexpr int kValueFlags = 93, kValueType = 90;
constexpr std::int64_t kValueEmpty = 1;
constexpr std::int64_t kUnknownValue = 0, kTextValue = 4;
bool isAfterValueData(int code) { return code == 94 || code == 300 || code == kCellFormattedText || code == kValueEnd; }
}  // namespace

AcDbObjectId AcDbTable::tableStyle() const {
    AcDbTagList::Tag t;
    return m_fields.find(kTableStyle, t) ? t.id : AcDbObjectId::kNull;
}

AcGeVector3d AcDbTable::direction() const {
    AcDbTagList::Tag t;
    if (!m_fields.find(kDirection, t)) return AcGeVector3d::kXAxis;
    return AcGeVector3d(t.point.x, t.point.y, t.point.z);
}

Adesk::Int32 AcDbTable::numRows() const { return static_cast<Adesk::Int32>(m_fields.integer(kRows)); }
Adesk::Int32 AcDbTable::numColumns() const { return static_cast<Adesk::Int32>(m_fields.integer(kColumns)); }

std::vector<double> AcDbTable::rowHeights() const {
    std::vector<double> out;
    for (const AcDbTagList::Tag& t : m_fields.all(kRowHeight)) out.push_back(t.real);
    return out;
}

std::vector<double> AcDbTable::columnWidths() const {
    std::vector<double> out;
    for (const AcDbTagList::Tag& t : m_fields.all(kColumnWidth)) out.push_back(t.real);
    return out;
}

namespace {
// Where a cell's tags stand in the record: from its type on to the next
// cell's type (a value's tags may repeat the type's code) or the part's end.
struct CellSpan {
    std::size_t first = 0, last = 0;
};

std::vector<CellSpan> cellSpans(const AcDbTagList& tags) {
    std::vector<CellSpan> out;
    bool inPart = false, inValue = false, open = false;
    auto close = [&](std::size_t at) {
        if (open) out.back().last = at;
        open = false;
    };
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const AcDbTagList::Tag t = tags.at(i);
        if (t.code == 100) {
            close(i);
            inPart = t.text == "AcDbTable";
            continue;
        }
        if (!inPart) continue;
        if (t.code == kValueBegin) inValue = true;
        if (t.code == kValueEnd) inValue = false;
        if (t.code == kCellType && !inValue) {
            close(i);
            out.push_back({i, i});
            open = true;
        }
    }
    close(tags.size());
    return out;
}

AcDbTable::Cell readCell(const AcDbTagList& tags, const CellSpan& span) {
    AcDbTable::Cell c;
    c.type = static_cast<AcDbTable::CellType>(tags.at(span.first).integer);
    bool inValue = false, textGiven = false;
    std::string chunks, formatted;
    for (std::size_t i = span.first + 1; i < span.last; ++i) {
        const AcDbTagList::Tag t = tags.at(i);
        if (t.code == kValueBegin) inValue = true;
        if (t.code == kValueEnd) inValue = false;
        switch (t.code) {
            case kCellTextChunk: chunks += t.text; break;
            case kCellText:
                // The value's text repeats the cell's own where both are given.
                if (!textGiven) c.text = chunks + std::string(t.text);
                textGiven = true;
                chunks.clear();
                break;
            case kCellFormattedText: if (inValue && formatted.empty()) formatted = std::string(t.text); break;
            case kCellMerged: if (!inValue) c.merged = t.integer != 0; break;
            case kCellMergedColumns: if (!inValue) c.mergedColumns = static_cast<Adesk::Int32>(t.integer); break;
            case kCellMergedRows: if (!inValue) c.mergedRows = static_cast<Adesk::Int32>(t.integer); break;
            case kCellRotation: if (!inValue) c.rotation = t.real; break;
            case kCellBlock: if (!inValue) c.blockId = t.id; break;
            case kCellBlockScale: if (!inValue) c.blockScale = t.real; break;
            default: break;
        }
    }
    if (!textGiven) c.text = formatted;
    return c;
}

// A text as a record files it: pieces of at most 250 bytes under code 2,
// cut between characters, the last piece under code 1.
std::vector<std::string> textPieces(const std::string& text) {
    constexpr std::size_t kPiece = 250;
    std::vector<std::string> out;
    std::size_t at = 0;
    while (text.size() - at > kPiece) {
        std::size_t end = at + kPiece;
        while (end > at + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        out.push_back(text.substr(at, end - at));
        at = end;
    }
    out.push_back(text.substr(at));
    return out;
}

std::vector<AcDbTagList::Tag> textTags(const std::vector<std::string>& pieces) {
    std::vector<AcDbTagList::Tag> out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        AcDbTagList::Tag t;
        t.code = i + 1 < pieces.size() ? kCellTextChunk : kCellText;
        t.kind = AcDbGroupValueKind::kString;
        t.text = pieces[i];
        out.push_back(t);
    }
    return out;
}

// One change of a record: tags in the place of first up to last.
struct TagEdit {
    std::size_t first, last;
    std::vector<AcDbTagList::Tag> tags;
};
}  // namespace

std::vector<AcDbTable::Cell> AcDbTable::cells() const {
    std::vector<Cell> out;
    for (const CellSpan& span : cellSpans(m_fields.tags())) out.push_back(readCell(m_fields.tags(), span));
    return out;
}

std::string AcDbTable::textString(Adesk::Int32 row, Adesk::Int32 column) const {
    const Adesk::Int32 columns = numColumns();
    if (row < 0 || column < 0 || column >= columns) return std::string();
    std::vector<Cell> all = cells();
    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    return index < all.size() ? all[index].text : std::string();
}

Acad::ErrorStatus AcDbTable::setTextString(Adesk::Int32 row, Adesk::Int32 column, const char* text) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    const Adesk::Int32 columns = numColumns();
    if (row < 0 || column < 0 || column >= columns || row >= numRows()) return Acad::eInvalidIndex;
    const AcDbTagList& tags = m_fields.tags();
    const std::vector<CellSpan> spans = cellSpans(tags);
    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    if (index >= spans.size()) return Acad::eInvalidIndex;
    const CellSpan cell = spans[index];
    if (tags.at(cell.first).integer != kTextCell) return Acad::eNotApplicable;

    const std::string value = text ? text : "";
    const std::vector<std::string> pieces = textPieces(value);
    std::vector<TagEdit> edits;
    // The cell's value, if it has one.
    std::size_t valueBegin = AcDbFieldTags::npos, valueEnd = AcDbFieldTags::npos;
    for (std::size_t i = cell.first; i < cell.last && valueEnd == AcDbFieldTags::npos; ++i) {
        const int code = tags.at(i).code;
        if (code == kValueBegin && valueBegin == AcDbFieldTags::npos) valueBegin = i;
        if (code == kValueEnd && valueBegin != AcDbFieldTags::npos) valueEnd = i;
    }
    const bool hasValue = valueEnd != AcDbFieldTags::npos;
    auto inValue = [&](std::size_t i) { return hasValue && i >= valueBegin && i <= valueEnd; };

    // The cell's own text: its last piece and the pieces before it.
    for (std::size_t i = cell.first + 1; i < cell.last; ++i) {
        if (inValue(i) || tags.at(i).code != kCellText) continue;
        std::size_t first = i;
        while (first > cell.first + 1 && !inValue(first - 1) && tags.at(first - 1).code == kCellTextChunk) --first;
        edits.push_back({first, i + 1, textTags(pieces)});
        break;
    }
    // The value: a text value from now on, its data the new text, its shown
    // text too.
    if (hasValue) {
        std::size_t type = AcDbFieldTags::npos;
        for (std::size_t i = valueBegin + 1; i < valueEnd && type == AcDbFieldTags::npos; ++i)
            if (tags.at(i).code == kValueType) type = i;
        if (type != AcDbFieldTags::npos) {
            const AcDbTagList::Tag typeTag = tags.at(type);
            if (typeTag.integer == kUnknownValue) {
                // A value of no type is marked empty; a text value is not.
                for (std::size_t i = valueBegin + 1; i < type; ++i) {
                    AcDbTagList::Tag flags = tags.at(i);
                    if (flags.code != kValueFlags || !(flags.integer & kValueEmpty)) continue;
                    flags.integer &= ~std::int64_t{kValueEmpty};
                    edits.push_back({i, i + 1, {flags}});
                }
            }
            AcDbTagList::Tag asText = typeTag;
            asText.integer = kTextValue;
            edits.push_back({type, type + 1, {asText}});
            std::size_t dataEnd = type + 1;
            while (dataEnd < valueEnd && !isAfterValueData(tags.at(dataEnd).code)) ++dataEnd;
            edits.push_back({type + 1, dataEnd, textTags(pieces)});
            for (std::size_t i = dataEnd; i < valueEnd; ++i) {
                AcDbTagList::Tag shown = tags.at(i);
                if (shown.code != kCellFormattedText) continue;
                shown.text = value;
                edits.push_back({i, i + 1, {shown}});
                break;
            }
        }
    }
    if (edits.empty()) return Acad::eNotApplicable;
    // From the last to the first, so that the places before stay where they are.
    std::sort(edits.begin(), edits.end(), [](const TagEdit& a, const TagEdit& b) { return a.first > b.first; });
    for (const TagEdit& e : edits) m_fields.replace(e.first, e.last, e.tags);
    return Acad::eOk;
}

bool AcDbTable::subWorldDraw(AcGiWorldDraw* wd) {
    if (!blockTableRecord().isNull()) return AcDbBlockReference::subWorldDraw(wd);
    AcDbProxyGraphics(savedGraphics()).draw(wd);
    return true;
}
