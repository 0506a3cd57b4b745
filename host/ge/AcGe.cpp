/*
 * Implements the vector, point and matrix arithmetic and defines the shared constants and the
 * global tolerance. Matrices are built by the setTo functions, which start from the identity and
 * fill in what differs; the static factories call them on a fresh matrix. Points and vectors are
 * then changed in place by transformBy(). Comparisons measure a distance against a tolerance, and
 * planeToWorld() combines normal(), perpVector() and setCoordSystem() into one frame.
 */
#include <cmath>
#include <cstring>

#include "host/ge/AcGeMatrix3d.h"

AcGeTol AcGeContext::gTol;

const AcGeVector2d AcGeVector2d::kIdentity(0, 0), AcGeVector2d::kXAxis(1, 0),
    AcGeVector2d::kYAxis(0, 1);
const AcGePoint2d AcGePoint2d::kOrigin(0, 0);
const AcGeVector3d AcGeVector3d::kIdentity(0, 0, 0), AcGeVector3d::kXAxis(1, 0, 0),
    AcGeVector3d::kYAxis(0, 1, 0), AcGeVector3d::kZAxis(0, 0, 1);
const AcGePoint3d AcGePoint3d::kOrigin(0, 0, 0);
const AcGeScale3d AcGeScale3d::kIdentity(1, 1, 1);
const AcGeMatrix3d AcGeMatrix3d::kIdentity;

double AcGeVector2d::length() const { return std::hypot(x, y); }
// Radians from the x axis, counted from 0 up to a full turn: atan2 gives -pi/2 for (0, -1), which
// becomes 3 pi/2.
double AcGeVector2d::angle() const {
    double a = std::atan2(y, x);
    return a < 0 ? a + 2 * M_PI : a;
}
// Only an exactly zero length is left alone here; the 3D version uses a tolerance instead.
AcGeVector2d AcGeVector2d::normal() const {
    double l = length();
    return l > 0 ? AcGeVector2d(x / l, y / l) : *this;
}
bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}
bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
    return distanceTo(p) <= tol.equalPoint();
}

double AcGeVector3d::length() const { return std::sqrt(x * x + y * y + z * z); }
bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }
// A vector no longer than the tolerance comes back unchanged, not as a unit vector, so a caller
// can still detect it with isZeroLength().
AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
    double l = length();
    return l > tol.equalVector() ? *this / l : *this;
}
AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) { return *this = normal(tol); }
AcGeVector3d AcGeVector3d::perpVector() const {
    // The arbitrary axis algorithm of drawing files.
    const double limit = 1.0 / 64.0;
    // Close to the Z axis the product with Z would be almost zero, so Y is used there. (0, 0, 1)
    // gives the X axis; (1, 0, 0) takes the other branch and gives the Y axis.
    AcGeVector3d n = normal();
    AcGeVector3d ax = (std::fabs(n.x) < limit && std::fabs(n.y) < limit) ? kYAxis.crossProduct(n)
                                                                          : kZAxis.crossProduct(n);
    return ax.normal();
}
// Uses only the upper-left 3 x 3 part, so a translation does not affect a vector.
AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
    // The old components are needed in all three sums, so they are copied before x is overwritten.
    AcGeVector3d v = *this;
    x = m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z;
    y = m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z;
    z = m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z;
    return *this;
}
bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}

// Adds the translation column as well. The bottom row is not read and nothing is divided by w, so
// a perspective part has no effect.
AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
    AcGePoint3d p = *this;
    x = m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2] * p.z + m.entry[0][3];
    y = m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2] * p.z + m.entry[1][3];
    z = m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2] * p.z + m.entry[2][3];
    return *this;
}
bool AcGePoint3d::isEqualTo(const AcGePoint3d& p, const AcGeTol& tol) const {
    return distanceTo(p) <= tol.equalPoint();
}

AcGeMatrix3d::AcGeMatrix3d() { setToIdentity(); }

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
    // A plain array that hides the class constant of the same name, which is itself constructed
    // through this function.
    static const double kIdentity[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    std::memcpy(entry, kIdentity, sizeof entry);
    return *this;
}

// The product applies m first and this matrix second. It is summed in a separate matrix, so either
// operand may be the object being assigned to.
AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += entry[r][k] * m.entry[k][c];
            out.entry[r][c] = s;
        }
    return out;
}
AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) { return *this = left * *this; }
AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) { return *this = *this * right; }

// The limit is fixed and applies to all sixteen entries, translation included; the global
// tolerance plays no part.
bool AcGeMatrix3d::isIdentity() const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(entry[r][c] - (r == c ? 1.0 : 0.0)) > 1e-12) return false;
    return true;
}

