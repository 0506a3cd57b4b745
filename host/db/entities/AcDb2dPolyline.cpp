/*
 * Keeps an old-style polyline whose vertices are separate database entities, and turns them into
 * plane points for drawing and extents. drawnVertices picks the vertices that count, planeVertices
 * flattens them and fills in default widths, and AcDbPlineDrawing takes the result for both the
 * box and the picture. Vertex x and y lie in the plane of the normal, and the polyline's elevation
 * stands in for their z. The DWG routines share fileFields, so reading and writing keep one field
 * order, with the vertex list after it.
 */
#include "host/db/entities/AcDb2dPolyline.h"

#include "host/db/entities/AcDb2dVertex.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/entities/AcDbPolylineDrawing.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, "POLYLINE")

AcDb2dPolyline::AcDb2dPolyline() = default;

// The spline flag is tested first, so it wins when the curve-fit flag is set too. Only curve type
// 5 gives the quadratic kind.
AcDb::Poly2dType AcDb2dPolyline::polyType() const {
    if (m_flags & kSplineFit) return m_curveType == 5 ? AcDb::k2dQuadSplinePoly : AcDb::k2dCubicSplinePoly;
    if (m_flags & kCurveFit) return AcDb::k2dFitCurvePoly;
    return AcDb::k2dSimplePoly;
}

