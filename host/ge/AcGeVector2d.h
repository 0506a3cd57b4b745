/*
 * A pair of doubles with value arithmetic, in which the operators return new vectors and leave
 * their operands alone.
 */
#pragma once
#include "host/ge/AcGeTol.h"

class AcGeVector2d {
public:
    AcGeVector2d() = default;
    AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}
    static const AcGeVector2d kIdentity, kXAxis, kYAxis;

    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    AcGeVector2d operator-() const { return {-x, -y}; }
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    double length() const;
    double angle() const;  // to the x axis, 0 to 2 pi
    AcGeVector2d normal() const;
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // Equality within a tolerance: isEqualTo takes its default from AcGeContext::gTol at the time
    // of the call, so changing that global can change the answer.
    bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }

    double x = 0.0, y = 0.0;
};
