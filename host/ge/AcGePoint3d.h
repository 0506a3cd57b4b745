/*
 * Gives 3D positions their arithmetic with vectors, tolerance comparison and in-place
 * transformation; a point moves by a vector, and two points differ by one.
 */
#pragma once
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeVector3d.h"

/* Declared only, because the matrix header includes this one. */
class AcGeMatrix3d;

class AcGePoint3d {
public:
    AcGePoint3d() = default;
    AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    static const AcGePoint3d kOrigin;

    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    /* Any index other than 0 or 1 gives z. */
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
    AcGeVector3d asVector() const { return {x, y, z}; }
    /* Drops z without any projection along a view direction. */
    AcGePoint2d convert2d() const { return {x, y}; }
    /* Changes this point and returns it, so copy it first if the old position is still needed. */
    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }

    double x = 0.0, y = 0.0, z = 0.0;
};
