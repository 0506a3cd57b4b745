#pragma once
#include <string>
#include <vector>

#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/filers/AcDbFieldTags.h"

// A table: rows and columns of cells holding texts or blocks, shown by the
// anonymous block that holds its graphics, placed as a block reference.
// The reference part is read as a block reference's; the table's own part
// is kept as read, in place, and the getters read its fields.
class AcDbTable : public AcDbBlockReference {
    ACDB_DECLARE_MEMBERS(AcDbTable)
public:
    enum CellType { kUnknownCell = 0, kTextCell = 1, kBlockCell = 2 };
    struct Cell {
        CellType type = kUnknownCell;
        std::string text;       // a text cell's text as entered
        AcDbObjectId blockId;   // a block cell's block
        double blockScale = 1.0;
        double rotation = 0.0;  // radians
        bool merged = false;    // covered by another cell's merge
        Adesk::Int32 mergedColumns = 1, mergedRows = 1;  // the span of a merge it starts
    };

    AcDbObjectId tableStyle() const;
    AcGeVector3d direction() const;  // the horizontal direction of its rows
    Adesk::Int32 numRows() const;
    Adesk::Int32 numColumns() const;
    std::vector<double> rowHeights() const;
    std::vector<double> columnWidths() const;
    // The cells row by row, as many as the record holds.
    std::vector<Cell> cells() const;
    // A cell's text; empty for a cell that is not there or holds none.
    std::string textString(Adesk::Int32 row, Adesk::Int32 column) const;
    // Sets a text cell's text wherever the record holds it: the cell's own
    // text and its value (which becomes a text value), in place. eInvalidIndex
    // for a cell the table does not have, eNotApplicable for a block cell or a
    // cell with no place for a text. The table's block, which shows it, is
    // not made again.
    Acad::ErrorStatus setTextString(Adesk::Int32 row, Adesk::Int32 column, const char* text);

protected:
    // The table's block; without one, the graphics the record saved.
    bool subWorldDraw(AcGiWorldDraw* wd) override;

    ACDB_DECLARE_FIELD_TAGS()
};