// Determinant of the upper-left 3 x 3 part, expanded along its first row. Scales 2, 3 and 4 give
// 24; a mirroring transform gives a negative value.
double AcGeMatrix3d::det() const {
    const auto& m = entry;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    // Gauss-Jordan on the full 4 x 4; a singular matrix gives the identity.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The left half starts as the matrix and the right half as the identity; the row steps
            // that turn the left into the identity turn the right into the inverse.
            a[r][c] = entry[r][c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        // The largest entry at or below the diagonal becomes the pivot, which limits rounding
        // errors and copes with a zero on the diagonal.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (std::fabs(a[pivot][col]) < 1e-300) return AcGeMatrix3d();
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
        // Copied first, because the loop overwrites a[col][col] itself; f below is copied for the
        // same reason.
        double d = a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] /= d;
        // Rows above the pivot are cleared too, so no back substitution is needed.
        for (int r = 0; r < 4; ++r)
            if (r != col) {
                double f = a[r][col];
                for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
            }
    }
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.entry[r][c] = a[r][c + 4];
    return out;
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
    setToIdentity();
    entry[0][3] = v.x;
    entry[1][3] = v.y;
    entry[2][3] = v.z;
    return *this;
}

// The angle is in radians and follows the right-hand rule: a quarter turn about Z takes (1, 0, 0)
// to (0, 1, 0).
AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis,
                                          const AcGePoint3d& center) {
    AcGeVector3d u = axis.normal();
    double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    setToIdentity();
    entry[0][0] = t * u.x * u.x + c;
    entry[0][1] = t * u.x * u.y - s * u.z;
    entry[0][2] = t * u.x * u.z + s * u.y;
    entry[1][0] = t * u.x * u.y + s * u.z;
    entry[1][1] = t * u.y * u.y + c;
    entry[1][2] = t * u.y * u.z - s * u.x;
    entry[2][0] = t * u.x * u.z - s * u.y;
    entry[2][1] = t * u.y * u.z + s * u.x;
    entry[2][2] = t * u.z * u.z + c;
    // The translation is still zero here, so moved is the center after rotation alone; the
    // difference brings it back. A quarter turn about Z through (1, 0, 0) moves it to (0, 1, 0),
    // so the translation is (1, -1, 0).
    AcGePoint3d moved = center;
    moved.transformBy(*this);
    entry[0][3] = center.x - moved.x;
    entry[1][3] = center.y - moved.y;
    entry[2][3] = center.z - moved.z;
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d& center) {
    return setToScaling(AcGeScale3d(factor), center);
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(const AcGeScale3d& scale, const AcGePoint3d& center) {
    setToIdentity();
    entry[0][0] = scale.sx;
    entry[1][1] = scale.sy;
    entry[2][2] = scale.sz;
    // Keeps the center fixed: with scale 2 about x = 3 the translation is -3, so 3 stays 3 and 4
    // becomes 5.
    entry[0][3] = center.x * (1 - scale.sx);
    entry[1][3] = center.y * (1 - scale.sy);
    entry[2][3] = center.z * (1 - scale.sz);
    return *this;
}

// The axes become columns as given, neither normalized nor checked for right angles, so (1, 0, 0)
// maps to origin + xAxis.
AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
    setToIdentity();
    for (int r = 0; r < 3; ++r) {
        entry[r][0] = xAxis[r];
        entry[r][1] = yAxis[r];
        entry[r][2] = zAxis[r];
        entry[r][3] = origin[r];
    }
    return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
    origin = {entry[0][3], entry[1][3], entry[2][3]};
    xAxis = {entry[0][0], entry[1][0], entry[2][0]};
    yAxis = {entry[0][1], entry[1][1], entry[2][1]};
    zAxis = {entry[0][2], entry[1][2], entry[2][2]};
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
    return AcGeMatrix3d().setToTranslation(v);
}
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis,
                                    const AcGePoint3d& center) {
    return AcGeMatrix3d().setToRotation(angle, axis, center);
}
AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
    return AcGeMatrix3d().setToScaling(factor, center);
}
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
    AcGeVector3d z = normal.normal();
    // normal() leaves a very short vector as it was, so this test still finds it. A direction
    // within tolerance of Z gives the exact identity.
    if (z.isZeroLength() || z.isEqualTo(AcGeVector3d::kZAxis)) return AcGeMatrix3d();
    // For (0, 0, -1) x is (-1, 0, 0) and y is (0, 1, 0), a right-handed frame.
    AcGeVector3d x = z.perpVector();
    AcGeVector3d y = z.crossProduct(x).normal();
    return AcGeMatrix3d().setCoordSystem(AcGePoint3d::kOrigin, x, y, z);
}
