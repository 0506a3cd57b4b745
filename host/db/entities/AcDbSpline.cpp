/*
 * Holds a curve as NURBS control data, as fit points or as both, and draws, transforms and files
 * it. setNurbsData and setFitData each replace one form and clear the other, but a file may fill
 * both or give lists that do not match. Whatever needs the actual curve (drawing, start point, end
 * point) therefore asks drawnCurve, which prefers the control data when the evaluator accepts it
 * and otherwise interpolates the fit points. DWG goes through one field list for both directions,
 * while DXF collects its lists group by group.
 */
#include "host/db/entities/AcDbSpline.h"

#include <cmath>

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiSplineEvaluator.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSpline, AcDbCurve, "SPLINE")

namespace {
// The limit fileFields passes with each list count, ahead of the allocation made from that count:
// 16,777,216 entries.
constexpr std::uint32_t kMaxPoints = 1u << 24;
}

AcDbSpline::AcDbSpline() = default;

Acad::ErrorStatus AcDbSpline::getControlPointAt(int i, AcGePoint3d& point) const {
    // A bad index leaves the caller's point untouched.
    if (i < 0 || i >= numControlPoints()) return Acad::eInvalidIndex;
    point = m_controlPoints[static_cast<std::size_t>(i)];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int i, AcGePoint3d& point) const {
    if (i < 0 || i >= numFitPoints()) return Acad::eInvalidIndex;
    point = m_fitPoints[static_cast<std::size_t>(i)];
    return Acad::eOk;
}

bool AcDbSpline::startTangent(AcGeVector3d& tangent) const {
    // The stored vector is copied out even when none was given, so the caller must go by the
    // return value.
    tangent = m_startTangent;
    return m_hasStartTangent;
}

bool AcDbSpline::endTangent(AcGeVector3d& tangent) const {
    tangent = m_endTangent;
    return m_hasEndTangent;
}

// Checks the whole input before it changes a member, so a refused call leaves the old curve
// intact. The evaluator judges the degree, knots and control points together: a cubic with 4
// control points needs 4 + 3 + 1 = 8 knots.
Acad::ErrorStatus AcDbSpline::setNurbsData(int degree, bool closed, bool periodic,
                                           const std::vector<AcGePoint3d>& controlPoints,
                                           const std::vector<double>& knots, const std::vector<double>& weights) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGiSplineEvaluator check;
    // The evaluator gets the weights as a bare pointer without a length, so their number has to be
    // checked here first.
    if (!weights.empty() && weights.size() != controlPoints.size()) return Acad::eInvalidInput;
    if (!check.set(degree, knots.data(), static_cast<std::uint32_t>(knots.size()), controlPoints.data(),
                   static_cast<std::uint32_t>(controlPoints.size()), weights.empty() ? nullptr : weights.data()))
        return Acad::eInvalidInput;
    m_degree = static_cast<Adesk::Int16>(degree);
    m_controlPoints = controlPoints;
    m_knots = knots;
    m_weights = weights;
    // The old fit points describe a different curve and would otherwise be filed beside the new
    // control data.
    m_fitPoints.clear();
    // The flags are rebuilt from the arguments, and kPlanar alone is carried over. A closed cubic
    // with weights on a planar spline gives 8 + 1 + 4 = 13.
    m_flags = Adesk::Int16((m_flags & kPlanar) | (closed ? kClosed : 0) | (periodic ? kPeriodic : 0) |
                           (weights.empty() ? 0 : kRational) | (degree == 1 ? kLinear : 0));
    return Acad::eOk;
}

// Makes the spline one that is known by its fit points; the control data is worked out afresh by
// drawnCurve each time it is needed and is not stored.
Acad::ErrorStatus AcDbSpline::setFitData(const std::vector<AcGePoint3d>& fitPoints, int degree) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (fitPoints.size() < 2 || degree < 1) return Acad::eInvalidInput;
    m_fitPoints = fitPoints;
    m_degree = static_cast<Adesk::Int16>(degree);
    // The control data must go, because drawnCurve would prefer it to the new fit points.
    m_controlPoints.clear();
    m_knots.clear();
    m_weights.clear();
    // Periodic, rational and linear described the control data just dropped; planar and closed
    // still hold for the points.
    m_flags = Adesk::Int16(m_flags & (kPlanar | kClosed));
    return Acad::eOk;
}

