/*
 * Writes a rotated dimension as two DXF sections: the aligned one carries points 12 to 14,
 * rotation and oblique, and the rotated one is a bare marker.
 */
#include "host/db/dimensions/AcDbRotatedDimension.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbDimension, "DIMENSION")

AcDbRotatedDimension::AcDbRotatedDimension() : AcDbDimension(kRotated) {}

void AcDbRotatedDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDbAlignedDimension");
    dxfOutPoint(filer, 2);
    dxfOutPoint(filer, 3);
    dxfOutPoint(filer, 4);
    dxfOutRotation(filer);
    dxfOutOblique(filer);
    filer->writeSubclassMarker("AcDbRotatedDimension");
}

// Must keep the order in which dxfOutOwnSections writes the markers.
const char* AcDbRotatedDimension::ownMarker(int index) const { return index == 0 ? "AcDbAlignedDimension" : "AcDbRotatedDimension"; }
