/*
 * Checks how the drawing cache turns entities into lines: it stops huge ones at a budget, merges
 * lines that fall on the same pixels and leaves small drawings whole. The helpers put together DXF
 * text, which dxfReadMemory loads into the database that each cache is built on. The budget is set
 * before refresh(), and refresh() must succeed before counts and lines are read. The command line
 * is one shared instance, so a test that redirects its output sets it back to nullptr.
 */
#include "host/app/window/HostDrawingCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/dxf/DxfFile.h"

namespace {
std::string pair(int code, const std::string& value) { return std::to_string(code) + "\n" + value + "\n"; }

// Places the block at the origin. The array counts and the spacing of 1 are written only when
// there is more than one column or row, so a plain call gives an ordinary INSERT.
std::string insert(const std::string& block, int columns = 1, int rows = 1) {
    std::string s = pair(0, "INSERT") + pair(8, "0") + pair(2, block) + pair(10, "0") + pair(20, "0") + pair(30, "0");
    if (columns > 1 || rows > 1) s += pair(70, std::to_string(columns)) + pair(71, std::to_string(rows)) +
                                      pair(44, "1") + pair(45, "1");
    return s;
}

// Forty levels of blocks each inserting the next twice (2^40 lines), one
// MINSERT of 32767 x 32767 copies, and one text of a million letters.
std::string runawayDrawing() {
    std::string blocks;
    for (int level = 0; level < 40; ++level) {
        std::string name = "B" + std::to_string(level);
        blocks += pair(0, "BLOCK") + pair(8, "0") + pair(2, name) + pair(70, "0") + pair(10, "0") + pair(20, "0") +
                  pair(30, "0");
        // Only the last block, B39, holds a line; every other block doubles what the next one
        // draws, so B38 gives 2 lines and B37 gives 4. Each block also names the next before that
        // one is defined in the text.
        if (level < 39) blocks += insert("B" + std::to_string(level + 1)) + insert("B" + std::to_string(level + 1));
        else blocks += pair(0, "LINE") + pair(8, "0") + pair(10, "0") + pair(20, "0") + pair(11, "1") + pair(21, "1");
        blocks += pair(0, "ENDBLK") + pair(8, "0");
    }
    std::string text = pair(0, "TEXT") + pair(8, "0") + pair(10, "0") + pair(20, "5") + pair(40, "1") +
                       pair(1, std::string(1'000'000, 'W'));
    // The order here fixes the cache slots that the merging test relies on: 0 for the nested
    // blocks, 1 for the MINSERT, 2 for the text.
    return pair(0, "SECTION") + pair(2, "BLOCKS") + blocks + pair(0, "ENDSEC") + pair(0, "SECTION") +
           pair(2, "ENTITIES") + insert("B0") + insert("B39", 32767, 32767) + text + pair(0, "ENDSEC") +
           pair(0, "EOF");
}
}  // namespace

TEST(HostDrawingCache, RunawayEntitiesAreStoppedAtTheBudgetAndToldOnce) {
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(runawayDrawing(), "runaway.dxf", report);
    ASSERT_TRUE(db) << report.error;
    std::string printed;
    AcEdCommandLine::instance().setOutput([&](const std::string& text) { printed += text; });

    HostDrawingCache cache(db.get());
    HostDrawingCache::Budget budget;
    // The total is less than three full entities: if the first two take 20,000 lines each, 10,000
    // of the 50,000 remain. The third must still show something, yet be marked as stopped.
    budget.entityLines = 20'000;
    budget.entityWork = 80'000;
    budget.lines = 50'000;
    budget.work = 200'000;
    cache.setBudget(budget);
    ASSERT_TRUE(cache.refresh());
    EXPECT_EQ(cache.entityCount(), 3u);
    EXPECT_EQ(cache.stoppedCount(), 3u);
    EXPECT_LE(cache.lineCount(), budget.lines);
    for (const HostDrawingCache::Entity& e : cache.entities()) {
        // Slots that are not alive are passed over, as they stand for no entity to check.
        if (!e.alive) continue;
        EXPECT_TRUE(e.stopped);
        EXPECT_GT(e.lines.size(), 0u) << "what fits is shown";
        EXPECT_LE(e.lines.size(), budget.entityLines);
    }
    // Drawn again: still within the budget, and not told again.
    cache.invalidateAll();
    ASSERT_TRUE(cache.refresh());
    EXPECT_EQ(cache.stoppedCount(), 3u);
    // The handler refers to the local string, so it is taken away before that string goes out of
    // scope.
    AcEdCommandLine::instance().setOutput(nullptr);
    const std::string message = "The drawing is too large to show whole";
    ASSERT_NE(printed.find(message), std::string::npos) << printed;
    // The first and the last place found are the same only if the message occurs once. The ASSERT
    // above is needed because two failed searches would also compare equal.
    EXPECT_EQ(printed.find(message), printed.rfind(message)) << printed;
}