Acad::ErrorStatus AcDb2dPolyline::makeClosed() {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_flags |= kClosed;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::makeOpen() {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The complement is computed as an int, hence the cast back to 16 bits; the other flags stay
    // as they are.
    m_flags &= Adesk::Int16(~kClosed);
    return Acad::eOk;
}

// Each generated setter asks checkWrite first, so a refused write leaves the member unchanged and
// returns the reason.
#define RIX_SETTER(NAME, MEMBER)                                                 \
    Acad::ErrorStatus AcDb2dPolyline::NAME(double value) {                      \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;    \
        MEMBER = value;                                                          \
        return Acad::eOk;                                                        \
    }
RIX_SETTER(setElevation, m_elevation)
RIX_SETTER(setDefaultStartWidth, m_defaultStartWidth)
RIX_SETTER(setDefaultEndWidth, m_defaultEndWidth)
#undef RIX_SETTER

Acad::ErrorStatus AcDb2dPolyline::setThickness(double thickness) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeThickness(thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Elevation and vertex coordinates are relative to the normal and aren't recomputed, so a new
    // normal swings the whole polyline into another plane.
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* vertex) {
    // For callers that don't need the new vertex's id, which is dropped here.
    AcDbObjectId id;
    return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId& vertexId, AcDb2dVertex* vertex) {
    return m_vertices.append(this, vertex, &vertexId);
}

// A spline-fit polyline draws its fitted vertices, any other all but the
// spline frame's control points.
std::vector<const AcDb2dVertex*> AcDb2dPolyline::drawnVertices() const {
    // Both lists are filled in one pass because a fitted vertex that isn't a control point belongs
    // in either; the choice comes at the end.
    std::vector<const AcDb2dVertex*> fit, plain;
    for (AcDbEntity* e : m_vertices.liveEntities()) {
        const AcDb2dVertex* v = AcDb2dVertex::cast(e);
        if (!v) continue;
        if (v->vertexFlags() & AcDbVertex::kSplineFit) fit.push_back(v);
        if (!(v->vertexFlags() & AcDbVertex::kSplineControl)) plain.push_back(v);
    }
    // A polyline flagged as spline-fit but without fitted vertices falls back to the plain list
    // instead of vanishing.
    return ((m_flags & kSplineFit) && !fit.empty()) ? fit : plain;
}

namespace {
std::vector<AcDbPlineVertex> planeVertices(const std::vector<const AcDb2dVertex*>& vertices, double startWidth,
                                           double endWidth) {
    std::vector<AcDbPlineVertex> out;
    out.reserve(vertices.size());
    for (const AcDb2dVertex* v : vertices) {
        AcDbPlineVertex p;
        p.point = AcGePoint2d(v->position().x, v->position().y);
        p.bulge = v->bulge();
        p.startWidth = v->startWidth();
        p.endWidth = v->endWidth();
        // The polyline's defaults apply only when both widths are zero. With defaults 0.2 and 0.3,
        // a vertex of 0 and 0 gets 0.2 and 0.3, while one of 0.5 and 0 keeps its taper.
        if (p.startWidth == 0.0 && p.endWidth == 0.0) {
            p.startWidth = startWidth;
            p.endWidth = endWidth;
        }
        out.push_back(p);
    }
    return out;
}
}  // namespace

Acad::ErrorStatus AcDb2dPolyline::getStartPoint(AcGePoint3d& point) const {
    std::vector<const AcDb2dVertex*> v = drawnVertices();
    // Without a vertex to draw there is no start, and the caller's point stays untouched.
    if (v.empty()) return Acad::eNotApplicable;
    AcGePoint3d p = v.front()->position();
    point = AcDbPlanar::toWorld(AcGePoint3d(p.x, p.y, m_elevation), normal());
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::getEndPoint(AcGePoint3d& point) const {
    std::vector<const AcDb2dVertex*> v = drawnVertices();
    if (v.empty()) return Acad::eNotApplicable;
    // A closed polyline ends where it begins, so its first vertex is also its end point.
    AcGePoint3d p = isClosed() ? v.front()->position() : v.back()->position();
    point = AcDbPlanar::toWorld(AcGePoint3d(p.x, p.y, m_elevation), normal());
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::getGeomExtents(AcDbExtents& extents) const {
    std::vector<AcDbPlineVertex> v = planeVertices(drawnVertices(), m_defaultStartWidth, m_defaultEndWidth);
    // Collected in a local box, so the caller's extents change only on success.
    AcDbExtents box;
    AcDbPlineDrawing::addExtents(box, v.data(), v.size(), isClosed(), m_elevation, normal(), thickness());
    if (box.isEmpty()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    double scale = 1.0;
    // Bulges describe circular arcs, which stay circular only under uniform scaling. The test
    // comes before the loop, so a refused transform has moved no vertex yet.
    if (!AcDbPlanar::isUniform(transform, scale)) return Acad::eNotApplicable;
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    AcGeVector3d moved = AcDbPlanar::transformedNormal(transform, n);
    // A negative determinant means the transform mirrors, which reverses the turning sense of the
    // arcs. A half circle of bulge 1 becomes one of bulge -1.
    const bool mirror = transform.det() < 0.0;
    for (AcDbObjectId id : m_vertices.ids()) {
        AcDb2dVertex* v = nullptr;
        if (acdbOpenObject(v, id, AcDb::kForWrite) != Acad::eOk) continue;
        AcGePoint3d p = v->position();
        // Out to world with the old normal and elevation, then back into the plane of the moved
        // normal. Both old values must therefore last until the loop is done.
        AcGePoint3d w = AcDbPlanar::toWorld(AcGePoint3d(p.x, p.y, m_elevation), n);
        AcGePoint3d o = AcDbPlanar::toOcs(w.transformBy(transform), moved);
        v->setPosition(AcGePoint3d(o.x, o.y, o.z));
        v->setStartWidth(v->startWidth() * scale);
        v->setEndWidth(v->endWidth() * scale);
        if (mirror) v->setBulge(-v->bulge());
        v->close();
    }
    // Thickness is carried as a vector along the old normal, then measured along the new one.
    // Scaling by 3 with the normal staying (0, 0, 1) turns thickness 1 into (0, 0, 3) and so into
    // 3.
    AcGeVector3d extrusion = n * thickness();
    extrusion.transformBy(transform);
    // The new elevation is the height of the moved plane origin: under the same scaling, elevation
    // 2 gives (0, 0, 6) and thus 6.
    AcGePoint3d origin = AcDbPlanar::toWorld(AcGePoint3d(0.0, 0.0, m_elevation), n);
    m_elevation = AcDbPlanar::toOcs(origin.transformBy(transform), moved).z;
    m_defaultStartWidth *= scale;
    m_defaultEndWidth *= scale;
    if (thickness() != 0.0) storeThickness(extrusion.dotProduct(moved));
    storeNormal(moved);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subErase(bool erasing) {
    // The polyline itself goes first; if the base class refuses, the vertices keep their state.
    // The flag also brings them back when erasing is false.
    Acad::ErrorStatus es = AcDbCurve::subErase(erasing);
    if (es != Acad::eOk) return es;
    return m_vertices.eraseAll(erasing);
}

bool AcDb2dPolyline::subWorldDraw(AcGiWorldDraw* wd) {
    // Prepared just as in getGeomExtents, so the picture and the box rest on the same vertices and
    // widths.
    std::vector<AcDbPlineVertex> v = planeVertices(drawnVertices(), m_defaultStartWidth, m_defaultEndWidth);
    AcDbPlineDrawing::draw(wd, v.data(), v.size(), isClosed(), m_elevation, normal(), thickness(),
                           isLinetypeGenerationOn());
    return true;
}

template <class F>
void AcDb2dPolyline::fileFields(F& f) {
    // Thickness and normal are reached through accessors rather than as members, so they pass
    // through local copies.
    double t = thickness();
    AcGeVector3d n = normal();
    f.int16(m_flags);
    f.real(m_elevation);
    f.real(m_defaultStartWidth);
    f.real(m_defaultEndWidth);
    f.int16(m_curveType);
    for (Adesk::Int16& c : m_meshCounts) f.int16(c);
    f.real(t);
    f.vector(n);
    f.boolean(m_verticesFollow);
    // Stored back only when reading; a writing pass must not alter the object.
    if constexpr (F::kReading) {
        storeThickness(t);
        storeNormal(n);
    }
}

Acad::ErrorStatus AcDb2dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // fileFields can't be const, because the reader fills the members through the same calls.
    const_cast<AcDb2dPolyline*>(this)->fileFields(out);
    m_vertices.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    // The vertex list has to be read after the own fields, in the order dwgOutFields wrote them.
    m_vertices.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDb2dPolyline");
    // An R12 file gets the vertices-follow flag even when the member is false.
    if (m_verticesFollow || filer->isR12()) filer->writeInt16(66, 1);
    // Only z carries data, the elevation; x and y are written as zero and ignored on reading.
    filer->writePoint3d(10, AcGePoint3d(0.0, 0.0, m_elevation));
    filer->writeInt16(70, m_flags);
    if (m_defaultStartWidth != 0.0) filer->writeDouble(40, m_defaultStartWidth);
    if (m_defaultEndWidth != 0.0) filer->writeDouble(41, m_defaultEndWidth);
    for (int i = 0; i < 4; ++i)
        if (m_meshCounts[i] != 0) filer->writeInt16(71 + i, m_meshCounts[i]);
    if (m_curveType != 0) filer->writeInt16(75, m_curveType);
    if (thickness() != 0.0) filer->writeDouble(39, thickness());
    AcGeVector3d n = normal();
    // The normal is left out when it is exactly (0, 0, 1).
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The member starts out true, so it is cleared here: a file without group 66 then reads as
    // false.
    m_verticesFollow = false;
    return dxfInSections(filer, {{"AcDb2dPolyline", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* p = static_cast<AcDb2dPolyline*>(e);
                                      switch (tag.code) {
                                          case 66: p->m_verticesFollow = tag.integer != 0; return true;
                                          case 10: p->m_elevation = tag.point.z; return true;
                                          case 39: p->storeThickness(tag.real); return true;
                                          case 70: p->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 40: p->m_defaultStartWidth = tag.real; return true;
                                          case 41: p->m_defaultEndWidth = tag.real; return true;
                                          case 71: case 72: case 73: case 74:
                                              // Codes 71 to 74 map to indexes 0 to 3, the reverse
                                              // of the writing loop; code 73 fills index 2.
                                              p->m_meshCounts[tag.code - 71] = static_cast<Adesk::Int16>(tag.integer);
                                              return true;
                                          case 75: p->m_curveType = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 210: p->storeNormal(tag.point.asVector()); return true;
                                          default: return false;
                                      }
                                  }}});
}
