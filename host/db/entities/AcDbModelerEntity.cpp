/*
 * Reads and writes modeller entities without interpreting them. Each of the four filing methods
 * runs the AcDbEntity part first and stops on its error, then passes the filer to the kept tag
 * list.
 */
#include "host/db/entities/AcDbModelerEntity.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"

Acad::ErrorStatus AcDbModelerEntity::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbModelerEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The list's writer is not asked for a status here, so failures are taken from the filer.
    m_data.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbModelerEntity::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    return m_data.dwgIn(filer);
}

Acad::ErrorStatus AcDbModelerEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    return m_data.dxfOut(filer);
}

Acad::ErrorStatus AcDbModelerEntity::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Emptied before reading, so no tag from an earlier read stays in the list.
    m_data.clear();
    m_data.readRest(filer);
    return Acad::eOk;
}
