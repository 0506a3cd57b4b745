/*
 * Keeps a planar polyline as 2D vertices plus one elevation, normal and thickness, and goes to
 * world coordinates only for 3D points, extents and transforms. Setters pass checkWrite() before
 * they change anything. m_vertexIds is either empty or meant to run parallel to m_vertices, so
 * inserting, removing and DXF reading keep the two in step. Extents and drawing resolve the
 * constant width through effectiveVertices() and hand the array to AcDbPlineDrawing. DWG reading
 * and writing share one field list, while DXF is written and parsed group by group.
 */
#include "host/db/entities/AcDbPolyline.h"

#include <cmath>

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, "LWPOLYLINE")

namespace {
// Equals 67,108,864. It bounds both counts in fileFields(), and a DXF group 90 at or above it
// reserves no memory.
constexpr std::uint32_t kMaxVertices = 1u << 26;
}

AcDbPolyline::AcDbPolyline() = default;

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int i, AcGePoint2d& point) const {
    if (i >= m_vertices.size()) return Acad::eInvalidIndex;
    point = m_vertices[i].point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int i, AcGePoint3d& point) const {
    if (i >= m_vertices.size()) return Acad::eInvalidIndex;
    const AcGePoint2d& p = m_vertices[i].point;
    // The elevation is the z of the plane's own coordinates, so it has to go in before the
    // conversion to world; adding it afterwards would be right only for a normal along world Z.
    point = AcDbPlanar::toWorld(AcGePoint3d(p.x, p.y, m_elevation), normal());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int i, double& bulge) const {
    if (i >= m_vertices.size()) return Acad::eInvalidIndex;
    bulge = m_vertices[i].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int i, double& startWidth, double& endWidth) const {
    if (i >= m_vertices.size()) return Acad::eInvalidIndex;
    startWidth = m_vertices[i].startWidth;
    endWidth = m_vertices[i].endWidth;
    return Acad::eOk;
}

// A negative width means the polyline's constant width.
Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int i, const AcGePoint2d& point, double bulge, double startWidth,
                                            double endWidth) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (i > m_vertices.size()) return Acad::eInvalidIndex;
    AcDbPlineVertex v;
    v.point = point;
    v.bulge = bulge;
    // A stored pair of zeros marks a vertex without a width of its own, which effectiveVertices()
    // replaces by the constant width. The default arguments -1 and -1 therefore become 0 and 0,
    // while -1 and 2 become 0 and 2 and stay a taper.
    v.startWidth = startWidth < 0.0 ? 0.0 : startWidth;
    v.endWidth = endWidth < 0.0 ? 0.0 : endWidth;
    m_vertices.insert(m_vertices.begin() + i, v);
    // An empty identifier list means none were given and stays empty. Otherwise the new vertex
    // gets 0, so that the identifiers behind it still face their own vertices.
    if (!m_vertexIds.empty()) m_vertexIds.insert(m_vertexIds.begin() + i, 0);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int i) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (i >= m_vertices.size()) return Acad::eInvalidIndex;
    m_vertices.erase(m_vertices.begin() + i);
    // Testing the identifier list's own size covers the empty list as well as one shorter than the
    // vertices.
    if (i < m_vertexIds.size()) m_vertexIds.erase(m_vertexIds.begin() + i);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int i, const AcGePoint2d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (i >= m_vertices.size()) return Acad::eInvalidIndex;
    m_vertices[i].point = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int i, double bulge) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (i >= m_vertices.size()) return Acad::eInvalidIndex;
    m_vertices[i].bulge = bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int i, double startWidth, double endWidth) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (i >= m_vertices.size()) return Acad::eInvalidIndex;
    // Unlike addVertexAt(), which turns a negative width into 0, this refuses it and leaves both
    // stored widths as they were.
    if (startWidth < 0.0 || endWidth < 0.0) return Acad::eInvalidInput;
    m_vertices[i].startWidth = startWidth;
    m_vertices[i].endWidth = endWidth;
    return Acad::eOk;
}

bool AcDbPolyline::hasBulges() const {
    for (const AcDbPlineVertex& v : m_vertices)
        if (v.bulge != 0.0) return true;
    return false;
}

