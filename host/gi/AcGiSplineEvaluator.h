#pragma once
#include <cstdint>
#include <vector>

#include "host/ge/AcGePoint3d.h"

// Evaluates a NURBS curve with de Boor's algorithm and reduces it to points
// within a chord tolerance. Inconsistent data is refused, never evaluated.
class AcGiSplineEvaluator {
public:
    // False (and nothing kept) unless degree >= 1, knotCount == controlCount
    // + degree + 1, the knots do not decrease and span a non-empty domain,
    // every value is finite and every weight (weights may be null) positive.
    bool set(int degree, const double* knots, std::uint32_t knotCount, const AcGePoint3d* controlPoints,
             std::uint32_t controlCount, const double* weights);
    bool isValid() const { return m_degree > 0; }
    double startParam() const;
    double endParam() const;
    AcGePoint3d evaluate(double param) const;
    // Points along the curve, first and last included, no chord farther
    // than tolerance from the curve (estimated from the control polygon).
    void sample(double tolerance, std::vector<AcGePoint3d>& points) const;

    // The curve of at most the given degree through points, with chord
    // length parameters (repeated points count once): its knots and control
    // points. False for fewer than two distinct points.
    static bool interpolate(const AcGePoint3d* points, std::uint32_t count, int degree, std::vector<double>& knots,
                            std::vector<AcGePoint3d>& controlPoints);

private:
    std::uint32_t spanOf(double param) const;

    int m_degree = 0;
    std::vector<double> m_knots;
    std::vector<double> m_homogeneous;  // x w, y w, z w, w per control point
};
