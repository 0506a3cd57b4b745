#include "host/db/entities/AcDbSequenceEnd.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSequenceEnd, AcDbEntity, "SEQEND")

AcDbSequenceEnd::AcDbSequenceEnd() = default;

// With no geometry there is no box to report, so the caller gets an error.
Acad::ErrorStatus AcDbSequenceEnd::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbSequenceEnd::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSequenceEnd::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The record has no part of its own: what follows a marker that is not
    // the entity's (a misspelt one) is still the entity's common part.
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk)
        if (!dxfInCommon(filer, tag)) dxfInUnknown(filer, tag);
    return Acad::eOk;
}
