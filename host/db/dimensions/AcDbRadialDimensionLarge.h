#pragma once
#include "host/db/dimensions/AcDbDimension.h"
#include "host/db/filers/AcDbFieldTags.h"

// A jogged radius: the radius of a large arc whose centre lies off the
// sheet, drawn from an override centre with a jog. Its dimension part is read
// as any dimension's; its own part is kept as read, and the getters read its fields.
class AcDbRadialDimensionLarge : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDbRadialDimensionLarge)
public:
    AcDbRadialDimensionLarge();

    AcGePoint3d center() const { return point(0); }
    AcGePoint3d chordPoint() const;
    AcGePoint3d overrideCenter() const;
    AcGePoint3d jogPoint() const;
    double jogAngle() const;  // radians

protected:
    void dxfOutOwnSections(AcDbDxfFiler* filer) const override;
    const char* ownMarker(int index) const override;

    ACDB_DECLARE_FIELD_TAGS()
};
