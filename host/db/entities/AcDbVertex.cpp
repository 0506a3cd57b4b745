/*
 * Stores the vertex flags and files them after the entity's own data, in the same order for
 * writing and reading.
 */
#include "host/db/entities/AcDbVertex.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS_EX(AcDbVertex, AcDbEntity, nullptr, "ObjectDBX Classes", nullptr)

Acad::ErrorStatus AcDbVertex::setVertexFlags(Adesk::Int16 flags) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_vertexFlags = flags;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(m_vertexFlags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbVertex::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    // A failed entity part ends the read here, so the flags keep their earlier value.
    if (es != Acad::eOk) return es;
    filer->readInt16(&m_vertexFlags);
    return filer->filerStatus();
}
