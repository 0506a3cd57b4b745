/*
 * Writes a rotated dimension's own DXF data under two subclass markers and names those markers by
 * index.
 */
#include "AcDbRotatedDimension.h"

#include "AcDbDxfFiler.h"
#include "AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbDimension, "DIMENSION")

AcDbRotatedDimension::AcDbRotatedDimension() : AcDbDimension(kRotated) {}

void AcDbRotatedDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDbAlignedDimension");
    dxfOutPoint(filer, 2);
    dxfOutPoint(filer, 3);
    dxfOutPoint(filer, 4);
    dxfOutRotation(filer);
    dxfOutOblique(filer);
    // The rotated marker closes the sections with no groups after it; points and angles belong to
    // the aligned section.
    filer->writeSubclassMarker("AcDbRotatedDimension");
}

const char* AcDbRotatedDimension::ownMarker(int index) const { return index == 0 ? "AcDbAlignedDimension" : "AcDbRotatedDimension"; }
