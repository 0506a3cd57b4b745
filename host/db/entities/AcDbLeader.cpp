/*
 * Holds a leader's path and annotation data, draws it, and files it in DWG and DXF. Editing
 * methods ask checkWrite first and change nothing when it refuses. Drawing emits the path, then an
 * arrowhead sized from the dimension style or the database. DWG runs both ways through one
 * template, fileFields, while DXF has a separate writer and tag reader. The bits in m_given link
 * the two DXF sides: the reader sets one for an optional code it meets, and the writer uses them
 * to decide which optional codes to put out.
 */
#include "host/db/entities/AcDbLeader.h"

#include <cmath>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbDimStyleTableRecord.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/gi/AcGiSplineEvaluator.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbLeader, AcDbCurve, "LEADER")

namespace {
// One bit for each optional DXF code. The combined value is itself a DWG field, so renumbering a
// bit would change the meaning of leaders already saved.
enum Given : Adesk::UInt16 {
    kHookDirectionGiven = 1, kHookFlagGiven = 2, kTextHeightGiven = 4, kTextWidthGiven = 8, kColorGiven = 16,
    kAnnotationGiven = 32, kNormalGiven = 64, kHorizontalGiven = 128, kBlockOffsetGiven = 256,
    kAnnotationOffsetGiven = 512, kCreationGiven = 1024, kPathGiven = 2048, kArrowGiven = 4096
};
// The ceiling handed to count() for the vertex list, 1,048,576, checked before reading allocates
// room for the points.
constexpr std::uint32_t kMaxVertices = 1u << 20;
}  // namespace

AcDbLeader::AcDbLeader() = default;

// An index out of range yields a default point, not an error, so a caller that must tell the two
// apart checks numVertices first.
AcGePoint3d AcDbLeader::vertexAt(int index) const {
    return (index >= 0 && index < numVertices()) ? m_vertices[static_cast<std::size_t>(index)] : AcGePoint3d();
}

