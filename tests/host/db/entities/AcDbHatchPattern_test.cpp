/*
 * Checks hatch line generation by collecting the segments a pattern emits and comparing their
 * count, length and position with values worked out by hand. The helpers build pattern lines from
 * degrees and gather the callback's output, so each test is a pattern, a set of loops and the
 * expected pieces. The shapes are small squares whose crossings can be counted directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/db/entities/AcDbHatchPattern.h"

namespace {
using Loops = std::vector<std::vector<AcGePoint2d>>;

struct Drawn {
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> pieces;
    double length() const {
        double sum = 0.0;
        for (const auto& p : pieces) sum += p.first.distanceTo(p.second);
        return sum;
    }
};

// Runs the pattern over the loops and keeps each emitted segment. The pattern's own result goes to
// ok when the caller asks for it, which tells "refused" from "nothing to draw"; max is the limit
// handed to the pattern.
Drawn draw(const AcDbHatchPattern& pattern, const Loops& loops, bool* ok = nullptr, std::size_t max = 10000) {
    Drawn d;
    bool drawn = pattern.draw(loops, max, [&](const AcGePoint2d& a, const AcGePoint2d& b) { d.pieces.push_back({a, b}); });
    if (ok) *ok = drawn;
    return d;
}

// Takes degrees and passes on radians. In dashes a positive number is a stroke, a negative one a
// gap and zero a dot; an empty list is a continuous line.
AcDbHatchPattern::Line line(double degrees, AcGePoint2d base, AcGeVector2d offset, std::vector<double> dashes = {}) {
    return {degrees * M_PI / 180.0, base, offset, std::move(dashes)};
}

const Loops kSquareWithHole = {
    {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
    {{3, 3}, {7, 3}, {7, 7}, {3, 7}},
};
}  // namespace

TEST(AcDbHatchPattern, LinesStopAtHolesAndIslandsAreHatchedAgain) {
    // Horizontal lines every 0.5 between y = 0.25 and 9.75: none on an edge.
    AcDbHatchPattern pattern({line(0, {0, 0.25}, {0, 0.5})});
    // From 0.25 to 9.75 in steps of 0.5 gives 20 lines, each 10 long.
    Drawn plain = draw(pattern, {kSquareWithHole[0]});
    EXPECT_EQ(plain.pieces.size(), 20u);
    EXPECT_NEAR(plain.length(), 200.0, 1e-9);

    Drawn holed = draw(pattern, kSquareWithHole);
    // The 8 lines through the hole are cut in two: 6 of its width lost each.
    EXPECT_EQ(holed.pieces.size(), 28u);
    // The lines from y = 3.25 to 6.75 are the 8 that meet the hole, which gives 20 + 8 pieces and
    // a length of 168.
    EXPECT_NEAR(holed.length(), 200.0 - 8 * 4.0, 1e-9);
    for (const auto& p : holed.pieces) {
        // The midpoint is enough: a piece inside the hole and a line left uncut from 0 to 10 both
        // have theirs between 3 and 7.
        double mid = (p.first.x + p.second.x) / 2, y = p.first.y;
        EXPECT_FALSE(mid > 3 && mid < 7 && y > 3 && y < 7) << "a line inside the hole at y " << y;
    }

    Loops island = kSquareWithHole;
    island.push_back({{4, 4}, {6, 4}, {6, 6}, {4, 6}});
    // The lines at 4.25, 4.75, 5.25 and 5.75 cross the island and win back 2 each, so the total is
    // 176.
    EXPECT_NEAR(draw(pattern, island).length(), 200.0 - 8 * 4.0 + 4 * 2.0, 1e-9);
}

TEST(AcDbHatchPattern, DashesRunFromEachLinesOriginAndTurnWithTheAngle) {
    // One line at y = 5 dashed 2 on, 1 off from x = 0; then the same turned 90 degrees.
    const Loops square = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    // The offset of 100 puts the neighbouring lines far outside the square, which leaves one line
    // to check.
    AcDbHatchPattern dashed({line(0, {0, 5}, {0, 100}, {2, -1})});
    Drawn d = draw(dashed, square);
    ASSERT_EQ(d.pieces.size(), 4u);
    // The dashes repeat every 3, and the last one, from 9 to 11, is cut at the edge.
    const double starts[] = {0, 3, 6, 9}, ends[] = {2, 5, 8, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(d.pieces[i].first.x, starts[i], 1e-9);
        EXPECT_NEAR(d.pieces[i].second.x, ends[i], 1e-9);
        EXPECT_NEAR(d.pieces[i].first.y, 5.0, 1e-9);
    }
    AcDbHatchPattern turned({line(90, {5, 0}, {-100, 0}, {2, -1})});
    Drawn t = draw(turned, square);
    ASSERT_EQ(t.pieces.size(), 4u);
    EXPECT_NEAR(t.pieces[1].first.x, 5.0, 1e-9);
    EXPECT_NEAR(t.pieces[1].first.y, 3.0, 1e-9);
    // A dot is a piece of no length.
    AcDbHatchPattern dots({line(0, {0, 5}, {0, 100}, {0, -2.5})});
    Drawn p = draw(dots, square);
    EXPECT_EQ(p.pieces.size(), 4u);  // at 0, 2.5, 5 and 7.5: the one at 10 would lie on the boundary
    EXPECT_NEAR(p.length(), 0.0, 1e-12);
}

TEST(AcDbHatchPattern, APatternTooDenseOrUnusableDrawsNothing) {
    const Loops square = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    bool ok = true;
    // Lines this close would number in the millions across the square, far over the limit of
    // 10000.
    EXPECT_TRUE(draw(AcDbHatchPattern({line(45, {0, 0}, {0, 1e-6})}), square, &ok).pieces.empty());
    EXPECT_FALSE(ok);
    // An offset parallel to the line leaves no distance between neighbours, so the lines could
    // never cover the area.
    EXPECT_TRUE(draw(AcDbHatchPattern({line(0, {0, 0}, {1, 0})}), square, &ok).pieces.empty());  // offset along
    EXPECT_FALSE(ok);
    EXPECT_TRUE(draw(AcDbHatchPattern({line(NAN, {0, 0}, {0, 1})}), square, &ok).pieces.empty());
    EXPECT_FALSE(ok);
    // Gaps alone are a valid pattern with nothing to show, so this one succeeds with no pieces.
    EXPECT_TRUE(draw(AcDbHatchPattern({line(0, {0, 0.5}, {0, 1}, {-1})}), square, &ok).pieces.empty());  // gaps only
    EXPECT_TRUE(ok);
    EXPECT_TRUE(draw(AcDbHatchPattern({line(0, {0, 0.5}, {0, 1})}), {{{0, 0}, {NAN, 1}, {1, 1}}}, &ok).pieces.empty());
    EXPECT_FALSE(ok);
}
