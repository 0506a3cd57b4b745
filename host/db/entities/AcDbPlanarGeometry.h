#pragma once
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"

class AcDbExtents;

// The plane geometry planar entities share: their object coordinate system
// (the arbitrary axis rule of drawing files), angles and arc extents.
namespace AcDbPlanar {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// The x and y axes of a normal's object coordinate system.
void axes(const AcGeVector3d& normal, AcGeVector3d& xAxis, AcGeVector3d& yAxis);
AcGePoint3d toWorld(const AcGePoint3d& ocsPoint, const AcGeVector3d& normal);
AcGePoint3d toOcs(const AcGePoint3d& worldPoint, const AcGeVector3d& normal);
// A unit normal; the z axis for a zero or non-finite one.
AcGeVector3d unitNormal(const AcGeVector3d& normal);
// The angle in [0, 2 pi).
double normalizeAngle(double angle);
// The counterclockwise sweep from start to end, in (0, 2 pi]; equal angles sweep a full turn.
double sweep(double startAngle, double endAngle);
// Adds center + cos(t) x + sin(t) y for t from start over sweep: end points and turning points.
void addArc(AcDbExtents& extents, const AcGePoint3d& center, const AcGeVector3d& x, const AcGeVector3d& y,
            double start, double sweep);
// True when the transform scales every direction alike; scale is that factor.
bool isUniform(const AcGeMatrix3d& transform, double& scale);
// The normal of a transformed plane; a mirror keeps the normal's side, so
// the curves in the plane turn the other way (callers swap their ends).
AcGeVector3d transformedNormal(const AcGeMatrix3d& transform, const AcGeVector3d& normal);
bool isFinite(const AcGePoint3d& p);
bool isFinite(const AcGeVector3d& v);
}  // namespace AcDbPlanar
