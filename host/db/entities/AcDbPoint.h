#pragma once
#include "host/db/entities/AcDbEntity.h"

// A single point, drawn as a dot (and a line along the normal when it has thickness).
class AcDbPoint : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbPoint)
public:
    AcDbPoint();
    explicit AcDbPoint(const AcGePoint3d& position);

    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    double thickness() const { return storedThickness(); }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // The angle of the point's x axis in its plane, radians (for point styles).
    double ecsRotation() const { return m_ecsRotation; }
    Acad::ErrorStatus setEcsRotation(double rotation);

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: position, thickness, normal, x axis rotation.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    template <class F>
    void fileFields(F& filer);
    // A thickness or normal a file gave at its default value is written back.
    enum Given : Adesk::UInt8 { kThicknessGiven = 1, kNormalGiven = 2 };

    AcGePoint3d m_position;
    double m_ecsRotation = 0.0;
    Adesk::UInt8 m_given = 0;
};
