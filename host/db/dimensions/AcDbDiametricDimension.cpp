/*
 * Writes the chord point as group 15 and the leader length as group 40 under the class's own
 * marker, which the base also uses to read them.
 */
#include "host/db/dimensions/AcDbDiametricDimension.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDiametricDimension, AcDbDimension, "DIMENSION")

AcDbDiametricDimension::AcDbDiametricDimension() : AcDbDimension(kDiameter) {}

void AcDbDiametricDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDbDiametricDimension");
    dxfOutPoint(filer, 5);
    dxfOutLeaderLength(filer);
}

const char* AcDbDiametricDimension::ownMarker(int index) const { return index == 0 ? "AcDbDiametricDimension" : nullptr; }