// Returns false when neither form gives a curve. The weights are filled in just for a weighted
// curve, so callers pass an empty vector and take empty to mean unweighted.
bool AcDbSpline::drawnCurve(std::vector<double>& knots, std::vector<AcGePoint3d>& controlPoints,
                            std::vector<double>& weights, int& degree) const {
    AcGiSplineEvaluator check;
    // Weights that do not match the control points in number are left out, as the evaluator would
    // pair them by index; the curve is then drawn unweighted.
    const bool weighted = !m_weights.empty() && m_weights.size() == m_controlPoints.size();
    if (check.set(m_degree, m_knots.data(), static_cast<std::uint32_t>(m_knots.size()), m_controlPoints.data(),
                  static_cast<std::uint32_t>(m_controlPoints.size()), weighted ? m_weights.data() : nullptr)) {
        knots = m_knots;
        controlPoints = m_controlPoints;
        if (weighted) weights = m_weights;
        degree = m_degree;
        return true;
    }
    // Only fit points (or control data that does not hold together): the curve through the fit points.
    std::vector<AcGePoint3d> fit = m_fitPoints;
    // A closed spline has to come back to its start, so the first point is repeated unless the
    // list already ends on it. Points A, B, C become A, B, C, A.
    if (isClosed() && fit.size() > 2 && fit.front().distanceTo(fit.back()) > 0.0) fit.push_back(fit.front());
    // A file can give a degree of zero or less; cubic is used then.
    degree = m_degree > 0 ? m_degree : 3;
    if (!AcGiSplineEvaluator::interpolate(fit.data(), static_cast<std::uint32_t>(fit.size()), degree, knots,
                                          controlPoints))
        return false;
    // A curve of degree p needs at least p + 1 control points, so three of them bring a degree of
    // 3 down to 2.
    degree = std::min<int>(degree, static_cast<int>(controlPoints.size()) - 1);
    return true;
}

Acad::ErrorStatus AcDbSpline::getStartPoint(AcGePoint3d& point) const {
    std::vector<double> knots, weights;
    std::vector<AcGePoint3d> control;
    int degree = 0;
    // Without a drawable curve there is no start point, and the caller's point stays as it was.
    if (!drawnCurve(knots, control, weights, degree)) return Acad::eNotApplicable;
    AcGiSplineEvaluator e;
    e.set(degree, knots.data(), static_cast<std::uint32_t>(knots.size()), control.data(),
          static_cast<std::uint32_t>(control.size()), weights.empty() ? nullptr : weights.data());
    // The parameter comes from the evaluator because the knots need not begin at 0.
    point = e.evaluate(e.startParam());
    return Acad::eOk;
}

// Works as getStartPoint does, with the evaluator's last parameter.
Acad::ErrorStatus AcDbSpline::getEndPoint(AcGePoint3d& point) const {
    std::vector<double> knots, weights;
    std::vector<AcGePoint3d> control;
    int degree = 0;
    if (!drawnCurve(knots, control, weights, degree)) return Acad::eNotApplicable;
    AcGiSplineEvaluator e;
    e.set(degree, knots.data(), static_cast<std::uint32_t>(knots.size()), control.data(),
          static_cast<std::uint32_t>(control.size()), weights.empty() ? nullptr : weights.data());
    point = e.evaluate(e.endParam());
    return Acad::eOk;
}

// NURBS curves move with their control points under any affine transform.
Acad::ErrorStatus AcDbSpline::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    for (AcGePoint3d& p : m_controlPoints) p.transformBy(transform);
    for (AcGePoint3d& p : m_fitPoints) p.transformBy(transform);
    // Tangents are directions, so they take the rotation and scale of the transform but not its
    // translation.
    m_startTangent.transformBy(transform);
    m_endTangent.transformBy(transform);
    // A spline that is not planar and still has the default normal keeps it; turning it would make
    // dxfOutFields write a normal that means nothing.
    if (isPlanar() || !storedNormal().isEqualTo(AcGeVector3d::kZAxis))
        storeNormal(AcDbPlanar::transformedNormal(transform, storedNormal()));
    return Acad::eOk;
}

bool AcDbSpline::subWorldDraw(AcGiWorldDraw* wd) {
    std::vector<double> knots, weights;
    std::vector<AcGePoint3d> control;
    int degree = 0;
    // Having nothing to draw is not a failure, so the answer is the same as after drawing.
    if (!drawnCurve(knots, control, weights, degree)) return true;
    wd->geometry().nurbs(degree, knots.data(), static_cast<std::uint32_t>(knots.size()), control.data(),
                         static_cast<std::uint32_t>(control.size()), weights.empty() ? nullptr : weights.data());
    return true;
}

