/*
 * Holds a full circle as a world centre and a radius, with normal and thickness in the base
 * entity's storage, and edits, measures, moves, draws and files it. The setters ask checkWrite()
 * first, so a refused write leaves the circle as it was. DWG fields run through one template for
 * both directions. DXF has the centre in the normal's coordinates, so reading collects the tags
 * first and converts the centre afterwards.
 */
#include "host/db/entities/AcDbCircle.h"

#include <cmath>

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, "CIRCLE")

AcDbCircle::AcDbCircle() = default;
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_center(center), m_radius(radius) {
    storeNormal(AcDbPlanar::unitNormal(normal));
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_center = center;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Written as a negated test so that NaN fails too; isfinite then turns away infinity. Zero is
    // refused here although a default circle starts with it.
    if (!(radius > 0.0) || !std::isfinite(radius)) return Acad::eInvalidInput;
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeThickness(thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getGeomExtents(AcDbExtents& extents) const {
    // A zero radius passes: the box is then the centre alone, stretched by the thickness if there
    // is one.
    if (!AcDbPlanar::isFinite(m_center) || !std::isfinite(m_radius) || m_radius < 0.0) return Acad::eInvalidExtents;
    AcGeVector3d x, y;
    AcDbPlanar::axes(normal(), x, y);
    AcDbExtents box;
    AcDbPlanar::addArc(box, m_center, x * m_radius, y * m_radius, 0.0, AcDbPlanar::kTwoPi);
    if (thickness() != 0.0) box.expandBy(AcDbPlanar::unitNormal(normal()) * thickness());
    extents = box;
    return Acad::eOk;
}

bool AcDbCircle::transformCircle(const AcGeMatrix3d& transform) {
    double scale = 1.0;
    if (!AcDbPlanar::isUniform(transform, scale)) return false;
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    // The thickness becomes a vector before anything is changed, since it must go through the
    // transform as well. Its dot product with the new normal gives back a signed length: 5 along
    // the normal, scaled by 2, becomes 10.
    AcGeVector3d extrusion = n * thickness();
    extrusion.transformBy(transform);
    AcGeVector3d moved = AcDbPlanar::transformedNormal(transform, n);
    m_center.transformBy(transform);
    m_radius *= scale;
    storeNormal(moved);
    if (thickness() != 0.0) storeThickness(extrusion.dotProduct(moved));
    return true;
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    return transformCircle(transform) ? Acad::eOk : Acad::eNotApplicable;
}

bool AcDbCircle::subWorldDraw(AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    g.circle(m_center, m_radius, n);
    // Thickness shows as a second circle at the far end of the extrusion; no side lines are drawn.
    if (thickness() != 0.0) g.circle(m_center + n * thickness(), m_radius, n);
    return true;
}

template <class F>
void AcDbCircle::fileFields(F& f) {
    // Thickness and normal live in the base class, so they pass through locals and are stored back
    // when reading. The order of the four calls is the file layout: changing it breaks drawings
    // already written.
    double t = thickness();
    AcGeVector3d n = normal();
    f.point(m_center);
    f.real(m_radius);
    f.real(t);
    f.vector(n);
    if constexpr (F::kReading) {
        storeThickness(t);
        storeNormal(n);
    }
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // One template serves both directions, so const has to be dropped; the store calls are
    // compiled in for a reading filer alone.
    const_cast<AcDbCircle*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

void AcDbCircle::dxfOutCircleSection(AcDbDxfFiler* filer) const {
    filer->writeSubclassMarker("AcDbCircle");
    if (thickness() != 0.0) filer->writeDouble(39, thickness());
    AcGeVector3d n = normal();
    filer->writePoint3d(10, AcDbPlanar::toOcs(m_center, n));
    filer->writeDouble(40, m_radius);
    // Only a normal of exactly +Z is left out.
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
}

bool AcDbCircle::dxfInCircleField(AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
    auto* c = static_cast<AcDbCircle*>(e);
    switch (tag.code) {
        case 10: c->m_center = tag.point; return true;
        case 40: c->m_radius = tag.real; return true;
        case 39: c->storeThickness(tag.real); return true;
        case 210: c->storeNormal(tag.point.asVector()); return true;
        default: return false;
    }
}

// Run this once per read, after the last tag: a second call would convert a point that is already
// in world coordinates.
void AcDbCircle::dxfInCircleDone() { m_center = AcDbPlanar::toWorld(m_center, normal()); }

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    dxfOutCircleSection(filer);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    es = dxfInSections(filer, {{"AcDbCircle", dxfInCircleField}});
    dxfInCircleDone();
    return es;
}
