/*
 * Presents two of the base's point slots as the ends of a diameter, with the leader length beside
 * them.
 */
#pragma once
#include "host/db/dimensions/AcDbDimension.h"

// The diameter of a circle or arc.
class AcDbDiametricDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDbDiametricDimension)
public:
    AcDbDiametricDimension();

    AcGePoint3d chordPoint() const { return point(5); }
    Acad::ErrorStatus setChordPoint(const AcGePoint3d& p) { return setPoint(5, p); }
    AcGePoint3d farChordPoint() const { return point(0); }
    Acad::ErrorStatus setFarChordPoint(const AcGePoint3d& p) { return setPoint(0, p); }
    // The qualification is needed: this method hides the base's of the same name, and a bare call
    // would call itself without end.
    double leaderLength() const { return AcDbDimension::leaderLength(); }
    Acad::ErrorStatus setLeaderLength(double length) { return setLeaderLengthValue(length); }

protected:
    void dxfOutOwnSections(AcDbDxfFiler* filer) const override;
    const char* ownMarker(int index) const override;
};
