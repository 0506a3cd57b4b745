/*
 * Describes an ellipse or elliptical arc by centre, major axis, radius ratio and a pair of
 * parameters, and derives the rest from these. The minor axis is computed on demand, and sweep()
 * decides how far the curve runs; end point, extents, drawing and mirroring all rely on it, so
 * they agree on what counts as a whole ellipse. Parameters are not angles: startAngle() and
 * endAngle() convert them. The DWG and DXF methods file the same six values, each in its own
 * order.
 */
#include "host/db/entities/AcDbEllipse.h"

#include <cmath>

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, "ELLIPSE")

AcDbEllipse::AcDbEllipse() = default;
AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startParam, double endParam)
    : m_center(center), m_majorAxis(majorAxis), m_radiusRatio(radiusRatio), m_startParam(startParam),
      m_endParam(endParam) {
    storeNormal(AcDbPlanar::unitNormal(normal));
}

Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d& center) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_center = center;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setRadiusRatio(double ratio) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // A ratio above 1 would make the minor axis the longer one. The negated form refuses NaN as
    // well.
    if (!(ratio > 0.0 && ratio <= 1.0)) return Acad::eInvalidInput;
    m_radiusRatio = ratio;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                                   double radiusRatio, double startParam, double endParam) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGeVector3d n = AcDbPlanar::unitNormal(normal);
    // The dot product of two unit vectors is the cosine between them, so 1e-9 lets the axis lean
    // out of the plane by about a billionth of a radian. The zero test comes first because a zero
    // vector has no direction to normalise.
    if (majorAxis.isZeroLength() || std::fabs(majorAxis.normal().dotProduct(n)) > 1e-9) return Acad::eInvalidInput;
    if (!(radiusRatio > 0.0 && radiusRatio <= 1.0)) return Acad::eInvalidInput;
    // Storing starts only after the checks, so a refused call leaves the old ellipse whole.
    m_center = center;
    m_majorAxis = majorAxis;
    m_radiusRatio = radiusRatio;
    m_startParam = startParam;
    m_endParam = endParam;
    storeNormal(n);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setStartParam(double param) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_startParam = param;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setEndParam(double param) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_endParam = param;
    return Acad::eOk;
}

AcGeVector3d AcDbEllipse::minorAxis() const {
    // Normal cross major axis points a quarter turn counterclockwise. With normal (0,0,1), major
    // axis (4,0,0) and ratio 0.5 the result is (0,4,0) * 0.5 = (0,2,0).
    return AcDbPlanar::unitNormal(normal()).crossProduct(m_majorAxis) * m_radiusRatio;
}

double AcDbEllipse::startAngle() const {
    // The point at parameter t lies at (cos t, ratio * sin t) in units of the major axis. For t =
    // pi/4 and ratio 0.5 the angle is atan2(0.354, 0.707), about 0.464 or 26.6 degrees, not 45.
    return AcDbPlanar::normalizeAngle(std::atan2(m_radiusRatio * std::sin(m_startParam), std::cos(m_startParam)));
}

double AcDbEllipse::endAngle() const {
    return AcDbPlanar::normalizeAngle(std::atan2(m_radiusRatio * std::sin(m_endParam), std::cos(m_endParam)));
}

// From start to end parameter, counterclockwise; a difference of a full turn (or none) is the whole ellipse.
double AcDbEllipse::sweep() const {
    double s = m_endParam - m_startParam;
    // Start 0 and end 2 pi differ by a full turn, which would otherwise look like no arc at all.
    // The tolerance absorbs rounding in stored parameters; the equal case is tested exactly.
    if (std::fabs(std::fabs(s) - AcDbPlanar::kTwoPi) < 1e-12 || s == 0.0) return AcDbPlanar::kTwoPi;
    return AcDbPlanar::sweep(m_startParam, m_endParam);
}

bool AcDbEllipse::isClosed() const { return sweep() >= AcDbPlanar::kTwoPi; }

AcGePoint3d AcDbEllipse::pointAtParam(double t) const {
    return m_center + m_majorAxis * std::cos(t) + minorAxis() * std::sin(t);
}

