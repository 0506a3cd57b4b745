/*
 * Stores, files, transforms and draws a point that may be extruded into a line along its normal.
 * Position and rotation are members here, while thickness and normal go through the entity base's
 * store functions. Setters and transformBy ask checkWrite before changing anything, so a refused
 * call leaves the point as it was. Drawing files share one field routine for both directions; DXF
 * has its own writer and tag reader.
 */
#include "host/db/entities/AcDbPoint.h"

#include "host/db/filers/AcDbDxfAngle.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, "POINT")

AcDbPoint::AcDbPoint() = default;
AcDbPoint::AcDbPoint(const AcGePoint3d& position) : m_position(position) {}

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& position) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::setThickness(double thickness) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeThickness(thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Kept at unit length, so thickness alone sets the extrusion's length; a zero normal becomes
    // the z axis.
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::setEcsRotation(double rotation) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_ecsRotation = rotation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::getGeomExtents(AcDbExtents& extents) const {
    // The caller's extents stay untouched on this failure.
    if (!AcDbPlanar::isFinite(m_position)) return Acad::eInvalidExtents;
    AcDbExtents box(m_position, m_position);
    // A point at z 5 with thickness -2 and the z axis as normal spans z 3 to 5. The normal is made
    // unit again because dxfInFields stores it as the file gave it.
    if (thickness() != 0.0) box.expandBy(AcDbPlanar::unitNormal(normal()) * thickness());
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    // Taken from the old normal and thickness, before either is replaced below.
    AcGeVector3d extrusion = n * thickness();
    extrusion.transformBy(transform);
    m_position.transformBy(transform);
    n.transformBy(transform);
    n = AcDbPlanar::unitNormal(n);
    storeNormal(n);
    // Measures the transformed extrusion along the new normal, so scaling carries over: thickness
    // 2 under a uniform scale of 3 becomes 6.
    if (thickness() != 0.0) storeThickness(extrusion.dotProduct(n));
    return Acad::eOk;
}

bool AcDbPoint::subWorldDraw(AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    double t = thickness();
    AcGePoint3d points[2] = {m_position, m_position + AcDbPlanar::unitNormal(normal()) * t};
    // Without thickness both points coincide, so only the first is passed and a dot is drawn.
    g.polyline(t != 0.0 ? 2 : 1, points);
    return true;
}

template <class F>
void AcDbPoint::fileFields(F& f) {
    // Thickness and normal are reached through accessors, so they pass through locals: filled
    // before writing, and stored back after reading. The order of the calls below is the record
    // layout and must be the same for both directions.
    double t = thickness();
    AcGeVector3d n = normal();
    f.point(m_position);
    f.real(t);
    f.vector(n);
    f.real(m_ecsRotation);
    // Filed as well, so that a default value given explicitly in DXF is still written after a trip
    // through a drawing file.
    f.uint8(m_given);
    if constexpr (F::kReading) {
        storeThickness(t);
        storeNormal(n);
    }
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // The cast lets the const writer share the routine; the part that stores into the point is
    // compiled only for a reading filer.
    const_cast<AcDbPoint*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbPoint");
    filer->writePoint3d(10, m_position);
    if (thickness() != 0.0 || (m_given & kThicknessGiven)) filer->writeDouble(39, thickness());
    AcGeVector3d n = normal();
    // The default normal (0, 0, 1) is left out unless the file had given it.
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0 || (m_given & kNormalGiven))
        filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    // Held in radians but written in degrees; code 50 in dxfInFields converts back.
    if (m_ecsRotation != 0.0) filer->writeDouble(50, acdbDxfRadiansToDegrees(m_ecsRotation));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    return dxfInSections(filer, {{"AcDbPoint", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* p = static_cast<AcDbPoint*>(e);
                                      switch (tag.code) {
                                          case 10: p->m_position = tag.point; return true;
                                          case 39:
                                              p->storeThickness(tag.real);
                                              // Set whatever the value, so a thickness of 0 read
                                              // from a file is remembered as given.
                                              p->m_given |= kThicknessGiven;
                                              return true;
                                          case 210:
                                              p->storeNormal(tag.point.asVector());
                                              p->m_given |= kNormalGiven;
                                              return true;
                                          case 50: p->m_ecsRotation = acdbDxfDegreesToRadians(tag.real); return true;
                                          // Reports the tag as not taken by this handler.
                                          default: return false;
                                      }
                                  }}});
}
