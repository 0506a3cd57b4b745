/*
 * Holds affine transforms and builds them from translations, rotations, scalings or coordinate
 * axes. The set functions overwrite the whole matrix and return it, so calls can be chained, while
 * the static factories return a new one. In a product the right-hand matrix acts on a point first.
 */
#pragma once
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeScale3d.h"
#include "host/ge/AcGeVector3d.h"

// A 4 x 4 transform of rows; points are column vectors (p' = M p).
class AcGeMatrix3d {
public:
    AcGeMatrix3d();
    static const AcGeMatrix3d kIdentity;

    AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
    // The left matrix takes effect after the present transform.
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);
    // The right matrix takes effect before the present transform.
    AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);
    // Gives the identity for a singular matrix, with no other sign of failure.
    AcGeMatrix3d inverse() const;
    bool isIdentity() const;
    double det() const;

    AcGeMatrix3d& setToIdentity();
    AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
    AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                                const AcGePoint3d& center = AcGePoint3d::kOrigin);
    AcGeMatrix3d& setToScaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    AcGeMatrix3d& setToScaling(const AcGeScale3d& scale,
                               const AcGePoint3d& center = AcGePoint3d::kOrigin);
    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                 const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                        AcGeVector3d& zAxis) const;

    static AcGeMatrix3d translation(const AcGeVector3d& v);
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                                 const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d scaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    // The object coordinate system of an extrusion direction (the arbitrary axis rule).
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);

    // Indices run from 0 to 3 and are not checked.
    double operator()(int row, int column) const { return entry[row][column]; }
    double& operator()(int row, int column) { return entry[row][column]; }

    // Row first, then column; the translation is in entry[0][3] to entry[2][3].
    double entry[4][4];
};
