/*
 * Fills a spatial index with random boxes, removes a fifth of them and compares its query results
 * with a plain test of every box. The check allows extra items: a box that is still present but
 * does not meet the query may be listed, while a missed, repeated or removed one fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "host/app/window/HostSpatialIndex.h"

namespace {

// Whatever the boxes (small, large, outside the grid's bounds, removed
// again), a query gives each item whose box meets it exactly once.
TEST(HostSpatialIndex, QueriesFindEveryMeetingBoxOnce) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(7);
    // Positions run past the 0 to 100 bounds given to reset, so some boxes lie outside the grid.
    std::uniform_real_distribution<double> pos(-20, 120), size(0, 3);
    HostSpatialIndex index;
    index.reset(HostBox(0, 0, 100, 100), 400);
    std::vector<HostBox> boxes;
    for (int i = 0; i < 400; ++i) {
        double x = pos(rng), y = pos(rng);
        double s = i % 50 == 0 ? 60 : size(rng);  // some span many cells
        // Every seventh box is a single point, a box without area that must still be found.
        boxes.push_back(i % 7 == 0 ? HostBox(x, y, x, y) : HostBox(x, y, x + s, y + s));
        index.insert(static_cast<std::uint32_t>(i), boxes.back());
    }
    std::vector<bool> removed(boxes.size(), false);
    for (std::size_t i = 0; i < boxes.size(); i += 5) {
        // The box is the one given to insert. Multiples of 50 are also multiples of 5, so the
        // boxes of size 60 are all taken out here.
        index.remove(static_cast<std::uint32_t>(i), boxes[i]);
        removed[i] = true;
    }
    EXPECT_GT(index.outsideCount(), 0u);
    for (int q = 0; q < 200; ++q) {
        // Three queries in four are at most 9 wide; every fourth can reach 120 and so cover the
        // whole grid.
        double x = pos(rng), y = pos(rng), w = size(rng) * (q % 4 ? 3 : 40);
        HostBox query(x, y, x + w, y + w);
        std::vector<std::uint32_t> found;
        index.query(query, found);
        std::vector<std::uint32_t> sorted = found;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an item given twice";
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            bool listed = std::binary_search(sorted.begin(), sorted.end(), static_cast<std::uint32_t>(i));
            if (removed[i]) {
                EXPECT_FALSE(listed) << i;
            } else if (boxes[i].intersects(query)) {
                EXPECT_TRUE(listed) << "query " << q << " misses item " << i;
            }
        }
    }
}

}  // namespace
