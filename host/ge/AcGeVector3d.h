/*
 * Three doubles used as a direction or an offset. The inline arithmetic returns new vectors, while
 * operator+=, normalize and transformBy return a reference so that calls can be chained. The tests
 * for equality and zero length fall back on the global tolerance when none is passed.
 */
#pragma once
#include "host/ge/AcGeTol.h"

class AcGeMatrix3d;

class AcGeVector3d {
public:
    AcGeVector3d() = default;
    AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    static const AcGeVector3d kIdentity, kXAxis, kYAxis, kZAxis;

    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGeVector3d operator-() const { return {-x, -y, -z}; }
    AcGeVector3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    // Any index other than 0 or 1 reads z.
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    // Right-handed: (1,0,0) crossed with (0,1,0) gives (0,0,1), and swapping the operands flips
    // the sign. Parallel vectors give a zero vector.
    AcGeVector3d crossProduct(const AcGeVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    double length() const;
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    AcGeVector3d perpVector() const;  // any vector at right angles, by the arbitrary axis rule
    AcGeVector3d& transformBy(const AcGeMatrix3d& m);
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }

    double x = 0.0, y = 0.0, z = 0.0;
};
