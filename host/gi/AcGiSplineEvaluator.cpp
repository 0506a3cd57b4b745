/*
 * Turns a clamped or unclamped NURBS definition into points, and builds such a definition from
 * points to pass through. set() checks and stores the knots and weighted control points, and the
 * parameter queries, evaluate() and sample() read that stored state. evaluate() finds the knot
 * span with spanOf() and blends the control points acting on it, while sample() calls evaluate()
 * at steps sized from each span's bend. interpolate() is static and touches no members: its knots
 * and control points have to be handed to set() before they can be evaluated.
 */
#include "host/gi/AcGiSplineEvaluator.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::uint32_t kMaxSegmentsPerSpan = 256;
}

bool AcGiSplineEvaluator::set(int degree, const double* knots, std::uint32_t knotCount,
                              const AcGePoint3d* controlPoints, std::uint32_t controlCount,
                              const double* weights) {
    // The old curve is dropped before any check, so a refused call leaves isValid() false rather
    // than the previous curve in use.
    m_degree = 0;
    m_knots.clear();
    m_homogeneous.clear();
    // The upper limit of 64 matches the fixed buffers of 65 entries further down, which hold
    // degree + 1 values.
    if (degree < 1 || degree > 64 || !knots || !controlPoints) return false;
    if (controlCount < static_cast<std::uint32_t>(degree) + 1) return false;
    if (knotCount != controlCount + static_cast<std::uint32_t>(degree) + 1) return false;
    for (std::uint32_t i = 0; i < knotCount; ++i) {
        if (!std::isfinite(knots[i])) return false;
        if (i > 0 && knots[i] < knots[i - 1]) return false;
    }
    // The curve is defined from knots[degree] to knots[controlCount]; if these are equal, no span
    // has any length to evaluate.
    if (!(knots[degree] < knots[controlCount])) return false;
    std::vector<double> h;
    h.reserve(controlCount * 4);
    for (std::uint32_t i = 0; i < controlCount; ++i) {
        double w = weights ? weights[i] : 1.0;
        const AcGePoint3d& p = controlPoints[i];
        if (!(w > 0.0) || !std::isfinite(w) || !std::isfinite(p.x) || !std::isfinite(p.y) ||
            !std::isfinite(p.z))
            return false;
        // Storing x, y and z already multiplied by w lets evaluate() blend four plain numbers and
        // divide once at the end.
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
    // No half-open span contains the end of the domain, so it is assigned to the last one.
    if (u >= m_knots[n]) return hi;
    if (u <= m_knots[lo]) {
        while (lo < hi && m_knots[lo + 1] <= u) ++lo;
        return lo;
    }
    // The search finds the first knot above u, and the span starts one before it. With degree 2,
    // knots 0 0 0 1 2 2 2 and u = 1, that is index 4, so k = 3.
    auto it = std::upper_bound(m_knots.begin() + lo, m_knots.begin() + n + 1, u);
    std::uint32_t k = static_cast<std::uint32_t>(it - m_knots.begin()) - 1;
    return std::min(std::max(k, lo), hi);
}

AcGePoint3d AcGiSplineEvaluator::evaluate(double u) const {
    if (!isValid()) return AcGePoint3d();
    // Parameters outside the domain give the curve's end points instead of an extrapolation.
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
    // Span k depends on control points k - p to k alone; spanOf() returns at least p, so the index
    // cannot drop below zero.
    for (int j = 0; j <= p; ++j)
        for (int c = 0; c < 4; ++c) d[4 * j + c] = m_homogeneous[4 * (k - p + j) + c];
    // Each round blends neighbours and leaves one point fewer, with the result in d[p]. j runs
    // downwards because d[j - 1] must still hold the previous round's value. For degree 2, knots 0
    // 0 0 1 1 1 and u = 0.5, the points end up weighted 0.25, 0.5 and 0.25.
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            std::uint32_t i = k - p + j;
            double left = m_knots[i], right = m_knots[i + p + 1 - r];
            // Repeated knots can make the interval empty, and the test avoids dividing by zero.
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
    // Points are appended to what the caller passes in. The start is added once here, and spans
    // add from their second point on, so joints are not doubled.
    points.push_back(evaluate(startParam()));
    for (std::uint32_t k = static_cast<std::uint32_t>(p); k < n; ++k) {
        double a = m_knots[k], b = m_knots[k + 1];
        if (!(b > a)) continue;
        // The bend of the span's control polygon bounds how far chords stray.
        double bend = 0.0;
        for (std::uint32_t j = k - p + 1; j + 1 <= k; ++j) {
            // Distances need real coordinates, so the weight is divided out again.
            auto at = [&](std::uint32_t i, int c) { return m_homogeneous[4 * i + c] / m_homogeneous[4 * i + 3]; };
            double dx = at(j + 1, 0) - 2 * at(j, 0) + at(j - 1, 0);
            double dy = at(j + 1, 1) - 2 * at(j, 1) + at(j - 1, 1);
            double dz = at(j + 1, 2) - 2 * at(j, 2) + at(j - 1, 2);
            bend = std::max(bend, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
        std::uint32_t segments = 1;
        if (p > 1 && bend > 0.0 && tolerance > 0.0) {
            // For degree 3, a bend of 2 and a tolerance of 0.01, this is the root of 6 * 2 / 0.08
            // = 150, about 12.2, giving 13 segments.
            double s = std::ceil(std::sqrt(p * (p - 1) * bend / (8.0 * tolerance)));
            // The comparison is made in double, before the cast, because a huge estimate would not
            // fit the integer.
            segments = s >= kMaxSegmentsPerSpan ? kMaxSegmentsPerSpan : std::max<std::uint32_t>(1, std::uint32_t(s));
        } else if (p > 1 && tolerance <= 0.0) {
            segments = kMaxSegmentsPerSpan;
        }
        for (std::uint32_t s = 1; s <= segments; ++s) points.push_back(evaluate(a + (b - a) * s / segments));
    }
}

namespace {
// The p + 1 basis functions that are not zero at u in span k.
void basisFunctions(const std::vector<double>& knots, std::uint32_t k, double u, int p, double* n) {
    double left[65], right[65];
    n[0] = 1.0;
    // Raises the degree one step per round, in place: saved carries the share that the next
    // function receives. For p = 1, knots 0 0 1 1, k = 1 and u = 0.25, the results are 0.75 and
    // 0.25.
    for (int j = 1; j <= p; ++j) {
        left[j] = u - knots[k + 1 - j];
        right[j] = knots[k + j] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            double den = right[r + 1] + left[j - r];
            double t = den != 0.0 ? n[r] / den : 0.0;
            n[r] = saved + right[r + 1] * t;
            saved = left[j - r] * t;
        }
        n[j] = saved;
    }
}
}  // namespace

// Both outputs stay empty on failure. The input must not lie inside controlPoints, which is
// cleared before the points are read.
bool AcGiSplineEvaluator::interpolate(const AcGePoint3d* points, std::uint32_t count, int degree,
                                      std::vector<double>& knots, std::vector<AcGePoint3d>& controlPoints) {
    knots.clear();
    controlPoints.clear();
    if (!points || degree < 1 || degree > 64) return false;
    std::vector<AcGePoint3d> q;
    q.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const AcGePoint3d& pt = points[i];
        if (!std::isfinite(pt.x) || !std::isfinite(pt.y) || !std::isfinite(pt.z)) return false;
        // Just consecutive repeats are dropped, so a closed outline keeps its return to the first
        // point.
        if (q.empty() || q.back().distanceTo(pt) > 0.0) q.push_back(pt);
    }
    if (q.size() < 2) return false;
    const int n = static_cast<int>(q.size()) - 1;
    // Three distinct points allow degree 2 at most. The caller can recover the degree used as
    // knots.size() - controlPoints.size() - 1.
    const int p = std::min(degree, n);
    std::vector<double> ub(q.size(), 0.0);
    double total = 0.0;
    for (int k = 1; k <= n; ++k) total += q[k].distanceTo(q[k - 1]);
    if (!(total > 0.0) || !std::isfinite(total)) return false;
    for (int k = 1; k < n; ++k) ub[k] = ub[k - 1] + q[k].distanceTo(q[k - 1]) / total;
    // Set exactly, since the summed fractions may miss 1 by rounding.
    ub[n] = 1.0;
    std::vector<double> u(static_cast<std::size_t>(n + p + 2), 0.0);
    // Each inner knot averages p successive parameters, keeping every span supported by data. With
    // parameters 0, 0.25, 0.5, 0.75, 1 and degree 3, the one inner knot is 0.5.
    for (int j = 1; j <= n - p; ++j) {
        double sum = 0.0;
        for (int i = j; i < j + p; ++i) sum += ub[i];
        u[j + p] = sum / p;
    }
    for (int j = n + 1; j <= n + p + 1; ++j) u[j] = 1.0;

    // The collocation matrix is banded: Gauss elimination within the band,
    // without pivoting (the matrix is totally positive).
    const int N = n + 1, w = p, width = 2 * w + 1;
    std::vector<double> band(static_cast<std::size_t>(N) * width, 0.0);
    // Row r stores its diagonal at offset w, so c must stay within w of r.
    auto at = [&](int r, int c) -> double& { return band[static_cast<std::size_t>(r) * width + (c - r + w)]; };
    std::vector<AcGePoint3d> rhs(q);
    double basis[65];
    for (int k = 0; k <= n; ++k) {
        std::uint32_t span = static_cast<std::uint32_t>(p);
        if (k == n) {
            span = static_cast<std::uint32_t>(n);
        } else {
            while (span < static_cast<std::uint32_t>(n) && u[span + 1] <= ub[k]) ++span;
        }
        basisFunctions(u, span, ub[k], p, basis);
        for (int j = 0; j <= p; ++j) {
            int c = static_cast<int>(span) - p + j;
            if (basis[j] == 0.0) continue;
            if (c < k - w || c > k + w) return false;
            at(k, c) = basis[j];
        }
    }
    for (int r = 0; r < N; ++r) {
        double pivot = at(r, r);
        // Written as a negated test so that a NaN pivot is refused as well.
        if (!(std::fabs(pivot) > 1e-14)) return false;
        for (int i = r + 1; i <= std::min(N - 1, r + w); ++i) {
            double f = at(i, r) / pivot;
            if (f == 0.0) continue;
            for (int c = r; c <= std::min(N - 1, r + w); ++c) at(i, c) -= f * at(r, c);
            rhs[i] = AcGePoint3d(rhs[i].x - f * rhs[r].x, rhs[i].y - f * rhs[r].y, rhs[i].z - f * rhs[r].z);
        }
    }
    controlPoints.assign(q.size(), AcGePoint3d());
    // Solves from the last row up, as each row needs the control points after it.
    for (int r = N - 1; r >= 0; --r) {
        AcGePoint3d x = rhs[r];
        for (int c = r + 1; c <= std::min(N - 1, r + w); ++c) {
            const AcGePoint3d& s = controlPoints[c];
            double a = at(r, c);
            x = AcGePoint3d(x.x - a * s.x, x.y - a * s.y, x.z - a * s.z);
        }
        double d = at(r, r);
        controlPoints[r] = AcGePoint3d(x.x / d, x.y / d, x.z / d);
    }
    knots.swap(u);
    return true;
}
