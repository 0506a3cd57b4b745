#include "host/db/entities/AcDbHatchPattern.h"

#include <algorithm>
#include <cmath>

namespace {
bool isFinite(double v) { return std::isfinite(v); }

// One pattern line's family of parallel lines over the loops' box.
struct Family {
    AcGePoint2d base;
    AcGeVector2d along, across;  // unit direction, and its left normal
    double spacing = 0.0;        // between successive lines, across
    double shift = 0.0;          // how far each next line's origin moves along
    long firstIndex = 0;         // the index of crossings[0]
    const std::vector<double>* dashes = nullptr;
    double period = 0.0;
    std::vector<std::vector<double>> crossings;  // per line, along-distances from the base's foot
};
}  // namespace

bool AcDbHatchPattern::draw(const std::vector<std::vector<AcGePoint2d>>& loops, std::size_t maxSegments,
                            const Segment& out) const {
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& loop : loops)
        for (const AcGePoint2d& p : loop) {
            if (!isFinite(p.x) || !isFinite(p.y)) return false;
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    if (!(minX <= maxX && minY <= maxY)) return false;
    const AcGePoint2d corners[4] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};

    // The lines are counted first, so a pattern too dense draws nothing
    // rather than a part of itself.
    std::vector<Family> families;
    double budget = static_cast<double>(maxSegments);
    for (const Line& line : m_lines) {
        if (!isFinite(line.angle) || !isFinite(line.base.x) || !isFinite(line.base.y) || !isFinite(line.offset.x) ||
            !isFinite(line.offset.y))
            continue;
        Family f;
        f.base = line.base;
        f.along = AcGeVector2d(std::cos(line.angle), std::sin(line.angle));
        f.across = AcGeVector2d(-f.along.y, f.along.x);
        f.spacing = line.offset.x * f.across.x + line.offset.y * f.across.y;
        f.shift = line.offset.x * f.along.x + line.offset.y * f.along.y;
        if (!(std::fabs(f.spacing) > 1e-12 * std::max(maxX - minX, maxY - minY))) continue;
        double lo = INFINITY, hi = -INFINITY;
        for (const AcGePoint2d& c : corners) {
            double k = ((c.x - line.base.x) * f.across.x + (c.y - line.base.y) * f.across.y) / f.spacing;
            lo = std::min(lo, k);
            hi = std::max(hi, k);
        }
        double count = std::floor(hi) - std::floor(lo);
        if (!isFinite(count) || count > budget) return false;
        budget -= count;
        f.firstIndex = static_cast<long>(std::floor(lo)) + 1;
        f.crossings.resize(static_cast<std::size_t>(count));
        f.dashes = &line.dashes;
        for (double d : line.dashes)
            if (isFinite(d)) f.period += std::fabs(d);
        families.push_back(std::move(f));
    }
    if (families.empty()) return false;

    for (Family& f : families) {
        // Where each line crosses each edge: for an edge from p to q every
        // line index k with kp < k <= kq (or the other way), so a corner on
        // a line counts for one of its two edges only.
        for (const auto& loop : loops) {
            const std::size_t n = loop.size();
            if (n < 2) continue;
            for (std::size_t i = 0; i < n; ++i) {
                const AcGePoint2d& p = loop[i];
                const AcGePoint2d& q = loop[(i + 1) % n];
                double kp = ((p.x - f.base.x) * f.across.x + (p.y - f.base.y) * f.across.y) / f.spacing;
                double kq = ((q.x - f.base.x) * f.across.x + (q.y - f.base.y) * f.across.y) / f.spacing;
                if (kp == kq) continue;
                double sp = (p.x - f.base.x) * f.along.x + (p.y - f.base.y) * f.along.y;
                double sq = (q.x - f.base.x) * f.along.x + (q.y - f.base.y) * f.along.y;
                long from = static_cast<long>(std::floor(std::min(kp, kq))) + 1;
                long to = static_cast<long>(std::floor(std::max(kp, kq)));
                for (long k = std::max(from, f.firstIndex);
                     k <= to && k - f.firstIndex < static_cast<long>(f.crossings.size()); ++k) {
                    double t = (k - kp) / (kq - kp);
                    f.crossings[static_cast<std::size_t>(k - f.firstIndex)].push_back(sp + (sq - sp) * t);
                }
            }
        }
    }

    // The dashes of each line between its crossings, pair by pair.
    std::size_t drawn = 0, periods = 0;
    struct Piece {
        AcGePoint2d from, to;
    };
    std::vector<Piece> pieces;
    for (Family& f : families) {
        for (std::size_t li = 0; li < f.crossings.size(); ++li) {
            std::vector<double>& s = f.crossings[li];
            if (s.size() < 2) continue;
            std::sort(s.begin(), s.end());
            const double k = static_cast<double>(f.firstIndex + static_cast<long>(li));
            // The line's origin: the base moved k offsets; its along-distance
            // from the base's foot is k times the shift.
            const double originAlong = k * f.shift;
            const AcGePoint2d foot(f.base.x + f.across.x * k * f.spacing, f.base.y + f.across.y * k * f.spacing);
            auto at = [&](double along) {
                return AcGePoint2d(foot.x + f.along.x * along, foot.y + f.along.y * along);
            };
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                const double a = s[i], b = s[i + 1];
                if (!(b > a)) continue;
                if (f.dashes->empty() || !(f.period > 0.0)) {
                    if (++drawn > maxSegments) return false;
                    pieces.push_back({at(a), at(b)});
                    continue;
                }
                // Whole periods before a, then dash by dash to b.
                double start = originAlong + std::floor((a - originAlong) / f.period) * f.period;
                for (double pos = start; pos < b;) {
                    if (++periods > 4 * maxSegments) return false;
                    for (double d : *f.dashes) {
                        if (!isFinite(d)) continue;
                        const double len = std::fabs(d);
                        if (d >= 0.0) {
                            const double from = std::max(pos, a), to = std::min(pos + len, b);
                            if (d == 0.0 ? (pos >= a && pos <= b) : to > from) {
                                if (++drawn > maxSegments) return false;
                                pieces.push_back({at(d == 0.0 ? pos : from), at(d == 0.0 ? pos : to)});
                            }
                        }
                        pos += len;
                        if (pos >= b) break;
                    }
                }
            }
        }
    }
    for (const Piece& piece : pieces) out(piece.from, piece.to);
    return true;
}
