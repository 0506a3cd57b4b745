/*
 * Ties the radius kind to the dimension base, which stores the data; its one DXF section holds the
 * chord point (group 15) and then the leader length.
 */
#include "host/db/dimensions/AcDbRadialDimension.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRadialDimension, AcDbDimension, "DIMENSION")

AcDbRadialDimension::AcDbRadialDimension() : AcDbDimension(kRadius) {}

void AcDbRadialDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDbRadialDimension");
    dxfOutPoint(filer, 5);
    dxfOutLeaderLength(filer);
}

const char* AcDbRadialDimension::ownMarker(int index) const { return index == 0 ? "AcDbRadialDimension" : nullptr; }
