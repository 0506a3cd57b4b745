/*
 * Writes the aligned dimension's own DXF section and names it for the base's reader.
 */
#include "host/db/dimensions/AcDbAlignedDimension.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, "DIMENSION")

AcDbAlignedDimension::AcDbAlignedDimension() : AcDbDimension(kAligned) {}

void AcDbAlignedDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDbAlignedDimension");
    // Slot 2 goes out here as group 12; the base's common section leaves it out for this type, so
    // it is not written twice.
    dxfOutPoint(filer, 2);
    dxfOutPoint(filer, 3);
    dxfOutPoint(filer, 4);
    dxfOutOblique(filer);
}

const char* AcDbAlignedDimension::ownMarker(int index) const { return index == 0 ? "AcDbAlignedDimension" : nullptr; }
