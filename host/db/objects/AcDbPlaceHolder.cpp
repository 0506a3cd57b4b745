/*
 * Defines an object type without fields; its DXF reader drains the items it is given, warns for
 * each, keeps none and still returns eOk.
 */
#include "host/db/objects/AcDbPlaceHolder.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPlaceHolder, AcDbObject, "ACDBPLACEHOLDER")

AcDbPlaceHolder::AcDbPlaceHolder() = default;

Acad::ErrorStatus AcDbPlaceHolder::dxfInFields(AcDbDxfFiler* filer) {
    if (!filer) return Acad::eNullPtr;
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) filer->warn("group code in a place holder, which has none");
    return Acad::eOk;
}
