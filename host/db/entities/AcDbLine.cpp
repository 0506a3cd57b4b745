/*
 * Stores, moves, draws and files a straight segment that its thickness sweeps along the normal.
 * The two ends are members here, while thickness and normal sit in the base class and are reached
 * through its store and read accessors. Setters and the transform ask for write access before they
 * change a field, so a refusal leaves the line as it was. Binary filing runs both directions
 * through one template, which fixes the field order; DXF filing goes by group code instead.
 */
#include "host/db/entities/AcDbLine.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbLine, AcDbCurve, "LINE")

AcDbLine::AcDbLine() = default;
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_start = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_end = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeThickness(thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The normal is brought to unit length here, so the thickness stays a plain distance along it.
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const {
    point = m_start;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const {
    point = m_end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& extents) const {
    // A non-finite end gives an error before the caller's extents are touched.
    if (!AcDbPlanar::isFinite(m_start) || !AcDbPlanar::isFinite(m_end)) return Acad::eInvalidExtents;
    AcDbExtents box(m_start, m_end);
    // The box grows by the sweep vector, sign included. A line from (0,0,0) to (4,0,0) with normal
    // (0,0,1) and thickness 2 gets a box reaching up to z = 2.
    if (thickness() != 0.0) box.expandBy(AcDbPlanar::unitNormal(normal()) * thickness());
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    // The sweep is taken as a vector before anything moves, because the thickness alone would not
    // pick up the transform's scale.
    AcGeVector3d extrusion = n * thickness();
    extrusion.transformBy(transform);
    m_start.transformBy(transform);
    m_end.transformBy(transform);
    AcGeVector3d moved = n;
    moved.transformBy(transform);
    storeNormal(AcDbPlanar::unitNormal(moved));
    // The moved sweep is measured along the new normal. Scaling by 3 turns a thickness of 2 along
    // z into (0,0,6), giving 6; mirroring z flips both sweep and normal, so the thickness stays 2.
    if (thickness() != 0.0) storeThickness(extrusion.dotProduct(AcDbPlanar::unitNormal(moved)));
    return Acad::eOk;
}

// A line with thickness is the face between it and its copy moved along the normal.
bool AcDbLine::subWorldDraw(AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    AcGePoint3d points[2] = {m_start, m_end};
    g.polyline(2, points);
    double t = thickness();
    if (t != 0.0) {
        AcGeVector3d up = AcDbPlanar::unitNormal(normal()) * t;
        // The base edge is drawn above, so this path covers just the other three sides: up from
        // the end, back along the copy and down to the start.
        AcGePoint3d outline[4] = {m_end, m_end + up, m_start + up, m_start};
        g.polyline(4, outline);
    }
    return true;
}

// Thickness and normal pass through locals since they belong to the base class. When writing, the
// locals are the values filed; when reading, they are filled first and then stored. Changing the
// order of the calls changes the binary layout for both directions.
template <class F>
void AcDbLine::fileFields(F& f) {
    double t = thickness();
    AcGeVector3d n = normal();
    f.point(m_start);
    f.point(m_end);
    f.real(t);
    f.vector(n);
    if constexpr (F::kReading) {
        storeThickness(t);
        storeNormal(n);
    }
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // The shared template is non-const because its reading form assigns members, hence the cast
    // here.
    const_cast<AcDbLine*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbLine");
    // Thickness and normal go out just when they differ from zero and from (0,0,1).
    if (thickness() != 0.0) filer->writeDouble(39, thickness());
    filer->writePoint3d(10, m_start);
    filer->writePoint3d(11, m_end);
    AcGeVector3d n = normal();
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    return dxfInSections(filer, {{"AcDbLine", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* line = static_cast<AcDbLine*>(e);
                                      switch (tag.code) {
                                          case 10: line->m_start = tag.point; return true;
                                          case 11: line->m_end = tag.point; return true;
                                          case 39: line->storeThickness(tag.real); return true;
                                          case 210:
                                              // The normal is kept as the file gives it. Drawing,
                                              // extents and transform each pass it through
                                              // unitNormal before use.
                                              line->storeNormal(AcGeVector3d(tag.point.x, tag.point.y, tag.point.z));
                                              return true;
                                          // False tells the section reader that the code was not
                                          // taken here.
                                          default: return false;
                                      }
                                  }}});
}