Acad::ErrorStatus AcDbEllipse::getStartPoint(AcGePoint3d& point) const {
    point = pointAtParam(m_startParam);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getEndPoint(AcGePoint3d& point) const {
    // Measured from the start so that a whole ellipse ends where it began, whatever end parameter
    // is stored.
    point = pointAtParam(m_startParam + sweep());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getGeomExtents(AcDbExtents& extents) const {
    if (!AcDbPlanar::isFinite(m_center) || !AcDbPlanar::isFinite(m_majorAxis) || !std::isfinite(m_radiusRatio) ||
        !std::isfinite(m_startParam) || !std::isfinite(m_endParam))
        return Acad::eInvalidExtents;
    AcDbExtents box;
    AcDbPlanar::addArc(box, m_center, m_majorAxis, minorAxis(), m_startParam, sweep());
    extents = box;
    return Acad::eOk;
}

// A mirror keeps the normal, so the parameters run the other way.
Acad::ErrorStatus AcDbEllipse::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The scale is asked for but not used: the major axis carries the size and grows with the
    // transform, while the ratio stays the same under a uniform one.
    double scale = 1.0;
    if (!AcDbPlanar::isUniform(transform, scale)) return Acad::eNotApplicable;
    AcGeVector3d n = AcDbPlanar::transformedNormal(transform, normal());
    m_center.transformBy(transform);
    m_majorAxis.transformBy(transform);
    storeNormal(n);
    if (transform.det() < 0.0) {
        // Parameter t becomes -t, so the old end is the new start. An arc from 1 to 2 starts at
        // -2, normalised, and ends 1 further on; the length of the sweep is kept.
        double start = m_startParam, end = m_startParam + sweep();
        m_startParam = AcDbPlanar::normalizeAngle(-end);
        m_endParam = m_startParam + (end - start);
    }
    return Acad::eOk;
}

bool AcDbEllipse::subWorldDraw(AcGiWorldDraw* wd) {
    // Without a positive ratio there is no minor axis to draw with; the entity still counts as
    // drawn.
    if (!(m_radiusRatio > 0.0)) return true;
    wd->geometry().ellipticalArc(m_center, m_majorAxis, minorAxis(), m_startParam, m_startParam + sweep());
    return true;
}

template <class F>
void AcDbEllipse::fileFields(F& f) {
    AcGeVector3d n = normal();
    // This order is the DWG layout, for writing and reading alike. The normal goes through a local
    // because the base class stores it.
    f.point(m_center);
    f.vector(m_majorAxis);
    f.vector(n);
    f.real(m_radiusRatio);
    f.real(m_startParam);
    f.real(m_endParam);
    if constexpr (F::kReading) storeNormal(n);
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    const_cast<AcDbEllipse*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbEllipse");
    // Unlike a circle's, this centre is written in world coordinates, so reading needs no
    // conversion step. The normal is written even when it is +Z.
    filer->writePoint3d(10, m_center);
    filer->writePoint3d(11, AcGePoint3d(m_majorAxis.x, m_majorAxis.y, m_majorAxis.z));
    AcGeVector3d n = normal();
    filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    filer->writeDouble(40, m_radiusRatio);
    filer->writeDouble(41, m_startParam);
    filer->writeDouble(42, m_endParam);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Tags are stored as they come, in whatever order the file has them; no value depends on
    // another being read first.
    return dxfInSections(filer, {{"AcDbEllipse", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* el = static_cast<AcDbEllipse*>(e);
                                      switch (tag.code) {
                                          case 10: el->m_center = tag.point; return true;
                                          case 11: el->m_majorAxis = tag.point.asVector(); return true;
                                          case 210: el->storeNormal(tag.point.asVector()); return true;
                                          case 40: el->m_radiusRatio = tag.real; return true;
                                          case 41: el->m_startParam = tag.real; return true;
                                          case 42: el->m_endParam = tag.real; return true;
                                          default: return false;
                                      }
                                  }}});
}
