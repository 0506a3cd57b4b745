/*
 * Implements a mesh whose vertices and face records sit in one owned list, told apart by casting.
 * Drawing gathers both kinds first and then resolves the faces' vertex numbers. The two counts are
 * stored values: appendVertex raises them and the file readers set them, but drawing and extents
 * go by the list itself. Erasing and DWG filing do the mesh's own part first and then the list's.
 */
#include "host/db/entities/AcDbPolyFaceMesh.h"

#include <cstdlib>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbFaceRecord.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/entities/AcDbPolyFaceMeshVertex.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPolyFaceMesh, AcDbEntity, "POLYLINE")

AcDbPolyFaceMesh::AcDbPolyFaceMesh() = default;

Acad::ErrorStatus AcDbPolyFaceMesh::appendVertex(AcDbEntity* vertexOrFace) {
    // Other kinds of entity are turned away before the list is touched.
    if (!AcDbPolyFaceMeshVertex::cast(vertexOrFace) && !AcDbFaceRecord::cast(vertexOrFace)) return Acad::eWrongObjectType;
    Acad::ErrorStatus es = m_vertices.append(this, vertexOrFace);
    if (es != Acad::eOk) return es;
    // Counted only after the list has accepted the entity, so a failed append leaves both counts
    // alone. appendVertexDirect does not come through here and does not count.
    if (AcDbFaceRecord::cast(vertexOrFace)) ++m_faceCount;
    else ++m_vertexCount;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::getGeomExtents(AcDbExtents& extents) const {
    // Only vertices add to the box, since faces merely refer to them. With no finite vertex
    // position the box stays empty, and the caller's extents are not changed.
    AcDbExtents box;
    for (AcDbEntity* e : m_vertices.liveEntities())
        if (const AcDbPolyFaceMeshVertex* v = AcDbPolyFaceMeshVertex::cast(e))
            if (AcDbPlanar::isFinite(v->position())) box.addPoint(v->position());
    if (box.isEmpty()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    for (AcDbObjectId id : m_vertices.ids()) {
        AcDbPolyFaceMeshVertex* v = nullptr;
        // An id that does not open as a mesh vertex is skipped, and the rest are still
        // transformed. Faces need no change because they hold vertex numbers, not positions.
        if (acdbOpenObject(v, id, AcDb::kForWrite) != Acad::eOk) continue;
        v->transformBy(transform);
        v->close();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::subErase(bool erasing) {
    Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
    if (es != Acad::eOk) return es;
    // The same flag is passed on, so the owned entities are erased or restored along with the
    // mesh.
    return m_vertices.eraseAll(erasing);
}

// Faces name vertices by number from 1; numbers that name no vertex leave their edges out.
bool AcDbPolyFaceMesh::subWorldDraw(AcGiWorldDraw* wd) {
    std::vector<AcGePoint3d> points;
    std::vector<const AcDbFaceRecord*> faces;
    // All vertices are collected before any face is drawn, so a face can name a vertex wherever it
    // stands in the list.
    for (AcDbEntity* e : m_vertices.liveEntities()) {
        if (const AcDbPolyFaceMeshVertex* v = AcDbPolyFaceMeshVertex::cast(e)) points.push_back(v->position());
        else if (const AcDbFaceRecord* f = AcDbFaceRecord::cast(e)) faces.push_back(f);
    }
    AcGiWorldGeometry& g = wd->geometry();
    for (const AcDbFaceRecord* f : faces) {
        Adesk::Int16 index[4];
        int count = 0;
        for (Adesk::UInt16 i = 0; i < 4; ++i) {
            f->getVertexAt(i, index[i]);
            // The count ends at the last number that is not zero, so 1, 2, 3, 0 is a triangle with
            // count 3.
            if (index[i] != 0) count = i + 1;
        }
        for (int i = 0; i < count; ++i) {
            bool visible = true;
            f->isEdgeVisibleAt(static_cast<Adesk::UInt16>(i), visible);
            // The remainder closes the outline: for that triangle the edges run 1 to 2, 2 to 3 and
            // 3 to 1.
            int a = index[i], b = index[(i + 1) % count];
            // A zero between used numbers drops the two edges that touch it: 1, 0, 3, 4 still
            // draws 3 to 4 and 4 to 1.
            if (!visible || a < 1 || b < 1 || a > int(points.size()) || b > int(points.size())) continue;
            AcGePoint3d edge[2] = {points[std::size_t(a - 1)], points[std::size_t(b - 1)]};
            g.polyline(2, edge);
        }
    }
    return true;
}

Acad::ErrorStatus AcDbPolyFaceMesh::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // dwgInFields reads in this same order, so a change here needs the same change there.
    filer->writeInt16(m_flags);
    filer->writeInt16(m_vertexCount);
    filer->writeInt16(m_faceCount);
    filer->writeBool(m_verticesFollow);
    m_vertices.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyFaceMesh::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readInt16(&m_flags);
    filer->readInt16(&m_vertexCount);
    filer->readInt16(&m_faceCount);
    filer->readBool(&m_verticesFollow);
    m_vertices.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyFaceMesh::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbPolyFaceMesh");
    // R12 output gets the vertices-follow tag whatever the stored flag says.
    if (m_verticesFollow || filer->isR12()) filer->writeInt16(66, 1);
    // The mesh has no position of its own, so the origin is written, and the reader accepts the
    // tag without storing it.
    filer->writePoint3d(10, AcGePoint3d::kOrigin);
    filer->writeInt16(70, m_flags);
    filer->writeInt16(71, m_vertexCount);
    filer->writeInt16(72, m_faceCount);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyFaceMesh::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The member starts out true in a new mesh, so it is cleared first; a file without tag 66 then
    // reads as false.
    m_verticesFollow = false;
    return dxfInSections(filer, {{"AcDbPolyFaceMesh", [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                      auto* m = static_cast<AcDbPolyFaceMesh*>(e);
                                      switch (tag.code) {
                                          case 66: m->m_verticesFollow = tag.integer != 0; return true;
                                          case 10: return true;
                                          case 70: m->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 71: m->m_vertexCount = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 72: m->m_faceCount = static_cast<Adesk::Int16>(tag.integer); return true;
                                          // The mesh has no members for these codes, so the tags
                                          // go to dxfInKeep instead of being interpreted.
                                          case 73: case 74: case 75: m->dxfInKeep(filer, tag); return true;
                                          default: return false;
                                      }
                                  }}});
}
