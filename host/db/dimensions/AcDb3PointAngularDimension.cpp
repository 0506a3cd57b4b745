/*
 * Writes slots 3 to 5 as groups 13 to 15 under the class's own marker, each only if given.
 * AcDbDimension reads them back through the marker that ownMarker names.
 */
#include "host/db/dimensions/AcDb3PointAngularDimension.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDb3PointAngularDimension, AcDbDimension, "DIMENSION")

AcDb3PointAngularDimension::AcDb3PointAngularDimension() : AcDbDimension(kAngular3Point) {}

void AcDb3PointAngularDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDb3PointAngularDimension");
    dxfOutPoint(filer, 3);
    dxfOutPoint(filer, 4);
    dxfOutPoint(filer, 5);
}

const char* AcDb3PointAngularDimension::ownMarker(int index) const { return index == 0 ? "AcDb3PointAngularDimension" : nullptr; }
