#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeVector2d.h"

// The lines of a hatch pattern inside the hatch's loops. Each pattern line
// is a family of parallel lines through its base point, one after another
// by its offset, each dashed by its dash lengths (positive a dash, negative
// a gap, zero a dot), the dashes starting at the line's own origin. The
// values are the hatch's, already turned by its pattern angle and scaled.
// What lies inside follows the even-odd rule over all the loops given.
class AcDbHatchPattern {
public:
    struct Line {
        double angle = 0.0;  // radians
        AcGePoint2d base;
        AcGeVector2d offset;
        std::vector<double> dashes;
    };
    using Segment = std::function<void(const AcGePoint2d& from, const AcGePoint2d& to)>;

    explicit AcDbHatchPattern(std::vector<Line> lines) : m_lines(std::move(lines)) {}

    // Calls `out` for every dash inside the loops, in their plane. False,
    // with nothing drawn, when the pattern would take more than
    // `maxSegments` dashes (too dense to show) or has no line that can be drawn.
    bool draw(const std::vector<std::vector<AcGePoint2d>>& loops, std::size_t maxSegments, const Segment& out) const;

private:
    std::vector<Line> m_lines;
};