// One field list serves reading and writing, which keeps the two in step. The order is the file
// format: a field moved or inserted here makes existing data read wrongly.
template <class F>
void AcDbSpline::fileFields(F& f) {
    // The base class holds the normal, so it travels through a local and is stored at the end when
    // reading.
    AcGeVector3d n = normal();
    f.int16(m_flags);
    f.int16(m_degree);
    f.real(m_knotTolerance);
    f.real(m_controlTolerance);
    f.real(m_fitTolerance);
    f.vector(n);
    f.boolean(m_hasStartTangent);
    f.vector(m_startTangent);
    f.boolean(m_hasEndTangent);
    f.vector(m_endTangent);
    std::uint32_t count = static_cast<std::uint32_t>(m_knots.size());
    // When the count is refused the remaining fields are skipped; the callers report the filer's
    // status.
    if (!f.count(count, kMaxPoints)) return;
    // When reading, the list is first sized to the count so that the loop below has elements to
    // read into; when writing it already has them.
    if constexpr (F::kReading) m_knots.assign(count, 0.0);
    for (double& k : m_knots) f.real(k);
    count = static_cast<std::uint32_t>(m_controlPoints.size());
    if (!f.count(count, kMaxPoints)) return;
    if constexpr (F::kReading) m_controlPoints.assign(count, AcGePoint3d());
    for (AcGePoint3d& p : m_controlPoints) f.point(p);
    count = static_cast<std::uint32_t>(m_weights.size());
    if (!f.count(count, kMaxPoints)) return;
    if constexpr (F::kReading) m_weights.assign(count, 1.0);
    for (double& w : m_weights) f.real(w);
    count = static_cast<std::uint32_t>(m_fitPoints.size());
    if (!f.count(count, kMaxPoints)) return;
    if constexpr (F::kReading) m_fitPoints.assign(count, AcGePoint3d());
    for (AcGePoint3d& p : m_fitPoints) f.point(p);
    if constexpr (F::kReading) storeNormal(n);
}

Acad::ErrorStatus AcDbSpline::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // The shared template takes the members by reference and so needs a non-const object; its
    // assigning branches are compiled for reading alone.
    const_cast<AcDbSpline*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSpline::dwgInFields(AcDbDwgFiler* filer) {
    // The base class fields come first in the data, so they have to be read first.
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSpline::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbSpline");
    AcGeVector3d n = normal();
    // Readers take (0, 0, 1) when group 210 is absent, so it is written for a planar spline or a
    // different normal.
    if (isPlanar() || n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    filer->writeInt16(70, m_flags);
    filer->writeInt16(71, m_degree);
    filer->writeInt16(72, static_cast<int>(m_knots.size()));
    filer->writeInt16(73, static_cast<int>(m_controlPoints.size()));
    filer->writeInt16(74, static_cast<int>(m_fitPoints.size()));
    // A tolerance is written when the file it came from gave one; the defaults stay out of the
    // output.
    if (m_hasKnotTolerance) filer->writeDouble(42, m_knotTolerance);
    if (m_hasControlTolerance) filer->writeDouble(43, m_controlTolerance);
    if (m_hasFitTolerance) filer->writeDouble(44, m_fitTolerance);
    auto vectorAsPoint = [](const AcGeVector3d& v) { return AcGePoint3d(v.x, v.y, v.z); };
    if (m_hasStartTangent) filer->writePoint3d(12, vectorAsPoint(m_startTangent));
    if (m_hasEndTangent) filer->writePoint3d(13, vectorAsPoint(m_endTangent));
    for (double k : m_knots) filer->writeDouble(40, k);
    for (double w : m_weights) filer->writeDouble(41, w);
    for (const AcGePoint3d& p : m_controlPoints) filer->writePoint3d(10, p);
    for (const AcGePoint3d& p : m_fitPoints) filer->writePoint3d(11, p);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The handler below appends to these lists, so whatever the entity held before must be cleared
    // or the new points would follow the old.
    m_knots.clear();
    m_controlPoints.clear();
    m_weights.clear();
    m_fitPoints.clear();
    // Returns true for a group it has used up and false for one it does not know.
    es = dxfInSections(filer, {{"AcDbSpline", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                    auto* s = static_cast<AcDbSpline*>(e);
                                    switch (tag.code) {
                                        case 210: s->storeNormal(tag.point.asVector()); return true;
                                        case 70: s->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
                                        case 71: s->m_degree = static_cast<Adesk::Int16>(tag.integer); return true;
                                        case 72: case 73: case 74: return true;  // counts: the lists tell
                                        case 42: s->m_knotTolerance = tag.real; s->m_hasKnotTolerance = true; return true;
                                        case 43: s->m_controlTolerance = tag.real; s->m_hasControlTolerance = true; return true;
                                        case 44: s->m_fitTolerance = tag.real; s->m_hasFitTolerance = true; return true;
                                        case 12: s->m_startTangent = tag.point.asVector(); s->m_hasStartTangent = true; return true;
                                        case 13: s->m_endTangent = tag.point.asVector(); s->m_hasEndTangent = true; return true;
                                        case 40: s->m_knots.push_back(tag.real); return true;
                                        case 41: s->m_weights.push_back(tag.real); return true;
                                        case 10: s->m_controlPoints.push_back(tag.point); return true;
                                        case 11: s->m_fitPoints.push_back(tag.point); return true;
                                        default: return false;
                                    }
                                }}});
    // The weights are kept as read; drawnCurve ignores them while the numbers differ, so the
    // spline is drawn unweighted.
    if (!m_weights.empty() && m_weights.size() != m_controlPoints.size()) filer->warn("spline weights do not match its control points");
    return es;
}
