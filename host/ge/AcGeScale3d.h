/*
 * Holds three scale factors, 1.0 unless given; reading by index gives sz for anything but 0 or 1.
 */
#pragma once

class AcGeScale3d {
public:
    AcGeScale3d() = default;
    explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
    static const AcGeScale3d kIdentity;
    double operator[](int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }

    double sx = 1.0, sy = 1.0, sz = 1.0;
};
