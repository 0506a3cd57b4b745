/*
 * Keeps positions apart from vectors: subtracting two points gives a vector, and only a vector can
 * be added to a point.
 */
#pragma once
#include "host/ge/AcGeVector2d.h"

class AcGePoint2d {
public:
    AcGePoint2d() = default;
    AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}
    static const AcGePoint2d kOrigin;

    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    double distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }
    AcGeVector2d asVector() const { return {x, y}; }
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    /* Equality within a tolerance is not transitive, so it does not suit hashing or ordered keys. */
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }

    double x = 0.0, y = 0.0;
};
