#pragma once
#include <vector>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeScale3d.h"

// A reference to an underlay (a sheet of a PDF, DWF or DGN file, named by its
// definition) placed in the drawing, optionally clipped. The kinds differ by
// their definition only. The record is kept as read, in place; the getters
// read its fields.
class AcDbUnderlayReference : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbUnderlayReference)
public:
    enum Flags { kClipped = 1, kOn = 2, kMonochrome = 4, kAdjustedForBackground = 8 };

    AcDbObjectId definitionId() const;
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGeScale3d scaleFactors() const;
    double rotation() const;  // radians
    Acad::ErrorStatus setRotation(double rotation);
    AcGeVector3d normal() const;
    Adesk::Int32 flags() const;
    bool isClipped() const { return (flags() & kClipped) != 0; }
    bool isOn() const { return (flags() & kOn) != 0; }
    Adesk::Int32 contrast() const;  // 20 to 100
    Adesk::Int32 fade() const;      // 0 to 80
    // The clip boundary in the underlay's coordinates: two points a rectangle, more a polygon.
    std::vector<AcGePoint2d> clipBoundary() const;

protected:
    AcDbUnderlayReference() = default;
    bool subWorldDraw(AcGiWorldDraw* wd) override;

    ACDB_DECLARE_FIELD_TAGS()
};
