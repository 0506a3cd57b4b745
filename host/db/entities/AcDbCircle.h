#pragma once
#include "host/db/entities/AcDbCurve.h"

// A full circle in the plane of its normal; the centre is kept in world coordinates.
class AcDbCircle : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbCircle)
public:
    AcDbCircle();
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);

    AcGePoint3d center() const { return m_center; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const { return m_radius; }
    Acad::ErrorStatus setRadius(double radius);
    double thickness() const { return storedThickness(); }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    bool isClosed() const override { return true; }
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: centre, radius, thickness, normal.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;
    // The AcDbCircle section, shared with arcs: thickness, centre (in the
    // normal's coordinates, as files have it), radius, normal.
    void dxfOutCircleSection(AcDbDxfFiler* filer) const;
    static bool dxfInCircleField(AcDbEntity* entity, AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    // Files read the centre before the normal: turned into world coordinates once both are in.
    void dxfInCircleDone();
    // A similarity transform of centre, normal and radius; false (nothing
    // changed) for one that would not leave a circle.
    bool transformCircle(const AcGeMatrix3d& transform);

private:
    template <class F>
    void fileFields(F& filer);
    AcGePoint3d m_center;
    double m_radius = 0.0;
};
