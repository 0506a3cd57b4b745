/*
 * Gives the DWG filer base its default answers, so a filer such as AcDbReferenceFiler that does
 * not override them reports the current version and no reference queue, audit info or controller.
 */
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcDbDwgFiler, AcRxObject)
ACRX_DEFINE_MEMBERS(AcDbDxfFiler, AcRxObject)

Acad::ErrorStatus AcDbDwgFiler::dwgVersion(AcDb::AcDbDwgVersion& version,
                                           AcDb::MaintenanceReleaseVersion& maintenance) const {
    version = AcDb::kDHL_CURRENT;
    maintenance = AcDb::kMReleaseCurrent;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbDwgFiler::addReferences(AcDbIdRefQueue&) { return Acad::eOk; }
bool AcDbDwgFiler::usesReferences() const { return false; }
AcDbAuditInfo* AcDbDwgFiler::getAuditInfo() const { return nullptr; }
AcDbFilerController* AcDbDwgFiler::controller() const { return nullptr; }

Acad::ErrorStatus AcDbDxfFiler::writeSubclassMarker(const char* name) {
    // R12 files have no subclass markers, so leaving one out counts as success.
    if (isR12()) return Acad::eOk;
    return writeString(100, name ? name : "");
}
