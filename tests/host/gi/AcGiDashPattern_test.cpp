/*
 * Checks how a dash pattern cuts straight lines into pieces. The pattern object keeps its place
 * between calls, so a line goes on where the one before it stopped until restart() is called. The
 * tests lay lines along the x axis and compare where the pieces begin and end, then try patterns
 * that cannot be used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/gi/AcGiDashPattern.h"

namespace {
struct Piece {
    double from, to;  // x of the ends
};

// Takes the pattern by reference, since its place in the pattern must carry over to the next call.
// Only x is kept, as y and z are zero throughout.
std::vector<Piece> cut(AcGiDashPattern& p, double x0, double x1) {
    std::vector<Piece> out;
    p.cut(AcGePoint3d(x0, 0, 0), AcGePoint3d(x1, 0, 0),
          [&](const AcGePoint3d& a, const AcGePoint3d& b) { out.push_back({a.x, b.x}); });
    return out;
}
}  // namespace

TEST(AcGiDashPattern, DashesRunOnFromLineToLineAndScale) {
    AcGiDashPattern p;
    ASSERT_TRUE(p.set({1.0, -0.5}, 2.0));  // dash 2, gap 1
    EXPECT_DOUBLE_EQ(p.period(), 3.0);
    std::vector<Piece> first = cut(p, 0, 4);  // 0-2, gap 2-3, 3-4 (of the dash 3-5)
    ASSERT_EQ(first.size(), 2u);
    EXPECT_DOUBLE_EQ(first[1].from, 3.0);
    EXPECT_DOUBLE_EQ(first[1].to, 4.0);
    std::vector<Piece> next = cut(p, 4, 9);  // the dash goes on to 5, gap to 6, dash 6-8, gap 8-9
    ASSERT_EQ(next.size(), 2u);
    EXPECT_DOUBLE_EQ(next[0].from, 4.0);
    EXPECT_DOUBLE_EQ(next[0].to, 5.0);
    EXPECT_DOUBLE_EQ(next[1].from, 6.0);
    EXPECT_DOUBLE_EQ(next[1].to, 8.0);
    p.restart();
    EXPECT_DOUBLE_EQ(cut(p, 10, 11)[0].from, 10.0);
}

TEST(AcGiDashPattern, DotsAreDrawnAsPointsAndUnusablePatternsAreOff) {
    AcGiDashPattern p;
    ASSERT_TRUE(p.set({0.0, -1.0}, 1.0));
    // A dot is a piece whose two ends coincide, and one falls on the start of the line.
    std::vector<Piece> dots = cut(p, 0, 3.5);
    ASSERT_EQ(dots.size(), 4u);  // at 0, 1, 2, 3
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(dots[i].from, i);
        EXPECT_DOUBLE_EQ(dots[i].to, i);
    }
    EXPECT_FALSE(p.set({1.0, 2.0}, 1.0));  // no gap: continuous
    EXPECT_FALSE(p.isOn());
    // A scale of zero, a length that is not a number and an empty list are refused like a pattern
    // without gaps.
    EXPECT_FALSE(p.set({1.0, -1.0}, 0.0));
    EXPECT_FALSE(p.set({1.0, -NAN}, 1.0));
    EXPECT_FALSE(p.set({}, 1.0));
    // Too many dashes on one line: drawn whole.
    ASSERT_TRUE(p.set({1e-6, -1e-6}, 1.0));
    // A period of 2e-6 over a length of 100 would give 50 million dashes. set() accepts the
    // pattern, and the limit takes effect when the line is cut.
    std::vector<Piece> whole = cut(p, 0, 100);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_DOUBLE_EQ(whole[0].to, 100.0);
}
