#include "AcGiSplineEvaluator.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::uint32_t kMaxSegmentsPerSpan = 256;
}

bool AcGiSplineEvaluator::set(int degree, const double* knots, std::uint32_t knotCount,
                              const AcGePoint3d* controlPoints, std::uint32_t controlCount,
                              const double* weights) {
    m_degree = 0;
    m_knots.clear();
    m_homogeneous.clear();
    if (degree < 1 || degree > 64 || !knots || !controlPoints) return false;
    if (controlCount < static_cast<std::uint32_t>(degree) + 1) return false;
    if (knotCount != controlCount + static_cast<std::uint32_t>(degree) + 1) return false;
    for (std::uint32_t i = 0; i < knotCount; ++i) {
        if (!std::isfinite(knots[i])) return false;
        if (i > 0 && knots[i] < knots[i - 1]) return false;
    }
    if (!(knots[degree] < knots[controlCount])) return false;
    std::vector<double> h;
    h.reserve(controlCount * 4);
    for (std::uint32_t i = 0; i < controlCount; ++i) {
        double w = weights ? weights[i] : 1.0;
        const AcGePoint3d& p = controlPoints[i];
        if (!(w > 0.0) || !std::isfinite(w) || !std::isfinite(p.x) || !std::isfinite(p.y) ||
            !std::isfinite(p.z))
            return false;
        h.insert(h.end(), {p.x * w, p.y * w, p.z * w, w});
    }
    m_knots.assign(knots, knots + knotCount);
    m_homogeneous.swap(h);
    m_degree = degree;
    return true;
}

double AcGiSplineEvaluator::startParam() const { return isValid() ? m_knots[m_degree] : 0.0; }
double AcGiSplineEvaluator::endParam() const {
    return isValid() ? m_knots[m_homogeneous.size() / 4] : 0.0;
}

// The span index k with knots[k] <= u < knots[k + 1], within the domain.
std::uint32_t AcGiSplineEvaluator::spanOf(double u) const {
    std::uint32_t n = static_cast<std::uint32_t>(m_homogeneous.size() / 4);
    std::uint32_t lo = static_cast<std::uint32_t>(m_degree);
    std::uint32_t hi = n - 1;
    if (u >= m_knots[n]) return hi;
    if (u <= m_knots[lo]) {
        while (lo < hi && m_knots[lo + 1] <= u) ++lo;
        return lo;
    }
    auto it = std::upper_bound(m_knots.begin() + lo, m_knots.begin() + n + 1, u);
    std::uint32_t k = static_cast<std::uint32_t>(it - m_knots.begin()) - 1;
    return std::min(std::max(k, lo), hi);
}

AcGePoint3d AcGiSplineEvaluator::evaluate(double u) const {
    if (!isValid()) return AcGePoint3d();
    u = std::clamp(u, startParam(), endParam());
    const int p = m_degree;
    std::uint32_t k = spanOf(u);
    double stack[4 * 65];
    double* d = stack;
    std::vector<double> heap;
    if (p > 64) {
        heap.resize(4 * static_cast<std::size_t>(p + 1));
        d = heap.data();
    }
    for (int j = 0; j <= p; ++j)
        for (int c = 0; c < 4; ++c) d[4 * j + c] = m_homogeneous[4 * (k - p + j) + c];
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            std::uint32_t i = k - p + j;
            double left = m_knots[i], right = m_knots[i + p + 1 - r];
            double alpha = right > left ? (u - left) / (right - left) : 0.0;
            for (int c = 0; c < 4; ++c) d[4 * j + c] = (1.0 - alpha) * d[4 * (j - 1) + c] + alpha * d[4 * j + c];
        }
    double w = d[4 * p + 3];
    return AcGePoint3d(d[4 * p] / w, d[4 * p + 1] / w, d[4 * p + 2] / w);
}

void AcGiSplineEvaluator::sample(double tolerance, std::vector<AcGePoint3d>& points) const {
    if (!isValid()) return;
    const int p = m_degree;
    std::uint32_t n = static_cast<std::uint32_t>(m_homogeneous.size() / 4);
    points.push_back(evaluate(startParam()));
    for (std::uint32_t k = static_cast<std::uint32_t>(p); k < n; ++k) {
        double a = m_knots[k], b = m_knots[k + 1];
        if (!(b > a)) continue;
        // The bend of the span's control polygon bounds how far chords stray.
        double bend = 0.0;
        for (std::uint32_t j = k - p + 1; j + 1 <= k; ++j) {
            auto at = [&](std::uint32_t i, int c) { return m_homogeneous[4 * i + c] / m_homogeneous[4 * i + 3]; };
            double dx = at(j + 1, 0) - 2 * at(j, 0) + at(j - 1, 0);
            double dy = at(j + 1, 1) - 2 * at(j, 1) + at(j - 1, 1);
            double dz = at(j + 1, 2) - 2 * at(j, 2) + at(j - 1, 2);
            bend = std::max(bend, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
        std::uint32_t segments = 1;
        if (p > 1 && bend > 0.0 && tolerance > 0.0) {
            double s = std::ceil(std::sqrt(p * (p - 1) * bend / (8.0 * tolerance)));
            segments = s >= kMaxSegmentsPerSpan ? kMaxSegmentsPerSpan : std::max<std::uint32_t>(1, std::uint32_t(s));
        } else if (p > 1 && tolerance <= 0.0) {
            segments = kMaxSegmentsPerSpan;
        }
        for (std::uint32_t s = 1; s <= segments; ++s) points.push_back(evaluate(a + (b - a) * s / segments));
    }
}
