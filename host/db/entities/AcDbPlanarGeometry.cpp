/*
 * Gives flat entities their shared plane arithmetic. unitNormal prepares a normal, axes derives
 * the plane's x and y directions from it, and toWorld and toOcs use both to carry points in
 * opposite directions. normalizeAngle is the base of sweep and of the range test in addArc. No
 * state is kept between calls.
 */
#include "host/db/entities/AcDbPlanarGeometry.h"

#include <algorithm>
#include <cmath>

#include "host/db/core/AcDbExtents.h"

namespace AcDbPlanar {

void axes(const AcGeVector3d& normal, AcGeVector3d& xAxis, AcGeVector3d& yAxis) {
    // A normal straight up gets the world axes exactly, whatever its length, with no matrix built.
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0) {
        xAxis = AcGeVector3d::kXAxis;
        yAxis = AcGeVector3d::kYAxis;
        return;
    }
    AcGeMatrix3d m = AcGeMatrix3d::planeToWorld(unitNormal(normal));
    // The columns of the matrix are the plane's axes in world coordinates, hence the fixed second
    // index.
    xAxis = AcGeVector3d(m.entry[0][0], m.entry[1][0], m.entry[2][0]);
    yAxis = AcGeVector3d(m.entry[0][1], m.entry[1][1], m.entry[2][1]);
}

AcGePoint3d toWorld(const AcGePoint3d& p, const AcGeVector3d& normal) {
    AcGeVector3d n = unitNormal(normal);
    if (n.x == 0.0 && n.y == 0.0 && n.z == 1.0) return p;
    AcGeVector3d x, y;
    axes(n, x, y);
    return AcGePoint3d::kOrigin + x * p.x + y * p.y + n * p.z;
}

AcGePoint3d toOcs(const AcGePoint3d& p, const AcGeVector3d& normal) {
    AcGeVector3d n = unitNormal(normal);
    if (n.x == 0.0 && n.y == 0.0 && n.z == 1.0) return p;
    AcGeVector3d x, y;
    axes(n, x, y);
    // The axes are perpendicular unit vectors, so dot products undo the sums in toWorld.
    AcGeVector3d v = p.asVector();
    return AcGePoint3d(v.dotProduct(x), v.dotProduct(y), v.dotProduct(n));
}

AcGeVector3d unitNormal(const AcGeVector3d& normal) {
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0) return normal;
    if (!isFinite(normal) || normal.isZeroLength()) return AcGeVector3d::kZAxis;
    return normal.normal();
}

double normalizeAngle(double angle) {
    if (angle >= 0.0 && angle < kTwoPi) return angle;
    if (!std::isfinite(angle)) return 0.0;
    double a = std::fmod(angle, kTwoPi);
    if (a < 0.0) a += kTwoPi;
    // A tiny negative angle plus a full turn can round to exactly 2 pi, which lies outside the
    // range, so it becomes 0.
    return a >= kTwoPi ? 0.0 : a;
}

double sweep(double startAngle, double endAngle) {
    // From 270 to 90 degrees the difference is -180, and adding a full turn gives a sweep of 180.
    double s = normalizeAngle(endAngle) - normalizeAngle(startAngle);
    if (s <= 0.0) s += kTwoPi;
    return s;
}

void addArc(AcDbExtents& extents, const AcGePoint3d& c, const AcGeVector3d& x, const AcGeVector3d& y,
            double start, double sweepAngle) {
    auto at = [&](double t) { return c + x * std::cos(t) + y * std::sin(t); };
    extents.addPoint(at(start));
    extents.addPoint(at(start + sweepAngle));
    for (int axis = 0; axis < 3; ++axis) {
        // Each coordinate x cos t + y sin t peaks at atan2(y, x) and is lowest half a turn later.
        double base = std::atan2(y[axis], x[axis]);
        for (double t : {base, base + kPi}) {
            // Measured from start, so arcs across angle 0 work: with start 270 and sweep 180
            // degrees, the turning point at 0 has offset 90 and is added.
            double offset = normalizeAngle(t - start);
            if (offset <= sweepAngle) extents.addPoint(at(start + offset));
        }
    }
}

bool isUniform(const AcGeMatrix3d& m, double& scale) {
    AcGeVector3d c[3];
    for (int i = 0; i < 3; ++i) c[i] = AcGeVector3d(m.entry[0][i], m.entry[1][i], m.entry[2][i]);
    double l0 = c[0].length(), l1 = c[1].length(), l2 = c[2].length();
    scale = l0;
    if (!(l0 > 0.0) || !std::isfinite(l0)) return false;
    const double tol = 1e-9 * l0;
    if (std::fabs(l1 - l0) > tol || std::fabs(l2 - l0) > tol) return false;
    // Dot products grow with the square of the scale, so the tolerance is multiplied by the length
    // once more. Mirrors pass too, with a positive scale.
    return std::fabs(c[0].dotProduct(c[1])) <= tol * l0 && std::fabs(c[0].dotProduct(c[2])) <= tol * l0 &&
           std::fabs(c[1].dotProduct(c[2])) <= tol * l0;
}

AcGeVector3d transformedNormal(const AcGeMatrix3d& m, const AcGeVector3d& normal) {
    // Normals go with the inverse transpose: the cross product of the
    // transformed plane axes, turned back by a mirror, so that mirrored
    // drawings keep their normals (and reverse their curves instead).
    AcGeVector3d x, y;
    axes(normal, x, y);
    x.transformBy(m);
    y.transformBy(m);
    AcGeVector3d n = x.crossProduct(y);
    // Mirroring x with normal (0, 0, 1) gives the cross product (0, 0, -1), and the negative
    // determinant turns it back to (0, 0, 1).
    if (m.det() < 0.0) n = -n;
    return unitNormal(n);
}

bool isFinite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool isFinite(const AcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace AcDbPlanar
