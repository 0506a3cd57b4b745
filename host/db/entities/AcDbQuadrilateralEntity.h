#pragma once
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbQuadrilateral.h"

// What solids and traces share: four corners in the plane of their normal,
// a thickness, and how they draw, transform and file. Solid and trace each
// keep their own run-time class, derived from AcDbEntity as files know it.
class AcDbQuadrilateralEntity : public AcDbEntity {
public:
    // A corner in world coordinates (0 to 3).
    Acad::ErrorStatus getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(Adesk::UInt16 index, const AcGePoint3d& point);
    double thickness() const { return storedThickness(); }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: the four corners (object coordinates), thickness, normal.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    AcDbQuadrilateralEntity() = default;
    AcDbQuadrilateralEntity(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcDbQuadrilateral m_corners;
};