// Looks at the stored values, so a constant width counts even when there is no vertex yet.
bool AcDbPolyline::hasWidth() const {
    if (m_constantWidth != 0.0) return true;
    for (const AcDbPlineVertex& v : m_vertices)
        if (v.startWidth != 0.0 || v.endWidth != 0.0) return true;
    return false;
}

Acad::ErrorStatus AcDbPolyline::setClosed(bool closed) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Only bit 1 changes: flags of 128 become 129 when closed and 128 again when opened. The casts
    // are there because the bit operators widen to int.
    m_flags = closed ? Adesk::Int16(m_flags | kClosed) : Adesk::Int16(m_flags & ~kClosed);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPlinegen(bool plinegen) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Bit 128 is set or cleared on its own, so the closed bit and any other bits read from a file
    // survive.
    m_flags = plinegen ? Adesk::Int16(m_flags | kPlinegen) : Adesk::Int16(m_flags & ~kPlinegen);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
    for (const AcDbPlineVertex& v : m_vertices)
        if (v.startWidth != 0.0 || v.endWidth != 0.0) {
            if (v.startWidth != v.endWidth || v.startWidth != m_vertices.front().startWidth) return Acad::eInvalidInput;
        }
    // The output is first written here, after the check above has passed, so a caller's variable
    // is untouched on eInvalidInput. Three vertices that each hold 3 and 3 then give 3, even with
    // a constant width of 0.
    width = m_constantWidth;
    for (const AcDbPlineVertex& v : m_vertices)
        if (v.startWidth != 0.0) width = v.startWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The negated comparison refuses NaN together with negative values, which a plain width < 0.0
    // would let through; infinity is caught by the second test.
    if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
    m_constantWidth = width;
    // Set even for a width of 0, so that dxfOutFields() writes group 43 for it.
    m_hasConstantWidth = true;
    // Without this, vertices with widths of their own would keep them, because effectiveVertices()
    // only fills in pairs of zeros.
    for (AcDbPlineVertex& v : m_vertices) v.startWidth = v.endWidth = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setElevation(double elevation) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_elevation = elevation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeThickness(thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& point) const {
    if (m_vertices.empty()) return Acad::eNotApplicable;
    return getPointAt(0, point);
}

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& point) const {
    if (m_vertices.empty()) return Acad::eNotApplicable;
    // A closed polyline ends where it starts. With four vertices the end is vertex 0 when closed
    // and vertex 3 when open.
    return getPointAt(isClosed() ? 0 : numVerts() - 1, point);
}

// Works on a copy, so the stored zeros remain and a later change of the constant width still
// reaches those vertices. A taper from 0 to 2 has a width of its own and keeps its zero end.
std::vector<AcDbPlineVertex> AcDbPolyline::effectiveVertices() const {
    std::vector<AcDbPlineVertex> v = m_vertices;
    if (m_constantWidth != 0.0)
        for (AcDbPlineVertex& p : v)
            if (p.startWidth == 0.0 && p.endWidth == 0.0) p.startWidth = p.endWidth = m_constantWidth;
    return v;
}

