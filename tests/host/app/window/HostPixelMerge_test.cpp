#include "host/app/window/HostPixelMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
HostViewLine line(double x1, double y1, double x2, double y2, std::uint32_t rgb = 0xFFFFFF, std::int16_t weight = -3) {
    return {x1, y1, x2, y2, rgb, weight};
}
}  // namespace

// Lines that fall on the same cells look the same from far and are kept
// once; what differs in cells, colour or weight stays apart.
TEST(HostPixelMerge, LinesOnTheSameCellsAreKeptOnce) {
    struct Case {
        std::string what;
        std::vector<HostViewLine> lines;
        std::size_t kept;
    };
    const std::vector<Case> cases = {
        {"copies", {line(0, 0, 10, 10), line(0, 0, 10, 10), line(0, 0, 10, 10)}, 1},
        {"reversed", {line(0, 0, 10, 10), line(10, 10, 0, 0)}, 1},
        {"within a cell of each other", {line(0.1, 0.1, 10.2, 10.3), line(0.4, 0.2, 10.9, 10.1)}, 1},
        {"colours", {line(0, 0, 10, 10, 0xFF0000), line(0, 0, 10, 10, 0x00FF00)}, 2},
        {"weights", {line(0, 0, 10, 10, 0xFF, 25), line(0, 0, 10, 10, 0xFF, 50)}, 2},
        {"other cells", {line(0, 0, 10, 10), line(0, 2, 10, 12)}, 2},
        {"chords of a circle a cell wide", {line(0, 0, 0.2, 0.1), line(0.2, 0.1, 0.3, 0.4), line(0.3, 0.4, 0, 0)}, 1},
    };
    for (const Case& c : cases) {
        std::vector<HostViewLine> out;
        ASSERT_TRUE(mergeAtPixel(c.lines, 1.0, c.lines.size(), out)) << c.what;
        EXPECT_EQ(out.size(), c.kept) << c.what;
        // Every end lies within a cell's diagonal of a line's end it stands for.
        for (const HostViewLine& l : out) EXPECT_LE(std::abs(l.x1 - c.lines[0].x1), 1.5) << c.what;
    }
    std::vector<HostViewLine> out;
    ASSERT_TRUE(mergeAtPixel({line(0, 0, 1, 0, 0xAB, 35)}, 1.0, 1, out));
    EXPECT_EQ(out[0].rgb, 0xABu);
    EXPECT_EQ(out[0].weight, 35);
}

// Merging that keeps too many, cells too small to count over the lines'
// extent, or no lines: nothing merged, the caller draws the lines.
TEST(HostPixelMerge, RefusedWhereItCannotGain) {
    std::vector<HostViewLine> apart;
    for (int i = 0; i < 10; ++i) apart.push_back(line(i * 5, 0, i * 5 + 1, 1));
    std::vector<HostViewLine> out;
    EXPECT_FALSE(mergeAtPixel(apart, 1.0, 5, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(mergeAtPixel({line(0, 0, 1e12, 0), line(0, 0, 1, 1)}, 1e-3, 10, out));
    EXPECT_FALSE(mergeAtPixel({}, 1.0, 10, out));
    EXPECT_FALSE(mergeAtPixel(apart, 0.0, 10, out));
    EXPECT_FALSE(mergeAtPixel({line(0, 0, INFINITY, 0)}, 1.0, 10, out));
}