Acad::ErrorStatus AcDbLeader::appendVertex(const AcGePoint3d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_vertices.push_back(point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::setVertexAt(int index, const AcGePoint3d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The access check comes before this one, so a refused write reports its own status even when
    // the index is bad too.
    if (index < 0 || index >= numVertices()) return Acad::eInvalidIndex;
    m_vertices[static_cast<std::size_t>(index)] = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::removeLastVertex() {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Calling pop_back on an empty vector is undefined, so an empty path is turned away here.
    if (m_vertices.empty()) return Acad::eInvalidIndex;
    m_vertices.pop_back();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::enableArrowHead(bool on) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_arrowHead = on;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::setToSplineLeader(bool splined) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Only the path type changes and the vertices stay. With two vertices or fewer the leader
    // still draws as a polyline.
    m_pathType = splined ? 1 : 0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::setDimensionStyle(AcDbObjectId style) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_style = style;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::attachAnnotation(AcDbObjectId annotation) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_annotation = annotation;
    // Setting the bit makes dxfOutFields write code 340 even when the id attached is null.
    m_given |= kAnnotationGiven;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::getStartPoint(AcGePoint3d& point) const {
    // On an empty path the caller's point is left untouched, here and in getEndPoint.
    if (m_vertices.empty()) return Acad::eNotApplicable;
    point = m_vertices.front();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::getEndPoint(AcGePoint3d& point) const {
    if (m_vertices.empty()) return Acad::eNotApplicable;
    point = m_vertices.back();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    for (AcGePoint3d& p : m_vertices) p.transformBy(transform);
    m_horizontal.transformBy(transform);
    m_blockOffset.transformBy(transform);
    m_annotationOffset.transformBy(transform);
    // The normal goes through its own helper and storage, not through a plain vector transform
    // like the directions above.
    storeNormal(AcDbPlanar::transformedNormal(transform, storedNormal()));
    return Acad::eOk;
}

// The arrow size of the leader's style (DIMASZ times DIMSCALE), else the drawing's.
double AcDbLeader::arrowSize() const {
    // Each source overrides the one before it: these constants, then the database, then the style,
    // which is handed the value so far as its fallback. A size of 0.18 with a scale of 2 gives
    // 0.36.
    double size = 0.18, scale = 1.0;
    if (AcDbDatabase* db = database()) {
        size = db->dimasz();
        scale = db->dimscale();
    }
    if (const AcDbDimStyleTableRecord* style = AcDbDimStyleTableRecord::cast(acdbStubObject(m_style))) {
        size = style->dimReal(41, size);
        scale = style->dimReal(40, scale);
    }
    // Written as a negated test so that NaN is caught along with zero and negative scales; the
    // size is then used unscaled.
    if (!(scale > 0.0)) scale = 1.0;
    return size * scale;
}

bool AcDbLeader::subWorldDraw(AcGiWorldDraw* wd) {
    if (m_vertices.empty()) return true;
    AcGiWorldGeometry& g = wd->geometry();
    // Interpolation is kept for three or more vertices; two give a straight line in any case.
    if (m_pathType == 1 && m_vertices.size() > 2) {
        std::vector<double> knots;
        std::vector<AcGePoint3d> control;
        if (AcGiSplineEvaluator::interpolate(m_vertices.data(), static_cast<std::uint32_t>(m_vertices.size()), 3, knots,
                                             control)) {
            // A curve of degree d needs at least d + 1 control points, so three control points
            // lower the degree from 3 to 2.
            int degree = std::min<int>(3, static_cast<int>(control.size()) - 1);
            g.nurbs(degree, knots.data(), static_cast<std::uint32_t>(knots.size()), control.data(),
                    static_cast<std::uint32_t>(control.size()), nullptr);
        }
    } else {
        g.polyline(static_cast<std::uint32_t>(m_vertices.size()), m_vertices.data());
    }
    if (m_arrowHead && m_vertices.size() > 1) {
        AcGeVector3d along = m_vertices[1] - m_vertices[0];
        double length = along.length();
        double size = arrowSize();
        // A zero first segment has no direction and would divide by zero below, so the arrowhead
        // is left out, as it is for a size that is not positive and finite.
        if (length > 0.0 && size > 0.0 && std::isfinite(size)) {
            along = along / length;
            // The side vector lies in the leader's plane, at right angles to the first segment.
            // Its length is a sixth of the size, so for a path in that plane a size of 0.18 gives
            // an arrowhead 0.18 long and 0.06 wide.
            AcGeVector3d side = AcDbPlanar::unitNormal(storedNormal()).crossProduct(along) * (size / 6.0);
            AcGePoint3d tip = m_vertices[0], back = tip + along * size;
            AcGePoint3d arrow[3] = {tip, back + side, back - side};
            // Set after the path has been drawn, just ahead of the polygon it is meant for.
            wd->subEntityTraits().setFillType(kAcGiFillAlways);
            g.polygon(3, arrow);
        }
    }
    return true;
}

// The one place that fixes the DWG field order, for writing and reading alike. Moving, adding or
// dropping a field changes both directions at once and no longer matches leaders already saved.
template <class F>
void AcDbLeader::fileFields(F& f) {
    // The normal is reached through storedNormal and storeNormal, so a local copy travels through
    // the filer and is stored back only when reading.
    AcGeVector3d n = storedNormal();
    f.hardPointer(m_style);
    f.boolean(m_arrowHead);
    f.int16(m_pathType);
    f.int16(m_creation);
    f.int16(m_hookDirection);
    f.int16(m_hookFlag);
    f.real(m_textHeight);
    f.real(m_textWidth);
    std::uint32_t count = static_cast<std::uint32_t>(m_vertices.size());
    // A refused count ends the filing here, before the vertices and the fields after them; callers
    // return the filer's status.
    if (!f.count(count, kMaxVertices)) return;
    // When reading, the vector must have its final length before the loop, which fills the points
    // in place. When writing, the loop walks the existing points.
    if constexpr (F::kReading) m_vertices.assign(count, AcGePoint3d());
    for (AcGePoint3d& p : m_vertices) f.point(p);
    f.int16(m_lineColor);
    f.hardPointer(m_annotation);
    f.vector(n);
    f.vector(m_horizontal);
    f.vector(m_blockOffset);
    f.vector(m_annotationOffset);
    // The filer call takes a signed 16-bit value, so the flags pass through one and back. All the
    // bits together make 8191, which fits; when writing, m_given gets back the value it had.
    Adesk::Int16 given = static_cast<Adesk::Int16>(m_given);
    f.int16(given);
    m_given = static_cast<Adesk::UInt16>(given);
    if constexpr (F::kReading) storeNormal(n);
}

Acad::ErrorStatus AcDbLeader::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // fileFields is not const because reading fills the members. In the writing form the vertex
    // resize and storeNormal are compiled out.
    const_cast<AcDbLeader*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLeader::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLeader::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    auto vec = [&](int code, const AcGeVector3d& v) { filer->writePoint3d(code, AcGePoint3d(v.x, v.y, v.z)); };
    filer->writeSubclassMarker("AcDbLeader");
    std::string style = AcDbSymbolTableRecord::nameOf(m_style);
    // A style whose name comes back empty is written as "Standard", so code 3 always carries a
    // name.
    filer->writeString(3, style.empty() ? "Standard" : style);
    filer->writeInt16(71, m_arrowHead ? 1 : 0);
    filer->writeInt16(72, m_pathType);
    filer->writeInt16(73, m_creation);
    // Optional codes go out only if their bit is set, so a leader read without them is written
    // without them.
    if (m_given & kHookDirectionGiven) filer->writeInt16(74, m_hookDirection);
    if (m_given & kHookFlagGiven) filer->writeInt16(75, m_hookFlag);
    if (m_given & kTextHeightGiven) filer->writeDouble(40, m_textHeight);
    if (m_given & kTextWidthGiven) filer->writeDouble(41, m_textWidth);
    filer->writeInt16(76, static_cast<int>(m_vertices.size()));
    for (const AcGePoint3d& p : m_vertices) filer->writePoint3d(10, p);
    if (m_given & kColorGiven) filer->writeInt16(77, m_lineColor);
    if ((m_given & kAnnotationGiven) || !m_annotation.isNull()) filer->writeObjectId(340, m_annotation);
    AcGeVector3d n = storedNormal();
    // The default normal (0,0,1) is omitted unless the file gave it; any other is written even
    // without the bit.
    if ((m_given & kNormalGiven) || n.x != 0.0 || n.y != 0.0 || n.z != 1.0) vec(210, n);
    if (m_given & kHorizontalGiven) vec(211, m_horizontal);
    if (m_given & kBlockOffsetGiven) vec(212, m_blockOffset);
    if (m_given & kAnnotationOffsetGiven) vec(213, m_annotationOffset);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Code 10 appends a vertex each time it occurs, so the old path must go first or the new
    // points would follow it.
    m_vertices.clear();
    // Called with one tag at a time. It returns true for a code it has taken and false for one it
    // does not know.
    return dxfInSections(filer, {{"AcDbLeader", [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                      auto* l = static_cast<AcDbLeader*>(e);
                                      auto given = [&](Adesk::UInt16 bit) { l->m_given |= bit; };
                                      switch (tag.code) {
                                          case 3: {
                                              AcDbDatabase* db = filer->database();
                                              // The file names the style, so the name is looked up
                                              // in the database's dimension style table; without a
                                              // database the id is null.
                                              l->m_style = db ? dxfLookUp(filer, db->dimStyleTableId(), tag.text)
                                                              : AcDbObjectId::kNull;
                                              return true;
                                          }
                                          case 71: l->m_arrowHead = tag.integer != 0; return true;
                                          case 72: l->m_pathType = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 73: l->m_creation = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 74: l->m_hookDirection = static_cast<Adesk::Int16>(tag.integer); given(kHookDirectionGiven); return true;
                                          case 75: l->m_hookFlag = static_cast<Adesk::Int16>(tag.integer); given(kHookFlagGiven); return true;
                                          case 40: l->m_textHeight = tag.real; given(kTextHeightGiven); return true;
                                          case 41: l->m_textWidth = tag.real; given(kTextWidthGiven); return true;
                                          case 76: return true;  // the count: the vertices tell
                                          case 10: l->m_vertices.push_back(tag.point); return true;
                                          case 77: l->m_lineColor = static_cast<Adesk::Int16>(tag.integer); given(kColorGiven); return true;
                                          case 340: l->m_annotation = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); given(kAnnotationGiven); return true;
                                          case 210: l->storeNormal(tag.point.asVector()); given(kNormalGiven); return true;
                                          case 211: l->m_horizontal = tag.point.asVector(); given(kHorizontalGiven); return true;
                                          case 212: l->m_blockOffset = tag.point.asVector(); given(kBlockOffsetGiven); return true;
                                          case 213: l->m_annotationOffset = tag.point.asVector(); given(kAnnotationOffsetGiven); return true;
                                          default: return false;
                                      }
                                  }}});
}
