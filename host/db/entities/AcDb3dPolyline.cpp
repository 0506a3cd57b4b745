/*
 * Keeps a 3D polyline as a list of vertex entities plus a word of flags, and answers geometry
 * questions from those vertices. Start point, end point, extents and drawing all go through
 * drawnPoints, which opens the list afresh on each call and picks the vertices that lie on the
 * visible line, so nothing is cached when a vertex moves. Edits check write access first and
 * report its failure unchanged. Moving and erasing are passed on to the vertices, while the DWG
 * and DXF methods carry the polyline's own fields.
 */
#include "host/db/entities/AcDb3dPolyline.h"

#include "host/db/entities/AcDb3dPolylineVertex.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, "POLYLINE")

AcDb3dPolyline::AcDb3dPolyline() = default;

AcDb::Poly3dType AcDb3dPolyline::polyType() const {
    // Any curve type but 5 counts as cubic once the spline flag is set, 0 included. Without the
    // flag the curve type is ignored.
    if (m_flags & kSplineFit) return m_curveType == 5 ? AcDb::k3dQuadSplinePoly : AcDb::k3dCubicSplinePoly;
    return AcDb::k3dSimplePoly;
}

Acad::ErrorStatus AcDb3dPolyline::makeClosed() {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_flags |= kClosed;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::makeOpen() {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The complement is computed as int, so it is narrowed back to the width of the flags. The
    // other flags stay as they were.
    m_flags &= Adesk::Int16(~kClosed);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex) {
    AcDbObjectId id;
    // For callers that don't need the new id; it is received in a local and dropped.
    return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId& vertexId, AcDb3dPolylineVertex* vertex) {
    // The list is given the polyline itself so that it can tie the new vertex to its owner, and it
    // reports the id through the pointer.
    return m_vertices.append(this, vertex, &vertexId);
}

// Collects both candidate lines in one pass, in vertex order. With a control vertex A, a fit
// vertex B and an unflagged vertex C, fit becomes {B} and plain {B, C}; a spline-fit polyline then
// yields {B} and any other yields {B, C}.
std::vector<AcGePoint3d> AcDb3dPolyline::drawnPoints() const {
    std::vector<AcGePoint3d> fit, plain;
    for (AcDbEntity* e : m_vertices.liveEntities()) {
        const AcDb3dPolylineVertex* v = AcDb3dPolylineVertex::cast(e);
        // The list holds general entities, so one that is not a 3D polyline vertex is passed over.
        if (!v) continue;
        if (v->vertexFlags() & AcDbVertex::kSplineFit) fit.push_back(v->position());
        if (!(v->vertexFlags() & AcDbVertex::kSplineControl)) plain.push_back(v->position());
    }
    // A polyline flagged as spline-fit but holding no fit vertices falls back to the plain points
    // instead of vanishing.
    return ((m_flags & kSplineFit) && !fit.empty()) ? fit : plain;
}

Acad::ErrorStatus AcDb3dPolyline::getStartPoint(AcGePoint3d& point) const {
    std::vector<AcGePoint3d> p = drawnPoints();
    if (p.empty()) return Acad::eNotApplicable;
    point = p.front();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getEndPoint(AcGePoint3d& point) const {
    std::vector<AcGePoint3d> p = drawnPoints();
    if (p.empty()) return Acad::eNotApplicable;
    // A closed polyline ends where it starts, so both end queries give the same point. The test
    // for no points must come first, as front and back need an element.
    point = isClosed() ? p.front() : p.back();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getGeomExtents(AcDbExtents& extents) const {
    AcDbExtents box;
    // Points with a non-finite coordinate are left out, so one bad vertex does not spoil the box.
    // If none remain, the caller's extents are left untouched.
    for (const AcGePoint3d& p : drawnPoints())
        if (AcDbPlanar::isFinite(p)) box.addPoint(p);
    if (box.isEmpty()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The polyline stores no coordinates of its own, so moving it means opening each vertex for
    // write in turn. A vertex that can't be opened is skipped and the rest still move.
    for (AcDbObjectId id : m_vertices.ids()) {
        AcDb3dPolylineVertex* v = nullptr;
        if (acdbOpenObject(v, id, AcDb::kForWrite) != Acad::eOk) continue;
        v->transformBy(transform);
        // Each vertex opened here must be closed before the next, or it would stay open for write
        // and block later opens.
        v->close();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subErase(bool erasing) {
    // The polyline's own state changes first, and the vertices are touched only if that succeeded.
    // The same flag is handed down, so vertices follow the polyline in both directions.
    Acad::ErrorStatus es = AcDbCurve::subErase(erasing);
    if (es != Acad::eOk) return es;
    return m_vertices.eraseAll(erasing);
}

bool AcDb3dPolyline::subWorldDraw(AcGiWorldDraw* wd) {
    std::vector<AcGePoint3d> p = drawnPoints();
    if (p.empty()) return true;
    // The closing segment is drawn by repeating the first point: 3 vertices give 4 points. With 2
    // points it would only retrace the single segment, so it is left out.
    if (isClosed() && p.size() > 2) p.push_back(p.front());
    wd->geometry().polyline(static_cast<std::uint32_t>(p.size()), p.data());
    return true;
}

Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // dwgInFields reads these values in the same order and widths; a change here must be made
    // there too. Filer errors are not checked per value but gathered in the status returned at the
    // end.
    filer->writeInt16(m_flags);
    filer->writeInt16(m_curveType);
    filer->writeBool(m_verticesFollow);
    m_vertices.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readInt16(&m_flags);
    filer->readInt16(&m_curveType);
    filer->readBool(&m_verticesFollow);
    m_vertices.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDb3dPolyline");
    // R12 output gets the vertices-follow tag even when the flag is off; later formats get it only
    // when the flag is set.
    if (m_verticesFollow || filer->isR12()) filer->writeInt16(66, 1);
    filer->writePoint3d(10, AcGePoint3d::kOrigin);
    filer->writeInt16(70, m_flags);
    if (m_curveType != 0) filer->writeInt16(75, m_curveType);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The writer leaves tag 66 out when the flag is off, so absence has to read as false. The
    // member starts as true and must be cleared before the tags arrive.
    m_verticesFollow = false;
    return dxfInSections(filer, {{"AcDb3dPolyline", [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                      auto* p = static_cast<AcDb3dPolyline*>(e);
                                      switch (tag.code) {
                                          case 66: p->m_verticesFollow = tag.integer != 0; return true;
                                          case 10: return true;  // always the origin
                                          // The whole flag word is replaced, including the 3D flag
                                          // the member starts with.
                                          case 70: p->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 75: p->m_curveType = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 40: case 41: case 71: case 72: case 73: case 74: case 210:
                                              p->dxfInKeep(filer, tag);  // meaningless here, written back
                                              return true;
                                          default: return false;
                                      }
                                  }}});
}
