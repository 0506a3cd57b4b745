/*
 * Writes the aligned dimension's own DXF part: its subclass marker, then points 2, 3 and 4, then
 * the oblique value.
 */
#include "AcDbAlignedDimension.h"

#include "AcDbDxfFiler.h"
#include "AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, "DIMENSION")

AcDbAlignedDimension::AcDbAlignedDimension() : AcDbDimension(kAligned) {}

void AcDbAlignedDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDbAlignedDimension");
    dxfOutPoint(filer, 2);
    dxfOutPoint(filer, 3);
    dxfOutPoint(filer, 4);
    dxfOutOblique(filer);
}

// Null for every index but 0, as there is one marker.
const char* AcDbAlignedDimension::ownMarker(int index) const { return index == 0 ? "AcDbAlignedDimension" : nullptr; }