Acad::ErrorStatus AcDbPolyline::getGeomExtents(AcDbExtents& extents) const {
    std::vector<AcDbPlineVertex> v = effectiveVertices();
    AcDbExtents box;
    AcDbPlineDrawing::addExtents(box, v.data(), v.size(), isClosed(), m_elevation, normal(), thickness());
    // With no vertices, or none with finite coordinates, the box stays empty and the caller's
    // extents are not touched.
    if (box.isEmpty()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

// Vertices are moved in world coordinates and taken back into the new plane;
// a mirror keeps the normal, so the bulges turn the other way.
Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    double scale = 1.0;
    // Refused before anything is changed. A bulge can only describe a circular arc, and a scale
    // that differs by direction would turn it into an ellipse.
    if (!AcDbPlanar::isUniform(transform, scale)) return Acad::eNotApplicable;
    // Normalised again because the DXF reader passes its vector to storeNormal() as read, and the
    // products below need unit length.
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    AcGeVector3d moved = AcDbPlanar::transformedNormal(transform, n);
    const bool mirror = transform.det() < 0.0;
    // The thickness travels as a vector, so its new length and sign both come out of the dot
    // product with the new normal further down. Scaling by 2 turns a thickness of 3 along Z into
    // (0, 0, 6), which gives 6.
    AcGeVector3d extrusion = n * thickness();
    extrusion.transformBy(transform);
    // The loop needs the old normal and the old elevation, so m_elevation and the stored normal
    // may only be replaced after it.
    for (AcDbPlineVertex& v : m_vertices) {
        AcGePoint3d w = AcDbPlanar::toWorld(AcGePoint3d(v.point.x, v.point.y, m_elevation), n);
        AcGePoint3d o = AcDbPlanar::toOcs(w.transformBy(transform), moved);
        v.point = AcGePoint2d(o.x, o.y);
        // Widths are lengths in the plane and scale with it; a bulge is a ratio and keeps its
        // size.
        v.startWidth *= scale;
        v.endWidth *= scale;
        if (mirror) v.bulge = -v.bulge;
    }
    // The plane goes to a plane: its new elevation is that of its origin's image.
    AcGePoint3d origin = AcDbPlanar::toWorld(AcGePoint3d(0.0, 0.0, m_elevation), n);
    m_elevation = AcDbPlanar::toOcs(origin.transformBy(transform), moved).z;
    m_constantWidth *= scale;
    // Reads the old thickness and skips a flat polyline, so that rounding cannot give it a tiny
    // height.
    if (thickness() != 0.0) storeThickness(extrusion.dotProduct(moved));
    storeNormal(moved);
    return Acad::eOk;
}

bool AcDbPolyline::subWorldDraw(AcGiWorldDraw* wd) {
    // Without a constant width effectiveVertices() would return an identical copy, so the stored
    // vertices are drawn directly.
    if (m_constantWidth == 0.0) {
        AcDbPlineDrawing::draw(wd, m_vertices.data(), m_vertices.size(), isClosed(), m_elevation, normal(), thickness(),
                               hasPlinegen());
        return true;
    }
    std::vector<AcDbPlineVertex> v = effectiveVertices();
    AcDbPlineDrawing::draw(wd, v.data(), v.size(), isClosed(), m_elevation, normal(), thickness(), hasPlinegen());
    return true;
}

// One list serves both directions, with F::kReading choosing the branches that assign. The order
// of the calls is the stored layout: moving, adding or dropping a field changes what is read from
// drawings already saved.
template <class F>
void AcDbPolyline::fileFields(F& f) {
    // Thickness and normal are reached through accessors rather than members, so locals carry them
    // through the filer and are stored at the end when reading.
    double t = thickness();
    AcGeVector3d n = normal();
    f.int16(m_flags);
    f.boolean(m_hasConstantWidth);
    f.real(m_constantWidth);
    f.real(m_elevation);
    f.real(t);
    f.vector(n);
    std::uint32_t count = static_cast<std::uint32_t>(m_vertices.size());
    if (!f.count(count, kMaxVertices)) return;
    // The vector must have its full size before the loop, which then fills the elements in place
    // when reading and writes them out when writing.
    if constexpr (F::kReading) m_vertices.assign(count, AcDbPlineVertex());
    for (AcDbPlineVertex& v : m_vertices) {
        f.point(v.point);
        f.real(v.bulge);
        f.real(v.startWidth);
        f.real(v.endWidth);
    }
    // Identifiers carry a count of their own because the list may be empty while there are
    // vertices.
    std::uint32_t ids = static_cast<std::uint32_t>(m_vertexIds.size());
    if (!f.count(ids, kMaxVertices)) return;
    if constexpr (F::kReading) m_vertexIds.assign(ids, 0);
    for (Adesk::Int32& id : m_vertexIds) f.int32(id);
    if constexpr (F::kReading) {
        storeThickness(t);
        storeNormal(n);
    }
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // fileFields() cannot be const since its reading form assigns members; with a writing filer
    // those branches are discarded at compile time.
    const_cast<AcDbPolyline*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbPolyline");
    filer->writeInt32(90, static_cast<std::int32_t>(m_vertices.size()));
    filer->writeInt16(70, m_flags);
    // An explicit width of 0 is written too, so that reading the file back sets m_hasConstantWidth
    // again.
    if (m_hasConstantWidth || m_constantWidth != 0.0) filer->writeDouble(43, m_constantWidth);
    if (m_elevation != 0.0) filer->writeDouble(38, m_elevation);
    if (thickness() != 0.0) filer->writeDouble(39, thickness());
    // Identifiers go out only for a version that takes them and only when there is exactly one per
    // vertex, as the loop indexes both lists with i.
    const bool ids = filer->dwgVersion() >= AcDb::kDHL_1024 && m_vertexIds.size() == m_vertices.size();
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const AcDbPlineVertex& v = m_vertices[i];
        // The vertex is written in the plane's coordinates; the elevation has already gone out
        // once as group 38.
        filer->writePoint3d(10, AcGePoint3d(v.point.x, v.point.y, 0.0), false);
        // Both widths are written when either is set, so a taper from 0 to 2 keeps its zero start
        // explicitly.
        if (v.startWidth != 0.0 || v.endWidth != 0.0) {
            filer->writeDouble(40, v.startWidth);
            filer->writeDouble(41, v.endWidth);
        }
        if (v.bulge != 0.0) filer->writeDouble(42, v.bulge);
        if (ids) filer->writeInt32(91, m_vertexIds[i]);
    }
    AcGeVector3d n = normal();
    // The normal (0, 0, 1) is left out as the default; any other is written in full.
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    dxfOutKept(filer);
    return Acad::eOk;
}

