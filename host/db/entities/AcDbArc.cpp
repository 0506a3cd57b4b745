/*
 * Adds a start and an end angle to a circle and derives everything else from them. Angles are
 * measured from the plane axes that AcDbPlanar::axes builds from the normal, so pointAt, extents,
 * drawing and transforms must all use those same axes to agree. The angles are stored in radians
 * as given and only converted to degrees for DXF. Reading and writing DXF reuse the circle's
 * section and add one for the arc.
 */
#include "host/db/entities/AcDbArc.h"

#include <cmath>

#include "host/db/filers/AcDbDxfAngle.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbArc, AcDbCircle, "ARC")

AcDbArc::AcDbArc() = default;
AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : AcDbCircle(center, normal, radius), m_startAngle(startAngle), m_endAngle(endAngle) {}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Stored without normalising, and the end angle is not adjusted; the sweep is worked out from
    // both angles when needed.
    m_startAngle = angle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_endAngle = angle;
    return Acad::eOk;
}

AcGePoint3d AcDbArc::pointAt(double angle) const {
    AcGeVector3d x, y;
    AcDbPlanar::axes(normal(), x, y);
    // With radius 2, angle 0 gives center + 2x and a quarter turn gives center + 2y.
    return center() + x * (radius() * std::cos(angle)) + y * (radius() * std::sin(angle));
}

Acad::ErrorStatus AcDbArc::getStartPoint(AcGePoint3d& point) const {
    point = pointAt(m_startAngle);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndPoint(AcGePoint3d& point) const {
    point = pointAt(m_endAngle);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getGeomExtents(AcDbExtents& extents) const {
    // A single non-finite value would spread through the whole box, so the arc is refused before
    // any arithmetic and the caller's extents stay as they were.
    if (!AcDbPlanar::isFinite(center()) || !std::isfinite(radius()) || radius() < 0.0 ||
        !std::isfinite(m_startAngle) || !std::isfinite(m_endAngle))
        return Acad::eInvalidExtents;
    AcGeVector3d x, y;
    AcDbPlanar::axes(normal(), x, y);
    AcDbExtents box;
    // The axes are scaled by the radius, so the arc is traced as center + cos·x + sin·y over the
    // sweep. Only the part covered by the arc counts, not the full circle.
    AcDbPlanar::addArc(box, center(), x * radius(), y * radius(), m_startAngle,
                       AcDbPlanar::sweep(m_startAngle, m_endAngle));
    // Thickness extrudes the arc along its normal, and the box is widened to take in the far side.
    // A negative thickness extends it the other way.
    if (thickness() != 0.0) box.expandBy(AcDbPlanar::unitNormal(normal()) * thickness());
    extents = box;
    return Acad::eOk;
}

// The ends are moved with the arc and its angles measured again in the new
// plane; a mirror reverses the arc, so its ends swap.
Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Both ends must be taken before transformCircle changes the center, normal and radius that
    // pointAt uses.
    AcGePoint3d start = pointAt(m_startAngle), end = pointAt(m_endAngle);
    // If the circle part can't take the transform, the angles are left alone.
    if (!transformCircle(transform)) return Acad::eNotApplicable;
    start.transformBy(transform);
    end.transformBy(transform);
    // Take an arc from 0 to 90 degrees about the origin, mirrored in the Y axis with the plane
    // axes unchanged: its ends land at 180 and 90. Unswapped, that would run 270 degrees
    // counterclockwise; swapped, it runs from 90 to 180 as it should.
    if (transform.det() < 0.0) std::swap(start, end);
    AcGeVector3d x, y;
    AcDbPlanar::axes(normal(), x, y);
    auto angleOf = [&](const AcGePoint3d& p) {
        AcGeVector3d v = p - center();
        // atan2 returns values from -π to π, and normalizeAngle brings them into the range used
        // for stored angles. The radius cancels out, so the vector needs no scaling.
        return AcDbPlanar::normalizeAngle(std::atan2(v.dotProduct(y), v.dotProduct(x)));
    };
    m_startAngle = angleOf(start);
    m_endAngle = angleOf(end);
    return Acad::eOk;
}

bool AcDbArc::subWorldDraw(AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    AcGeVector3d n = AcDbPlanar::unitNormal(normal()), x, y;
    AcDbPlanar::axes(n, x, y);
    AcGeVector3d startVector = m_startAngle == 0.0 ? x : x * std::cos(m_startAngle) + y * std::sin(m_startAngle);
    double sweep = AcDbPlanar::sweep(m_startAngle, m_endAngle);
    g.circularArc(center(), radius(), n, startVector, sweep);
    double t = thickness();
    // With thickness, the outline of the extruded wall is drawn too: a second arc at the far side
    // and a straight line joining the two at each end. A non-finite sweep gets no wall.
    if (t != 0.0 && std::isfinite(sweep)) {
        AcGeVector3d up = n * t;
        g.circularArc(center() + up, radius(), n, startVector, sweep);
        AcGePoint3d s = pointAt(m_startAngle), e = pointAt(m_endAngle);
        AcGePoint3d a[2] = {s, s + up}, b[2] = {e, e + up};
        g.polyline(2, a);
        g.polyline(2, b);
    }
    return true;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCircle::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The angles go out in radians, after the circle's fields; the reader depends on this order.
    filer->writeDouble(m_startAngle);
    filer->writeDouble(m_endAngle);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbCircle::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readDouble(&m_startAngle);
    filer->readDouble(&m_endAngle);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
    // Starts from the curve's fields, not the circle's, and writes the circle section itself, so
    // the kept tags come after the arc's section.
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    dxfOutCircleSection(filer);
    filer->writeSubclassMarker("AcDbArc");
    filer->writeDouble(50, acdbDxfRadiansToDegrees(m_startAngle));
    filer->writeDouble(51, acdbDxfRadiansToDegrees(m_endAngle));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Each section has its own reader, so tags 50 and 51 count as angles only inside the arc's
    // section.
    es = dxfInSections(filer, {{"AcDbCircle", dxfInCircleField},
                               {"AcDbArc", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                    auto* arc = static_cast<AcDbArc*>(e);
                                    if (tag.code == 50) arc->m_startAngle = acdbDxfDegreesToRadians(tag.real);
                                    else if (tag.code == 51) arc->m_endAngle = acdbDxfDegreesToRadians(tag.real);
                                    else return false;
                                    return true;
                                }}});
    // Runs after all tags are in, even when reading failed, to finish the circle part; the error
    // is still returned.
    dxfInCircleDone();
    return es;
}
