#include "host/db/entities/AcDbTable.h"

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
// A cell's value stands between these two texts of group 301 and 304.
constexpr int kValueBegin = 301, kValueEnd = 304;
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

std::vector<AcDbTable::Cell> AcDbTable::cells() const {
    std::vector<Cell> out;
    const AcDbTagList& tags = m_fields.tags();
    bool inPart = false, inValue = false, textGiven = false;
    std::string chunks, formatted;
    auto finish = [&] {
        if (out.empty()) return;
        Cell& c = out.back();
        if (!textGiven) c.text = formatted;
    };
    for (std::size_t i = 0; i < tags.size(); ++i) {
        AcDbTagList::Tag t = tags.at(i);
        if (t.code == 100) {
            inPart = t.text == "AcDbTable";
            continue;
        }
        if (!inPart) continue;
        if (t.code == kValueBegin) inValue = true;
        if (t.code == kValueEnd) inValue = false;
        if (t.code == kCellType && !inValue) {
            finish();
            out.emplace_back();
            out.back().type = static_cast<CellType>(t.integer);
            textGiven = false;
            chunks.clear();
            formatted.clear();
            continue;
        }
        if (out.empty()) continue;
        Cell& c = out.back();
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
    finish();
    return out;
}

std::string AcDbTable::textString(Adesk::Int32 row, Adesk::Int32 column) const {
    const Adesk::Int32 columns = numColumns();
    if (row < 0 || column < 0 || column >= columns) return std::string();
    std::vector<Cell> all = cells();
    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    return index < all.size() ? all[index].text : std::string();
}

bool AcDbTable::subWorldDraw(AcGiWorldDraw* wd) {
    if (!blockTableRecord().isNull()) return AcDbBlockReference::subWorldDraw(wd);
    AcDbProxyGraphics(savedGraphics()).draw(wd);
    return true;
}
