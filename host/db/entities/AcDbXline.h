#pragma once
#include "host/db/entities/AcDbCurve.h"

// A construction line: infinite both ways through a base point along a unit direction.
class AcDbXline : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbXline)
public:
    AcDbXline();
    AcDbXline(const AcGePoint3d& basePoint, const AcGeVector3d& direction);

    AcGePoint3d basePoint() const { return m_basePoint; }
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    AcGeVector3d unitDir() const { return m_direction; }
    // Refuses a zero direction.
    Acad::ErrorStatus setUnitDir(const AcGeVector3d& direction);

    // Infinite: no extents.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: base point, direction.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcGePoint3d m_basePoint;
    AcGeVector3d m_direction{1.0, 0.0, 0.0};
};
