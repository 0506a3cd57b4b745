/*
 * Keeps a four-cornered flat entity: the corners live in m_corners in object coordinates, while
 * normal and thickness are held by the base class. World points are converted at the accessors
 * with the normal of that moment, and the filers write and read the stored coordinates
 * unconverted. Each change asks checkWrite first and leaves the entity alone when that refuses.
 */
#include "host/db/entities/AcDbQuadrilateralEntity.h"

#include <cmath>
#include <limits>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"

// The corners are stored as given, so they are taken as object coordinates; setPointAt, in
// contrast, converts from world coordinates.
AcDbQuadrilateralEntity::AcDbQuadrilateralEntity(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                                                 const AcGePoint3d& p3)
    : m_corners{{p0, p1, p2, p3}} {}

Acad::ErrorStatus AcDbQuadrilateralEntity::getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const {
    // The index is unsigned, so one upper bound is enough. On failure point keeps its value.
    if (index > 3) return Acad::eInvalidIndex;
    point = AcDbPlanar::toWorld(m_corners.points[index], normal());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbQuadrilateralEntity::setPointAt(Adesk::UInt16 index, const AcGePoint3d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (index > 3) return Acad::eInvalidIndex;
    m_corners.points[index] = AcDbPlanar::toOcs(point, normal());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbQuadrilateralEntity::setThickness(double thickness) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeThickness(thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbQuadrilateralEntity::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The stored corners are not recomputed, so a new normal swings the shape in the world. To
    // place corners by world points, set the normal first and then call setPointAt.
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbQuadrilateralEntity::getGeomExtents(AcDbExtents& extents) const {
    // Gathered in a local box so that extents is untouched when no corner is finite.
    AcDbExtents box;
    m_corners.addExtents(box, normal(), thickness());
    if (box.isEmpty()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbQuadrilateralEntity::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGeVector3d n = normal();
    double t = thickness();
    // Works on copies of normal and thickness, which must both be stored afterwards, since the
    // corners are already in the new plane.
    m_corners.transform(transform, n, t);
    storeNormal(n);
    storeThickness(t);
    return Acad::eOk;
}

bool AcDbQuadrilateralEntity::subWorldDraw(AcGiWorldDraw* wd) {
    m_corners.draw(wd, normal(), thickness());
    return true;
}

Acad::ErrorStatus AcDbQuadrilateralEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // dwgInFields reads in this same order: corners, thickness, normal. A change to one must be
    // made in both.
    for (const AcGePoint3d& p : m_corners.points) filer->writePoint3d(p);
    filer->writeDouble(thickness());
    filer->writeVector3d(normal());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbQuadrilateralEntity::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    for (AcGePoint3d& p : m_corners.points) filer->readPoint3d(&p);
    double t = 0.0;
    AcGeVector3d n;
    filer->readDouble(&t);
    filer->readVector3d(&n);
    storeThickness(t);
    storeNormal(n);
    // The status is asked once, after the values are stored, so a failing read may already have
    // changed the entity.
    return filer->filerStatus();
}

// Solids and traces share the marker AcDbTrace, as drawing files have it.
Acad::ErrorStatus AcDbQuadrilateralEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbTrace");
    for (int i = 0; i < 4; ++i) filer->writePoint3d(10 + i, m_corners.points[i]);
    // Thickness 0 and normal (0, 0, 1) are the DXF defaults and are left out.
    if (thickness() != 0.0) filer->writeDouble(39, thickness());
    AcGeVector3d n = normal();
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbQuadrilateralEntity::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Without a fourth corner the shape is the triangle of the first three.
    m_corners.points[3].x = std::numeric_limits<double>::quiet_NaN();
    es = dxfInSections(filer, {{"AcDbTrace", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* s = static_cast<AcDbQuadrilateralEntity*>(e);
                                      // The code gives the corner: 12 is points[2]. Codes not
                                      // known here return false.
                                      if (tag.code >= 10 && tag.code <= 13) s->m_corners.points[tag.code - 10] = tag.point;
                                      else if (tag.code == 39) s->storeThickness(tag.real);
                                      else if (tag.code == 210) s->storeNormal(tag.point.asVector());
                                      else return false;
                                      return true;
                                  }}});
    // NaN marks the corner as not given, since 0 would be a valid coordinate. The copy makes the
    // last two corners coincide, which draw takes as a triangle. It runs before es is returned, so
    // the mark doesn't stay behind after a failed read either.
    if (std::isnan(m_corners.points[3].x)) m_corners.points[3] = m_corners.points[2];
    return es;
}
