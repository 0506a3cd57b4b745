/*
 * Names definition point 0 as the center and 5 as the chord point, and makes the base's protected
 * leader length public, with no fields of its own.
 */
#pragma once
#include "host/db/dimensions/AcDbDimension.h"

// The radius of a circle or arc.
class AcDbRadialDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDbRadialDimension)
public:
    AcDbRadialDimension();

    AcGePoint3d center() const { return point(0); }
    Acad::ErrorStatus setCenter(const AcGePoint3d& p) { return setPoint(0, p); }
    AcGePoint3d chordPoint() const { return point(5); }
    Acad::ErrorStatus setChordPoint(const AcGePoint3d& p) { return setPoint(5, p); }
    // The qualified name is needed: unqualified, this method would call itself without end.
    double leaderLength() const { return AcDbDimension::leaderLength(); }
    Acad::ErrorStatus setLeaderLength(double length) { return setLeaderLengthValue(length); }

protected:
    void dxfOutOwnSections(AcDbDxfFiler* filer) const override;
    const char* ownMarker(int index) const override;
};
