#include "host/db/entities/AcDbPolygonMeshVertex.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPolygonMeshVertex, AcDbVertex, "VERTEX")

AcDbPolygonMeshVertex::AcDbPolygonMeshVertex() { m_vertexFlags = k3dMeshVertex; }
AcDbPolygonMeshVertex::AcDbPolygonMeshVertex(const AcGePoint3d& position) : m_position(position) { m_vertexFlags = k3dMeshVertex; }

Acad::ErrorStatus AcDbPolygonMeshVertex::setPosition(const AcGePoint3d& position) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMeshVertex::getGeomExtents(AcDbExtents& extents) const {
    if (!AcDbPlanar::isFinite(m_position)) return Acad::eInvalidExtents;
    extents = AcDbExtents(m_position, m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMeshVertex::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_position.transformBy(transform);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint3d(m_position);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint3d(&m_position);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbVertex");
    filer->writeSubclassMarker("AcDbPolygonMeshVertex");
    filer->writePoint3d(10, m_position);
    filer->writeInt16(70, m_vertexFlags);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    auto read = [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
        auto* v = static_cast<AcDbPolygonMeshVertex*>(e);
        if (tag.code == 10) v->m_position = tag.point;
        else if (tag.code == 70) v->m_vertexFlags = static_cast<Adesk::Int16>(tag.integer);
        else return false;
        return true;
    };
    return dxfInSections(filer, {{"AcDbVertex", [](AcDbEntity*, AcDbDxfFiler*, const AcDbDxfTag&) { return false; }},
                                 {"AcDbPolygonMeshVertex", read}});
}
