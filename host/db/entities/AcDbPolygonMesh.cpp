/*
 * Implements a grid mesh whose vertices are kept in an owned list, row after row. positions
 * collects their points, and both extents and drawing start from it. The stored M and N counts
 * give the list its grid shape, but appending a vertex does not alter them, so drawing compares
 * them with the actual number of points. Erasing and DWG filing handle the mesh's own part before
 * the list's.
 */
#include "host/db/entities/AcDbPolygonMesh.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/entities/AcDbPolygonMeshVertex.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPolygonMesh, AcDbEntity, "POLYLINE")

AcDbPolygonMesh::AcDbPolygonMesh() = default;
// The sizes are stored as given, before any vertex exists, and the caller appends M times N
// vertices to match. Both surface densities start at 0.
AcDbPolygonMesh::AcDbPolygonMesh(Adesk::Int16 mSize, Adesk::Int16 nSize, bool closedM, bool closedN)
    : m_flags(Adesk::Int16(kMesh | (closedM ? kClosedM : 0) | (closedN ? kClosedN : 0))), m_counts{mSize, nSize, 0, 0} {}

Acad::ErrorStatus AcDbPolygonMesh::appendVertex(AcDbPolygonMeshVertex* vertex) {
    return m_vertices.append(this, vertex);
}

// Keeps list order, which subWorldDraw relies on to find a vertex by row and column.
std::vector<AcGePoint3d> AcDbPolygonMesh::positions() const {
    std::vector<AcGePoint3d> out;
    for (AcDbEntity* e : m_vertices.liveEntities())
        if (const AcDbPolygonMeshVertex* v = AcDbPolygonMeshVertex::cast(e)) out.push_back(v->position());
    return out;
}

Acad::ErrorStatus AcDbPolygonMesh::getGeomExtents(AcDbExtents& extents) const {
    AcDbExtents box;
    for (const AcGePoint3d& p : positions())
        if (AcDbPlanar::isFinite(p)) box.addPoint(p);
    // An empty mesh, or one with no finite point, reports an error and leaves the caller's extents
    // unchanged.
    if (box.isEmpty()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    for (AcDbObjectId id : m_vertices.ids()) {
        AcDbPolygonMeshVertex* v = nullptr;
        // A vertex that cannot be opened for write is passed over, so eOk does not mean that every
        // vertex moved.
        if (acdbOpenObject(v, id, AcDb::kForWrite) != Acad::eOk) continue;
        v->transformBy(transform);
        v->close();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::subErase(bool erasing) {
    Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
    if (es != Acad::eOk) return es;
    // Runs only once the mesh's own change has succeeded, and restores the vertices when erasing
    // is false.
    return m_vertices.eraseAll(erasing);
}

// The grid of M rows of N vertices; a count that does not fit draws the vertices in a row.
bool AcDbPolygonMesh::subWorldDraw(AcGiWorldDraw* wd) {
    std::vector<AcGePoint3d> p = positions();
    // Nothing to draw is not an error, and the code below can count on at least one point.
    if (p.empty()) return true;
    AcGiWorldGeometry& g = wd->geometry();
    // Negative counts become 0 before the conversion, which would otherwise turn them into huge
    // unsigned sizes.
    const std::size_t m = m_counts[0] > 0 ? std::size_t(m_counts[0]) : 0, n = m_counts[1] > 0 ? std::size_t(m_counts[1]) : 0;
    // The indexing below is valid only when the counts match the points exactly. A 3 by 4 mesh
    // with 11 points is drawn as a single polyline instead.
    if (m * n != p.size() || m == 0 || n == 0) {
        g.polyline(static_cast<std::uint32_t>(p.size()), p.data());
        return true;
    }
    g.mesh(static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(n), p.data());
    // The closing edges are drawn apart from the open grid. With only two vertices in a row the
    // closing edge would repeat the one already there. In a 3 by 4 mesh, row 1 is closed from
    // point 7 to point 4.
    if (isNClosed() && n > 2)
        for (std::size_t r = 0; r < m; ++r) {
            AcGePoint3d edge[2] = {p[r * n + n - 1], p[r * n]};
            g.polyline(2, edge);
        }
    // Likewise for M, joining the last row to the first: in the 3 by 4 mesh, column 2 is closed
    // from point 10 to point 2.
    if (isMClosed() && m > 2)
        for (std::size_t c = 0; c < n; ++c) {
            AcGePoint3d edge[2] = {p[(m - 1) * n + c], p[c]};
            g.polyline(2, edge);
        }
    return true;
}

Acad::ErrorStatus AcDbPolygonMesh::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The order must match dwgInFields: flags, M and N sizes, M and N densities, surface type, the
    // follow flag, then the list.
    filer->writeInt16(m_flags);
    for (Adesk::Int16 c : m_counts) filer->writeInt16(c);
    filer->writeInt16(m_surfaceType);
    filer->writeBool(m_verticesFollow);
    m_vertices.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMesh::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readInt16(&m_flags);
    for (Adesk::Int16& c : m_counts) filer->readInt16(&c);
    filer->readInt16(&m_surfaceType);
    filer->readBool(&m_verticesFollow);
    m_vertices.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMesh::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbPolygonMesh");
    // Written for R12 even when the flag is false.
    if (m_verticesFollow || filer->isR12()) filer->writeInt16(66, 1);
    filer->writePoint3d(10, AcGePoint3d::kOrigin);
    filer->writeInt16(70, m_flags);
    // The array index gives the group code, so counts of 3, 4, 0, 0 write 71 and 72 only. Zeros
    // are left out.
    for (int i = 0; i < 4; ++i)
        if (m_counts[i] != 0) filer->writeInt16(71 + i, m_counts[i]);
    if (m_surfaceType != 0) filer->writeInt16(75, m_surfaceType);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Cleared because a new mesh starts with true, and a missing tag 66 has to mean false.
    m_verticesFollow = false;
    return dxfInSections(filer, {{"AcDbPolygonMesh", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* m = static_cast<AcDbPolygonMesh*>(e);
                                      switch (tag.code) {
                                          case 66: m->m_verticesFollow = tag.integer != 0; return true;
                                          case 10: return true;  // always the origin
                                          case 70: m->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 71: case 72: case 73: case 74:
                                              // The reverse of the mapping used for writing: code
                                              // 72 lands in entry 1, the N size. The case labels
                                              // keep the index within 0 to 3.
                                              m->m_counts[tag.code - 71] = static_cast<Adesk::Int16>(tag.integer);
                                              return true;
                                          case 75: m->m_surfaceType = static_cast<Adesk::Int16>(tag.integer); return true;
                                          default: return false;
                                      }
                                  }}});
}
