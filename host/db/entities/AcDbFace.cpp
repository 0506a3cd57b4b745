/*
 * Keeps four corners and a small mask of hidden edges, and draws the face as separate line
 * segments rather than as a filled surface. A triangle has no form of its own: it is a face whose
 * fourth corner coincides with the third, a rule that drawing and DXF reading both rely on.
 * Changes to corners or edges pass checkWrite first, while the filing methods let AcDbEntity
 * handle its fields before adding the face's own.
 */
#include "host/db/entities/AcDbFace.h"

#include <cmath>
#include <limits>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbFace, AcDbEntity, "3DFACE")

AcDbFace::AcDbFace() = default;
AcDbFace::AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : m_points{p0, p1, p2, p3} {}

Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const {
    if (index > 3) return Acad::eInvalidIndex;
    point = m_points[index];
    return Acad::eOk;
}

// Write access is checked before the index, so an entity that fails checkWrite reports that error
// even when the index is also out of range.
Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (index > 3) return Acad::eInvalidIndex;
    m_points[index] = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(Adesk::UInt16 index, bool& visible) const {
    if (index > 3) return Acad::eInvalidIndex;
    // Bits mark hidden edges, so the test is inverted: a mask of 5 (1 + 4) hides edges 0 and 2 and
    // leaves 1 and 3 visible.
    visible = !(m_invisibleEdges & (1 << index));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeInvisibleAt(Adesk::UInt16 index) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (index > 3) return Acad::eInvalidIndex;
    m_invisibleEdges |= Adesk::Int16(1 << index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeVisibleAt(Adesk::UInt16 index) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (index > 3) return Acad::eInvalidIndex;
    // Clears one bit and keeps the others: showing edge 2 turns a mask of 5 into 1, so edge 0
    // stays hidden.
    m_invisibleEdges &= Adesk::Int16(~(1 << index));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::getGeomExtents(AcDbExtents& extents) const {
    AcDbExtents box;
    // Corners with a non-finite coordinate are left out so that they cannot spoil the box. The
    // caller's extents are assigned only once at least one usable corner was found.
    for (const AcGePoint3d& p : m_points)
        if (AcDbPlanar::isFinite(p)) box.addPoint(p);
    if (box.isEmpty()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Each corner is mapped independently, so a non-uniform scaling needs no refusal here. The
    // edge mask goes by corner index and stays valid.
    for (AcGePoint3d& p : m_points) p.transformBy(transform);
    return Acad::eOk;
}

bool AcDbFace::subWorldDraw(AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    const bool triangle = m_points[2].isEqualTo(m_points[3]);
    for (int i = 0; i < 4; ++i) {
        // Edge 3 is still drawn for a triangle: it starts at corner 3, which lies on corner 2, and
        // so closes the outline back to corner 0.
        if (triangle && i == 2) continue;  // the zero edge between the coinciding corners
        if (m_invisibleEdges & (1 << i)) continue;
        AcGePoint3d edge[2] = {m_points[i], m_points[(i + 1) % 4]};
        g.polyline(2, edge);
    }
    return true;
}

Acad::ErrorStatus AcDbFace::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // dwgInFields must read in this same order, corners then mask, because the values carry no
    // codes to identify them.
    for (const AcGePoint3d& p : m_points) filer->writePoint3d(p);
    filer->writeInt16(m_invisibleEdges);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    for (AcGePoint3d& p : m_points) filer->readPoint3d(&p);
    filer->readInt16(&m_invisibleEdges);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbFace");
    for (int i = 0; i < 4; ++i) filer->writePoint3d(10 + i, m_points[i]);
    // The mask is left out when no edge is hidden; a newly constructed face already starts at 0.
    if (m_invisibleEdges != 0) filer->writeInt16(70, m_invisibleEdges);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // NaN marks the fourth corner as not yet read. It is set after the base part has succeeded, so
    // an early return cannot leave the marker in the face.
    m_points[3].x = std::numeric_limits<double>::quiet_NaN();
    es = dxfInSections(filer, {{"AcDbFace", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                    auto* f = static_cast<AcDbFace*>(e);
                                    // Codes 10 to 13 select the corner directly, so 12 fills
                                    // m_points[2], in whatever order they arrive.
                                    if (tag.code >= 10 && tag.code <= 13) f->m_points[tag.code - 10] = tag.point;
                                    else if (tag.code == 70) f->m_invisibleEdges = static_cast<Adesk::Int16>(tag.integer);
                                    else return false;
                                    return true;
                                }}});
    // Without a code 13 the third corner is repeated, which makes the face a triangle. This runs
    // even when es holds an error, so the marker is replaced then too.
    if (std::isnan(m_points[3].x)) m_points[3] = m_points[2];
    return es;
}
