/*
 * Holds one point and carries it through editing, extents and both file formats. Each filing
 * method lets AcDbVertex go first and stops if that fails, then handles the position. Setters and
 * transforms ask checkWrite() before touching the point, so a refused change leaves it as it was.
 */
#include "host/db/entities/AcDbMeshVertex.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"

AcDbMeshVertex::AcDbMeshVertex(const AcGePoint3d& position, Adesk::Int16 vertexFlags) : m_position(position) {
    // Assigned in the body because the flags are inherited, and an initializer list can name only
    // a class's own members and bases.
    m_vertexFlags = vertexFlags;
}

Acad::ErrorStatus AcDbMeshVertex::setPosition(const AcGePoint3d& position) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMeshVertex::getGeomExtents(AcDbExtents& extents) const {
    // A non-finite position reports an error and leaves the caller's extents untouched; otherwise
    // the box has the point as both corners.
    if (!AcDbPlanar::isFinite(m_position)) return Acad::eInvalidExtents;
    extents = AcDbExtents(m_position, m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMeshVertex::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_position.transformBy(transform);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMeshVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // Must stay in the same place as the read in dwgInFields, after the base fields.
    filer->writePoint3d(m_position);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMeshVertex::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint3d(&m_position);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMeshVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    // Writes two markers in a row: the first section has no fields here, and the position and
    // flags follow the derived class's marker.
    filer->writeSubclassMarker("AcDbVertex");
    filer->writeSubclassMarker(marker());
    filer->writePoint3d(10, m_position);
    filer->writeInt16(70, m_vertexFlags);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMeshVertex::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Returning false tells the caller that the tag was not taken here.
    auto read = [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
        auto* v = static_cast<AcDbMeshVertex*>(e);
        if (tag.code == 10) v->m_position = tag.point;
        else if (tag.code == 70) v->m_vertexFlags = static_cast<Adesk::Int16>(tag.integer);
        else return false;
        return true;
    };
    // The sections mirror the markers that dxfOutFields writes, in the same order; the first takes
    // no tags.
    return dxfInSections(filer, {{"AcDbVertex", [](AcDbEntity*, AcDbDxfFiler*, const AcDbDxfTag&) { return false; }},
                                 {marker(), read}});
}
