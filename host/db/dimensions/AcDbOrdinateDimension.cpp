/*
 * Ties the ordinate kind to the shared dimension base: the constructor fixes the kind, and the
 * writer and marker name the same single DXF section, which holds points 13 and 14.
 */
#include "host/db/dimensions/AcDbOrdinateDimension.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbOrdinateDimension, AcDbDimension, "DIMENSION")

AcDbOrdinateDimension::AcDbOrdinateDimension() : AcDbDimension(kOrdinate) {}

void AcDbOrdinateDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDbOrdinateDimension");
    dxfOutPoint(filer, 3);
    dxfOutPoint(filer, 4);
}

const char* AcDbOrdinateDimension::ownMarker(int index) const { return index == 0 ? "AcDbOrdinateDimension" : nullptr; }
