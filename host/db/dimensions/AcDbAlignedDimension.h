/*
 * Puts names on the base's point slots and oblique angle for a dimension with two measured points
 * and a dimension line. Changes go through the base's setters, which check write access and note
 * that the value was given.
 */
#pragma once
#include "host/db/dimensions/AcDbDimension.h"

// A linear dimension measured along the line between its two points.
class AcDbAlignedDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDbAlignedDimension)
public:
    AcDbAlignedDimension();

    AcGePoint3d xLine1Point() const { return point(3); }
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& p) { return setPoint(3, p); }
    AcGePoint3d xLine2Point() const { return point(4); }
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& p) { return setPoint(4, p); }
    AcGePoint3d dimLinePoint() const { return point(0); }
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& p) { return setPoint(0, p); }
    // The angle is in radians; only the DXF form is in degrees.
    double oblique() const { return obliqueValue(); }
    Acad::ErrorStatus setOblique(double oblique) { return setObliqueValue(oblique); }

protected:
    void dxfOutOwnSections(AcDbDxfFiler* filer) const override;
    const char* ownMarker(int index) const override;
};
