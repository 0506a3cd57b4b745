#pragma once
#include "host/db/entities/AcDbCurve.h"

// What rays and construction lines share: a base point and a unit
// direction, no extents, and how they file. Each keeps its own run-time
// class, derived from AcDbCurve, and its own subclass marker and drawing.
class AcDbInfiniteLine : public AcDbCurve {
public:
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
    AcDbInfiniteLine() = default;
    AcDbInfiniteLine(const AcGePoint3d& basePoint, const AcGeVector3d& direction);
    // The subclass marker of the own fields in DXF.
    virtual const char* marker() const = 0;

private:
    AcGePoint3d m_basePoint;
    AcGeVector3d m_direction{1.0, 0.0, 0.0};
};
