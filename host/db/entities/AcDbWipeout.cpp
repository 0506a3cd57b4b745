/*
 * Draws a wipeout as one filled polygon over its frame's corners, leaving the drawing to the
 * raster image when fewer than three remain.
 */
#include "host/db/entities/AcDbWipeout.h"

#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbWipeout, AcDbRasterImage, "WIPEOUT")

AcDbWipeout::AcDbWipeout() = default;

// Drawing files file a wipeout's values under its own marker.
const char* AcDbWipeout::sectionMarker() const { return "AcDbWipeout"; }

bool AcDbWipeout::subWorldDraw(AcGiWorldDraw* wd) {
    std::vector<AcGePoint3d> outline = frame();
    // A closed outline repeats its first point at the end: five points for a rectangle become
    // four.
    if (outline.size() > 1 && outline.front().isEqualTo(outline.back())) outline.pop_back();
    if (outline.size() < 3) return AcDbRasterImage::subWorldDraw(wd);
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    wd->geometry().polygon(static_cast<std::uint32_t>(outline.size()), outline.data());
    return true;
}
