#pragma once
#include "host/db/entities/AcDbBlockReference.h"

// A block reference repeated in rows and columns, spaced in the plane of
// the reference's rotation; every copy draws the block (and the attributes).
class AcDbMInsertBlock : public AcDbBlockReference {
    ACDB_DECLARE_MEMBERS(AcDbMInsertBlock)
public:
    AcDbMInsertBlock();
    AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRecord, Adesk::UInt16 columns,
                     Adesk::UInt16 rows, double columnSpacing, double rowSpacing);

    Adesk::UInt16 columns() const { return m_columns; }
    Acad::ErrorStatus setColumns(Adesk::UInt16 columns);
    Adesk::UInt16 rows() const { return m_rows; }
    Acad::ErrorStatus setRows(Adesk::UInt16 rows);
    double columnSpacing() const { return m_columnSpacing; }
    Acad::ErrorStatus setColumnSpacing(double spacing);
    double rowSpacing() const { return m_rowSpacing; }
    Acad::ErrorStatus setRowSpacing(double spacing);
    // Where copy (row, column) stands relative to the first, in world coordinates.
    AcGeVector3d copyOffset(Adesk::UInt16 row, Adesk::UInt16 column) const;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields after the reference's: columns, rows, column and row spacing.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    Adesk::UInt16 m_columns = 1;
    Adesk::UInt16 m_rows = 1;
    double m_columnSpacing = 0.0;
    double m_rowSpacing = 0.0;
};
