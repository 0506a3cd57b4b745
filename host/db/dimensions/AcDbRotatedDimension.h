/*
 * Public names for the base's protected points and angles, with no data of its own: points 3 and 4
 * (group codes 13 and 14) back the xLine points, and point 0 (code 10) the dimension line's.
 */
#pragma once
#include "host/db/dimensions/AcDbDimension.h"

// A linear dimension measured along a direction (horizontal, vertical or any rotation).
class AcDbRotatedDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDbRotatedDimension)
public:
    AcDbRotatedDimension();

    AcGePoint3d xLine1Point() const { return point(3); }
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& p) { return setPoint(3, p); }
    AcGePoint3d xLine2Point() const { return point(4); }
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& p) { return setPoint(4, p); }
    AcGePoint3d dimLinePoint() const { return point(0); }
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& p) { return setPoint(0, p); }
    // Radians.
    double rotation() const { return rotationValue(); }
    // The base keeps this setter protected, so a kind of dimension without a rotation doesn't
    // offer one.
    Acad::ErrorStatus setRotation(double rotation) { return setRotationValue(rotation); }
    double oblique() const { return obliqueValue(); }
    Acad::ErrorStatus setOblique(double oblique) { return setObliqueValue(oblique); }

protected:
    void dxfOutOwnSections(AcDbDxfFiler* filer) const override;
    const char* ownMarker(int index) const override;
};
