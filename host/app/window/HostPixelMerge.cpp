/*
 * Thins out lines by snapping their ends to a grid that starts at the lines' lowest x and y, and
 * keeping one line for each distinct result. A hash set of snapped lines finds the repeats while
 * `out` is filled in input order. `out` is cleared first, so it must not be the same vector as
 * `lines`.
 */
#include "host/app/window/HostPixelMerge.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace {
// Cells are counted in 32 bits along each axis.
constexpr double kMostCells = 2.0e9;

struct CellLine {
    std::int32_t x1, y1, x2, y2;
    std::uint32_t rgb;
    std::int16_t weight;
    bool operator==(const CellLine& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && rgb == o.rgb && weight == o.weight;
    }
};

struct CellLineHash {
    std::size_t operator()(const CellLine& l) const {
        std::uint64_t h = (std::uint64_t(std::uint32_t(l.x1)) << 32 | std::uint32_t(l.y1)) * 0x9E3779B97F4A7C15ull;
        h ^= (std::uint64_t(std::uint32_t(l.x2)) << 32 | std::uint32_t(l.y2)) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        // The weight goes through 16 unsigned bits, as a negative one such as -3 would otherwise
        // spread its sign over the colour's bits.
        h ^= (std::uint64_t(l.rgb) << 16 | std::uint16_t(l.weight)) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};
}  // namespace

bool mergeAtPixel(const std::vector<HostViewLine>& lines, double cell, std::size_t most,
                  std::vector<HostViewLine>& out) {
    out.clear();
    // Written as a negation so that a NaN cell is refused too.
    if (lines.empty() || !(cell > 0.0) || !std::isfinite(cell)) return false;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const HostViewLine& l : lines) {
        minX = std::fmin(minX, std::fmin(l.x1, l.x2));
        minY = std::fmin(minY, std::fmin(l.y1, l.y2));
        maxX = std::fmax(maxX, std::fmax(l.x1, l.x2));
        maxY = std::fmax(maxY, std::fmax(l.y1, l.y2));
    }
    // Must come before cx and cy are used, since converting a number too large for 32 bits is
    // undefined.
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY) ||
        (maxX - minX) / cell > kMostCells || (maxY - minY) / cell > kMostCells)
        return false;
    auto cx = [&](double x) { return static_cast<std::int32_t>(std::floor((x - minX) / cell)); };
    auto cy = [&](double y) { return static_cast<std::int32_t>(std::floor((y - minY) / cell)); };
    std::unordered_set<CellLine, CellLineHash> seen;
    seen.reserve(std::min(lines.size(), most + 1));
    for (const HostViewLine& l : lines) {
        CellLine c{cx(l.x1), cy(l.y1), cx(l.x2), cy(l.y2), l.rgb, l.weight};
        // Puts the lower column first, then the lower row, so (5,2)-(1,7) and (1,7)-(5,2) count as
        // one line.
        if (c.x2 < c.x1 || (c.x2 == c.x1 && c.y2 < c.y1)) {
            std::swap(c.x1, c.x2);
            std::swap(c.y1, c.y2);
        }
        if (!seen.insert(c).second) continue;
        // Tested after the duplicate check, so repeats don't count against the limit; only a new
        // line beyond `most` fails.
        if (out.size() == most) {
            out.clear();
            return false;
        }
        // With minX 10 and cell 2, x = 17.9 falls in column 3 and moves to 17. A line within one
        // cell is kept with no length.
        out.push_back({minX + (c.x1 + 0.5) * cell, minY + (c.y1 + 0.5) * cell, minX + (c.x2 + 0.5) * cell,
                       minY + (c.y2 + 0.5) * cell, c.rgb, c.weight});
    }
    return true;
}
