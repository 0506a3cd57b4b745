#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"

// A table style. Its record is kept as read; the getters read its fields.
class AcDbTableStyle : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbTableStyle)
public:
    enum RowType { kDataRow = 1, kTitleRow = 2, kHeaderRow = 4 };
    // How the cells of one kind of row look.
    struct RowStyle {
        RowType rowType = kDataRow;
        std::string textStyle;  // 7: the text style's name
        double textHeight = 0.0;  // 140
        Adesk::Int32 alignment = 0;  // 170: 1 top left ... 9 bottom right
        Adesk::Int32 textColor = 0;  // 62: colour number
        Adesk::Int32 fillColor = 0;  // 63: colour number
        bool isFilled = false;  // 283: the fill colour is used
    };

    std::string description() const;  // 3: its description
    Adesk::Int32 flowDirection() const;  // 70: 0 down, 1 up
    double horizontalCellMargin() const;  // 40
    double verticalCellMargin() const;  // 41
    bool isTitleSuppressed() const;  // 280
    bool isHeaderSuppressed() const;  // 281
    // Its rows' styles as the record files them: data, title, header.
    std::vector<RowStyle> rowStyles() const;
    ACDB_DECLARE_FIELD_TAGS()
};
