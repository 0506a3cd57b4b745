/*
 * Holds a base point and a direction, and files, moves and edits them for entities that run on
 * without end. Setters and transforms ask checkWrite first and change nothing when it refuses.
 * Both file formats let AcDbCurve file its part first, then add the point and the direction in
 * that order. The derived class supplies the marker that opens the DXF section and is matched
 * again on reading.
 */
#include "host/db/entities/AcDbInfiniteLine.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"

// A constructor can't return an error, so a zero direction becomes the X axis here, where
// setUnitDir refuses it.
AcDbInfiniteLine::AcDbInfiniteLine(const AcGePoint3d& basePoint, const AcGeVector3d& direction)
    : m_basePoint(basePoint), m_direction(direction.isZeroLength() ? AcGeVector3d::kXAxis : direction.normal()) {}

Acad::ErrorStatus AcDbInfiniteLine::setBasePoint(const AcGePoint3d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_basePoint = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbInfiniteLine::setUnitDir(const AcGeVector3d& direction) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    m_direction = direction.normal();
    return Acad::eOk;
}

// The argument is left as it was, so callers must look at the status before using it.
Acad::ErrorStatus AcDbInfiniteLine::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbInfiniteLine::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGeVector3d d = m_direction;
    d.transformBy(transform);
    // Tested before either member changes, so a transform that flattens the direction to nothing
    // leaves the whole entity as it was.
    if (d.isZeroLength()) return Acad::eNotApplicable;
    m_basePoint.transformBy(transform);
    // A scale changes no length here: (1,0,0) scaled by 2 gives (2,0,0), which is stored as
    // (1,0,0) again.
    m_direction = d.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbInfiniteLine::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint3d(m_basePoint);
    filer->writeVector3d(m_direction);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbInfiniteLine::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Same order as dwgOutFields; the values carry no codes to tell them apart.
    filer->readPoint3d(&m_basePoint);
    filer->readVector3d(&m_direction);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbInfiniteLine::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker(marker());
    filer->writePoint3d(10, m_basePoint);
    filer->writePoint3d(11, AcGePoint3d(m_direction.x, m_direction.y, m_direction.z));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbInfiniteLine::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    return dxfInSections(filer, {{marker(), [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* r = static_cast<AcDbInfiniteLine*>(e);
                                      if (tag.code == 10) r->m_basePoint = tag.point;
                                      else if (tag.code == 11) r->m_direction = tag.point.asVector();
                                      else return false;
                                      return true;
                                  }}});
}