// Seen whole, the runaway entities' lines fall on few pixels and are
// drawn merged; zoomed in, lines that differ are drawn as they are, and
// the merged lines are made again only when the zoom moves on.
TEST(HostDrawingCache, EntitiesOfManyLinesAreMergedByPixelWhenSeenFromFar) {
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(runawayDrawing(), "runaway.dxf", report);
    ASSERT_TRUE(db) << report.error;
    AcEdCommandLine::instance().setOutput([](const std::string&) {});
    HostDrawingCache cache(db.get());
    HostDrawingCache::Budget budget;
    budget.entityLines = 20'000;
    cache.setBudget(budget);
    ASSERT_TRUE(cache.refresh());
    AcEdCommandLine::instance().setOutput(nullptr);
    // The size of a pixel in drawing units when the whole drawing is 1000 pixels wide.
    const double pixel = cache.extents().width() / 1000;
    const char* names[] = {"nested blocks", "MINSERT", "text"};
    for (std::uint32_t slot = 0; slot < 3; ++slot) {
        const HostDrawingCache::Entity& e = cache.entities()[slot];
        ASSERT_EQ(e.lines.size(), budget.entityLines) << names[slot];
        // The result is held by reference, and the address is compared below: the same vector
        // coming back for a pixel 1.5 times as large shows that the merged lines were reused.
        const std::vector<HostViewLine>& far = cache.linesAtPixel(slot, e.lines, pixel);
        EXPECT_LT(far.size(), e.lines.size() / 2) << names[slot];
        EXPECT_EQ(&cache.linesAtPixel(slot, e.lines, pixel * 1.5), &far) << names[slot] << ": kept for the zoom";
    }
    // The nested blocks draw one line over and over: one at any zoom. The
    // text's strokes differ when zoomed in: drawn as they are.
    EXPECT_EQ(cache.linesAtPixel(0, cache.entities()[0].lines, 1e-6).size(), 1u);
    const std::vector<HostViewLine>& text = cache.entities()[2].lines;
    // The same address means that the entity's own lines were handed back, not a merged copy.
    EXPECT_EQ(&cache.linesAtPixel(2, text, 1e-4), &text);
}

TEST(HostDrawingCache, AnOrdinaryDrawingIsDrawnWhole) {
    DxfLoadReport report;
    std::string entities;
    // Every line starts at a different x, so no two are alike. No budget is set, so the cache's
    // defaults must let all 100 through.
    for (int i = 0; i < 100; ++i)
        entities += pair(0, "LINE") + pair(8, "0") + pair(10, std::to_string(i)) + pair(20, "0") + pair(11, "1") +
                    pair(21, "1");
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(
        pair(0, "SECTION") + pair(2, "ENTITIES") + entities + pair(0, "ENDSEC") + pair(0, "EOF"), "lines.dxf", report);
    ASSERT_TRUE(db) << report.error;
    HostDrawingCache cache(db.get());
    ASSERT_TRUE(cache.refresh());
    EXPECT_EQ(cache.lineCount(), 100u);
    EXPECT_EQ(cache.stoppedCount(), 0u);
    EXPECT_EQ(&cache.linesAtPixel(0, cache.entities()[0].lines, 1000.0), &cache.entities()[0].lines)
        << "a few lines draw faster than they merge";
}
