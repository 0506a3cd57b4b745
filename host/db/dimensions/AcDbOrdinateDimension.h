/*
 * Gives public names to three of the base class's numbered definition points and keeps no data of
 * its own: index 0 is group code 10, 3 is 13 and 4 is 14.
 */
#pragma once
#include "host/db/dimensions/AcDbDimension.h"

// The x or y distance of a point from an origin.
class AcDbOrdinateDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDbOrdinateDimension)
public:
    AcDbOrdinateDimension();

    AcGePoint3d origin() const { return point(0); }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& p) { return setPoint(0, p); }
    AcGePoint3d definingPoint() const { return point(3); }
    Acad::ErrorStatus setDefiningPoint(const AcGePoint3d& p) { return setPoint(3, p); }
    AcGePoint3d leaderEndPoint() const { return point(4); }
    Acad::ErrorStatus setLeaderEndPoint(const AcGePoint3d& p) { return setPoint(4, p); }
    // Measures along x (else y).
    bool isUsingXAxis() const { return (dimensionFlags() & kOrdinateXType) != 0; }

protected:
    void dxfOutOwnSections(AcDbDxfFiler* filer) const override;
    // Index 0 gives the only marker, and null for index 1 tells there is no second section.
    const char* ownMarker(int index) const override;
};
