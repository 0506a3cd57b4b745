/*
 * Reads a table style out of the tag list its record is kept as, with no decoded copy held beside
 * it. Single values are looked up by subclass part and group code at each call. The row styles
 * repeat the same codes once per row, so a keyed lookup can't tell them apart; rowStyles() walks
 * the tags in order instead and builds a new vector each time.
 */
#include "host/db/objects/AcDbTableStyle.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbTableStyle, AcDbObject, "TABLESTYLE")
ACDB_DEFINE_FIELD_TAGS(AcDbTableStyle)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr const char* kPart = "AcDbTableStyle";
constexpr AcDbDxfField kDescription{kPart, 3};
constexpr AcDbDxfField kFlowDirection{kPart, 70};
constexpr AcDbDxfField kHorizontalMargin{kPart, 40};
constexpr AcDbDxfField kVerticalMargin{kPart, 41};
constexpr AcDbDxfField kTitleSuppressed{kPart, 280};
constexpr AcDbDxfField kHeaderSuppressed{kPart, 281};
// A row style's fields, from its text style on to the next row style's.
constexpr int kRowTextStyle = 7, kRowTextHeight = 140, kRowAlignment = 170, kRowTextColor = 62,
              kRowFillColor = 63, kRowFilled = 283;
// Position here, not the enum's value (1, 2, 4), ties a row style in the record to its row type.
constexpr AcDbTableStyle::RowType kRowOrder[] = {AcDbTableStyle::kDataRow, AcDbTableStyle::kTitleRow,
                                                 AcDbTableStyle::kHeaderRow};
}  // namespace

std::string AcDbTableStyle::description() const {
    return m_fields.text(kDescription);
}

Adesk::Int32 AcDbTableStyle::flowDirection() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kFlowDirection));
}

double AcDbTableStyle::horizontalCellMargin() const { return m_fields.real(kHorizontalMargin); }
double AcDbTableStyle::verticalCellMargin() const { return m_fields.real(kVerticalMargin); }
bool AcDbTableStyle::isTitleSuppressed() const { return m_fields.integer(kTitleSuppressed) != 0; }
bool AcDbTableStyle::isHeaderSuppressed() const { return m_fields.integer(kHeaderSuppressed) != 0; }

// Returns one entry per text style found, three at most and none if the part has none; a field a
// row lacks keeps its RowStyle default.
std::vector<AcDbTableStyle::RowStyle> AcDbTableStyle::rowStyles() const {
    std::vector<RowStyle> out;
    bool inPart = false;
    const AcDbTagList& tags = m_fields.tags();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const AcDbTagList::Tag t = tags.at(i);
        if (t.code == 100) {
            // Group codes are reused between subclass parts, so tags count only while the latest
            // 100 names this one.
            inPart = t.text == kPart;
            continue;
        }
        if (!inPart) continue;
        if (t.code == kRowTextStyle) {
            // Later releases add cell styles of their own after the three rows.
            if (out.size() == std::size(kRowOrder)) break;
            out.emplace_back();
            // The new entry is already counted: the second text style makes the size 2 and takes
            // index 1, the title row.
            out.back().rowType = kRowOrder[out.size() - 1];
            out.back().textStyle = std::string(t.text);
            continue;
        }
        // Tags ahead of the first text style belong to the whole style, such as its margins, and
        // have no row to go to.
        if (out.empty()) continue;
        RowStyle& row = out.back();
        switch (t.code) {
            case kRowTextHeight: row.textHeight = t.real; break;
            case kRowAlignment: row.alignment = static_cast<Adesk::Int32>(t.integer); break;
            case kRowTextColor: row.textColor = static_cast<Adesk::Int32>(t.integer); break;
            case kRowFillColor: row.fillColor = static_cast<Adesk::Int32>(t.integer); break;
            case kRowFilled: row.isFilled = t.integer != 0; break;
            default: break;
        }
    }
    return out;
}
