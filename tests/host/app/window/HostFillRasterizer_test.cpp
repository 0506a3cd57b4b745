/*
 * Fills loops into a plain pixel array and checks the outcome by counting pixels and by probing
 * single ones. Points of successive loops lie one after another in a flat x, y array, with a
 * second array giving the number of points in each loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/app/window/HostFillRasterizer.h"

namespace {
// Rows are stored top to bottom without padding and start at 0, so a fill value other than 0 marks
// exactly what was written.
struct Image {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0) {}
    int count(std::uint32_t v) const {
        int n = 0;
        for (std::uint32_t p : pixels) n += p == v;
        return n;
    }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
}  // namespace

TEST(HostFillRasterizer, PixelCentresInsideAnOddNumberOfLoopsAreFilled) {
    Image image(40, 30);
    HostFillRasterizer fill(image.pixels.data(), image.width, image.height, image.width);
    // A 20 x 20 square at (10, 5) with a 10 x 10 hole, and in the hole a 4 x 4 island; corners reversed on purpose.
    const double xy[] = {10, 5,  30, 5,  30, 25, 10, 25,  15, 10, 15, 20, 25, 20, 25, 10,  18, 13, 22, 13, 22, 17, 18, 17};
    const std::uint32_t sizes[] = {4, 4, 4};
    fill.fill(xy, sizes, 3, 7);
    // Outer square less hole plus island gives 316. The centre of pixel (16, 11) lies in two loops
    // and stays empty; that of (20, 15) lies in three and is filled.
    EXPECT_EQ(image.count(7), 400 - 100 + 16);
    EXPECT_EQ(image.at(12, 7), 7u);
    EXPECT_EQ(image.at(16, 11), 0u);  // in the hole
    EXPECT_EQ(image.at(20, 15), 7u);  // on the island
    EXPECT_EQ(image.at(9, 7), 0u);
    EXPECT_EQ(image.at(30, 7), 0u);   // the right edge's pixels lie outside
}

TEST(HostFillRasterizer, AreasReachingPastTheImageAreClippedAndBadLoopsSkipped) {
    Image image(20, 10);
    HostFillRasterizer fill(image.pixels.data(), image.width, image.height, image.width);
    // These coordinates are far beyond the range of a 32-bit integer, so they have to be clipped
    // before they become pixel positions.
    const double huge[] = {-1e12, -1e12, 1e12, -1e12, 1e12, 1e12, -1e12, 1e12};
    const std::uint32_t four[] = {4};
    fill.fill(huge, four, 1, 5);
    EXPECT_EQ(image.count(5), 200);

    Image other(20, 10);
    HostFillRasterizer second(other.pixels.data(), other.width, other.height, other.width);
    const double bad[] = {0, 0, NAN, 0, 10, 10, 0, 10};
    second.fill(bad, four, 1, 5);
    const double line[] = {0, 0, 10, 10};
    const std::uint32_t two[] = {2};
    second.fill(line, two, 1, 5);
    // A triangle below the image draws nothing.
    const double below[] = {0, 20, 10, 20, 5, 30};
    const std::uint32_t three[] = {3};
    second.fill(below, three, 1, 5);
    // One count covers the three fills: they share an image that is not cleared between them, so a
    // stray pixel from any would still be there.
    EXPECT_EQ(other.count(5), 0);
}
