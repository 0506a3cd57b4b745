/*
 * Writes the angle's own DXF section, slots 3 to 6 as groups 13 to 16, each only if it was given.
 * Reading is done by AcDbDimension, which finds the section through ownMarker.
 */
#include "host/db/dimensions/AcDb2LineAngularDimension.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDb2LineAngularDimension, AcDbDimension, "DIMENSION")

AcDb2LineAngularDimension::AcDb2LineAngularDimension() : AcDbDimension(kAngular2Line) {}

void AcDb2LineAngularDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDb2LineAngularDimension");
    dxfOutPoint(filer, 3);
    dxfOutPoint(filer, 4);
    dxfOutPoint(filer, 5);
    dxfOutPoint(filer, 6);
}

const char* AcDb2LineAngularDimension::ownMarker(int index) const { return index == 0 ? "AcDb2LineAngularDimension" : nullptr; }