// Widths, bulge and identifier belong to the vertex read last.
Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Reading appends vertex by vertex, so whatever the object held before has to go first.
    m_vertices.clear();
    m_vertexIds.clear();
    es = dxfInSections(filer, {{"AcDbPolyline", [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                    auto* p = static_cast<AcDbPolyline*>(e);
                                    // Gives the vertex that a width or bulge group applies to.
                                    // Before the first group 10 there is none: the value is
                                    // reported and dropped, and reading goes on.
                                    auto last = [&]() -> AcDbPlineVertex* {
                                        if (p->m_vertices.empty()) {
                                            filer->warn("polyline vertex value before any vertex");
                                            return nullptr;
                                        }
                                        return &p->m_vertices.back();
                                    };
                                    switch (tag.code) {
                                        case 90:
                                            // The count only reserves memory. The number of
                                            // vertices comes from the group 10 tags, so a wrong
                                            // count does no more than cost an allocation.
                                            if (tag.integer > 0 && tag.integer < kMaxVertices)
                                                p->m_vertices.reserve(static_cast<std::size_t>(tag.integer));
                                            return true;
                                        case 70: p->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
                                        case 43:
                                            p->m_constantWidth = tag.real;
                                            p->m_hasConstantWidth = true;
                                            return true;
                                        case 38: p->m_elevation = tag.real; return true;
                                        case 39: p->storeThickness(tag.real); return true;
                                        case 210: p->storeNormal(tag.point.asVector()); return true;
                                        case 10: {
                                            // Starts with zero bulge and widths, so groups the
                                            // file leaves out for this vertex mean a straight
                                            // segment without a width of its own.
                                            AcDbPlineVertex v;
                                            v.point = AcGePoint2d(tag.point.x, tag.point.y);
                                            p->m_vertices.push_back(v);
                                            return true;
                                        }
                                        case 40:
                                            if (AcDbPlineVertex* v = last()) v->startWidth = tag.real;
                                            return true;
                                        case 41:
                                            if (AcDbPlineVertex* v = last()) v->endWidth = tag.real;
                                            return true;
                                        case 42:
                                            if (AcDbPlineVertex* v = last()) v->bulge = tag.real;
                                            return true;
                                        case 91:
                                            if (!p->m_vertices.empty()) {
                                                // Growing to the current vertex count gives 0 to
                                                // earlier vertices that had no identifier. If only
                                                // the third of five vertices has one, the list
                                                // becomes 0, 0 and that identifier.
                                                p->m_vertexIds.resize(p->m_vertices.size(), 0);
                                                p->m_vertexIds.back() = static_cast<Adesk::Int32>(tag.integer);
                                            }
                                            return true;
                                        default: return false;
                                    }
                                }}});
    // Vertices after the last identifier are filled up with 0, so the list matches the vertices
    // again; in the example above two zeros are added.
    if (!m_vertexIds.empty()) m_vertexIds.resize(m_vertices.size(), 0);
    return es;
}
