/*
 * Files an entity without values of its own in DXF: output is the common entity part, a marker and
 * the kept groups, and input offers each group to the common handler before passing it on as
 * unknown.
 */
#include "host/db/entities/AcDbBlockEnd.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbBlockEnd, AcDbEntity, "ENDBLK")

AcDbBlockEnd::AcDbBlockEnd() = default;

Acad::ErrorStatus AcDbBlockEnd::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbBlockEnd");
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockEnd::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbBlockEnd");
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk)
        if (!dxfInCommon(filer, tag)) dxfInUnknown(filer, tag);
    return Acad::eOk;
}
