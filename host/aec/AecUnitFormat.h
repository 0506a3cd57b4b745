#pragma once
#include "host/aec/AecRmCString.h"

class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class AcGeVector3d;

namespace Aec {
// Linear units, numbered as the drawing's LUNITS; kLinearCurrent (-1) stands
// for the drawing's own setting and is resolved by the caller.
enum LinearUnit {
    kLinearCurrent = -1,
    kLinearScientific = 1,
    kLinearDecimal = 2,
    kLinearEngineering = 3,
    kLinearArchitectural = 4,
    kLinearFractional = 5,
};
// Angular units, numbered as the drawing's AUNITS; kAngularCurrent (-1) as above.
enum AngularUnit {
    kAngularCurrent = -1,
    kAngularDegrees = 0,
    kAngularDegMinSec = 1,
    kAngularGrads = 2,
    kAngularRadians = 3,
    kAngularSurveyor = 4,
};
}  // namespace Aec

// The framework's texts of numbers, distances, angles, points and vectors.
// Distances are in drawing units (inches for the feet-and-inches forms),
// angles in radians. A unit outside the tables, and a negative precision,
// give the forms of a new drawing (decimal, precision 4; degrees, precision
// 0); a precision above 8 counts as 8. docs/framework-formatting.md shows the
// forms.
class AecUnitFormat {
public:
    static AecRmCString integer(int value);
    static AecRmCString distance(double value, Aec::LinearUnit unit, int precision);
    static AecRmCString angle(double radians, Aec::AngularUnit unit, int precision);
    // "(x, y)" and "(x, y, z)", each coordinate a distance text.
    static AecRmCString point(const AcGePoint2d& point, Aec::LinearUnit unit, int precision);
    static AecRmCString point(const AcGePoint3d& point, Aec::LinearUnit unit, int precision);
    // The point's text after what `out` holds.
    static void appendPoint(AecRmCString& out, const AcGePoint2d& point, Aec::LinearUnit unit, int precision);
    static void appendPoint(AecRmCString& out, const AcGePoint3d& point, Aec::LinearUnit unit, int precision);
    static AecRmCString vector(const AcGeVector2d& vector, Aec::LinearUnit unit, int precision);
    static AecRmCString vector(const AcGeVector3d& vector, Aec::LinearUnit unit, int precision);
};
