/*
 * Maps the two end points and the vertex of an angle to point slots 3, 4 and 5 of AcDbDimension,
 * which stores them and checks write access.
 */
#pragma once
#include "host/db/dimensions/AcDbDimension.h"

// An angle at a vertex between two points.
class AcDb3PointAngularDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDb3PointAngularDimension)
public:
    AcDb3PointAngularDimension();

    AcGePoint3d xLine1Point() const { return point(3); }
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& p) { return setPoint(3, p); }
    AcGePoint3d xLine2Point() const { return point(4); }
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& p) { return setPoint(4, p); }
    AcGePoint3d centerPoint() const { return point(5); }
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& p) { return setPoint(5, p); }
    // The arc point shares slot 0 with the base's group 10, so it is filed in the common section
    // and not in this class's own.
    AcGePoint3d arcPoint() const { return point(0); }
    Acad::ErrorStatus setArcPoint(const AcGePoint3d& p) { return setPoint(0, p); }

protected:
    void dxfOutOwnSections(AcDbDxfFiler* filer) const override;
    const char* ownMarker(int index) const override;
};
