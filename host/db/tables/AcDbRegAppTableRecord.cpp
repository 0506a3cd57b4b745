/*
 * Reads and writes a registered application in DXF: the base class marker first, then this class's
 * own marker, then name and flags and whatever tags were kept.
 */
#include "host/db/tables/AcDbRegAppTableRecord.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, "APPID")

AcDbRegAppTableRecord::AcDbRegAppTableRecord() = default;

Acad::ErrorStatus AcDbRegAppTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbRegAppTableRecord");
    dxfOutNameAndFlags(filer);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbRegAppTableRecord");
    AcDbDxfTag tag;
    // Group codes other than 2 and 70 are warned about and kept for dxfOutKept, except markers
    // (100), which are dropped.
    while (filer->readItem(tag) == Acad::eOk)
        if (!dxfInNameOrFlags(tag)) dxfInUnknown(filer, tag);
    return Acad::eOk;
}
