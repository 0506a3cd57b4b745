#include "host/db/entities/AcDbXline.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbXline, AcDbCurve, "XLINE")

AcDbXline::AcDbXline() = default;
AcDbXline::AcDbXline(const AcGePoint3d& basePoint, const AcGeVector3d& direction)
    : m_basePoint(basePoint), m_direction(direction.isZeroLength() ? AcGeVector3d::kXAxis : direction.normal()) {}

Acad::ErrorStatus AcDbXline::setBasePoint(const AcGePoint3d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_basePoint = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXline::setUnitDir(const AcGeVector3d& direction) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    m_direction = direction.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXline::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbXline::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGeVector3d d = m_direction;
    d.transformBy(transform);
    if (d.isZeroLength()) return Acad::eNotApplicable;
    m_basePoint.transformBy(transform);
    m_direction = d.normal();
    return Acad::eOk;
}

bool AcDbXline::subWorldDraw(AcGiWorldDraw* wd) {
    wd->geometry().xline(m_basePoint, m_basePoint + m_direction);
    return true;
}

Acad::ErrorStatus AcDbXline::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint3d(m_basePoint);
    filer->writeVector3d(m_direction);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXline::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint3d(&m_basePoint);
    filer->readVector3d(&m_direction);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXline::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbXline");
    filer->writePoint3d(10, m_basePoint);
    filer->writePoint3d(11, AcGePoint3d(m_direction.x, m_direction.y, m_direction.z));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXline::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    return dxfInSections(filer, {{"AcDbXline", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* r = static_cast<AcDbXline*>(e);
                                      if (tag.code == 10) r->m_basePoint = tag.point;
                                      else if (tag.code == 11) r->m_direction = tag.point.asVector();
                                      else return false;
                                      return true;
                                  }}});
}
