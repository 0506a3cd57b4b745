#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "host/app/window/HostAciPalette.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {
constexpr std::uint32_t kBackground = 0x212830;

// A DXF file from its group codes and values.
std::string dxf(std::initializer_list<std::pair<int, std::string>> tags) {
    std::ostringstream out;
    for (const auto& [code, value] : tags) out << code << "\n" << value << "\n";
    return out.str();
}

std::string square(double x0, double y0, double x1, double y1) {
    return dxf({{92, "3"}, {72, "0"}, {73, "1"}, {93, "4"},
                {10, std::to_string(x0)}, {20, std::to_string(y0)}, {10, std::to_string(x1)}, {20, std::to_string(y0)},
                {10, std::to_string(x1)}, {20, std::to_string(y1)}, {10, std::to_string(x0)}, {20, std::to_string(y1)},
                {97, "0"}});
}

std::string hatch(const std::string& color, const std::string& pattern, bool solid, const std::string& loops,
                  int loopCount, const std::string& tail) {
    return dxf({{0, "HATCH"}, {100, "AcDbEntity"}, {8, "0"}, {62, color}, {100, "AcDbHatch"}, {10, "0"}, {20, "0"},
                {30, "0"}, {210, "0"}, {220, "0"}, {230, "1"}, {2, pattern}, {70, solid ? "1" : "0"}, {71, "0"},
                {91, std::to_string(loopCount)}}) +
           loops + tail;
}

// Six areas in a row of 100 x 60 units: a solid hatch with a hole, a pattern
// hatch of level lines 5 apart, a gradient hatch; above them a SOLID, a wide
// polyline, and a wipeout over a line drawn before it, with a line after it.
std::string fixture() {
    std::string s = dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                         {0, "SECTION"}, {2, "ENTITIES"}});
    s += hatch("1", "SOLID", true, square(0, 0, 30, 30) + square(10, 10, 20, 20), 2,
               dxf({{75, "0"}, {76, "1"}, {98, "0"}}));
    s += hatch("3", "LEVEL", false, square(40, 0, 70, 30), 1,
               dxf({{75, "0"}, {76, "2"}, {52, "0"}, {41, "1"}, {77, "0"}, {78, "1"}, {53, "0"}, {43, "0"}, {44, "2.5"},
                    {45, "0"}, {46, "5"}, {79, "0"}, {98, "0"}}));
    s += hatch("1", "SOLID", true, square(80, 0, 100, 30), 1,
               dxf({{75, "0"}, {76, "1"}, {98, "0"}, {450, "1"}, {451, "0"}, {452, "0"}, {453, "2"}, {460, "0"},
                    {461, "0"}, {463, "0"}, {421, std::to_string(0x3366CC)}, {463, "1"}, {421, std::to_string(0xCC6633)},
                    {470, "LINEAR"}}));
    s += dxf({{0, "SOLID"}, {100, "AcDbEntity"}, {8, "0"}, {62, "5"}, {100, "AcDbTrace"}, {10, "0"}, {20, "40"},
              {30, "0"}, {11, "30"}, {21, "40"}, {31, "0"}, {12, "0"}, {22, "60"}, {32, "0"}, {13, "30"}, {23, "60"},
              {33, "0"}});
    s += dxf({{0, "LWPOLYLINE"}, {100, "AcDbEntity"}, {8, "0"}, {62, "6"}, {100, "AcDbPolyline"}, {90, "2"},
              {70, "0"}, {43, "6"}, {10, "40"}, {20, "50"}, {10, "70"}, {20, "50"}});
    s += dxf({{0, "LINE"}, {100, "AcDbEntity"}, {8, "0"}, {62, "2"}, {100, "AcDbLine"}, {10, "80"}, {20, "48"},
              {30, "0"}, {11, "100"}, {21, "48"}, {31, "0"}});
    s += dxf({{0, "WIPEOUT"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbWipeout"}, {90, "0"}, {10, "82"}, {20, "42"},
              {30, "0"}, {11, "16"}, {21, "0"}, {31, "0"}, {12, "0"}, {22, "16"}, {32, "0"}, {13, "1"}, {23, "1"},
              {70, "7"}, {280, "0"}, {281, "50"}, {282, "50"}, {283, "0"}, {71, "1"}, {91, "0"}});
    s += dxf({{0, "LINE"}, {100, "AcDbEntity"}, {8, "0"}, {62, "4"}, {100, "AcDbLine"}, {10, "80"}, {20, "52"},
              {30, "0"}, {11, "100"}, {21, "52"}, {31, "0"}});
    s += dxf({{0, "ENDSEC"}, {0, "EOF"}});
    return s;
}

class DrawingViewFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowTest::ensureApplication();
        DxfLoadReport report;
        db = dxfReadMemory(fixture(), "fills.dxf", report);
        ASSERT_NE(db, nullptr) << report.error;
        view = std::make_unique<HostDrawingView>(db.get());
        view->resize(500, 300);
        view->zoomExtents();
        view->render(image);
    }
    // The colour at a drawing point.
    std::uint32_t at(double x, double y) const {
        QPointF p = view->toScreen(x, y);
        return image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xFFFFFF;
    }
    // Whether a colour is in the few pixels about a drawing point.
    bool near(double x, double y, std::uint32_t rgb) const {
        QPointF p = view->toScreen(x, y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if ((image.pixel(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy) & 0xFFFFFF) == rgb)
                    return true;
        return false;
    }

    std::unique_ptr<AcDbDatabase> db;
    std::unique_ptr<HostDrawingView> view;
    QImage image;
};
}  // namespace

TEST_F(DrawingViewFillTest, AreasAreFilledWithTheirHolesPatternsAndGradients) {
    const std::uint32_t red = HostAciPalette::rgb(1), green = HostAciPalette::rgb(3);
    EXPECT_EQ(at(5, 5), red);
    EXPECT_EQ(at(25, 15), red);
    EXPECT_EQ(at(15, 15), kBackground);  // the hole
    // The pattern's level lines at y = 2.5, 7.5, ...; nothing between them, no boundary drawn.
    EXPECT_TRUE(near(55, 12.5, green));
    EXPECT_EQ(at(55, 10), kBackground);
    EXPECT_FALSE(near(40, 10, green));
    // A linear gradient at angle 0 runs from its first colour on the left to its second on the right.
    auto close = [](std::uint32_t a, std::uint32_t b, int within) {
        for (int bits : {16, 8, 0})
            if (std::abs(static_cast<int>((a >> bits) & 0xFF) - static_cast<int>((b >> bits) & 0xFF)) > within) return false;
        return true;
    };
    EXPECT_TRUE(close(at(80.5, 15), 0x3366CC, 12)) << std::hex << at(80.5, 15);
    EXPECT_TRUE(close(at(90, 15), 0x806680, 6)) << std::hex << at(90, 15);
    EXPECT_TRUE(close(at(99.5, 15), 0xCC6633, 12)) << std::hex << at(99.5, 15);
    EXPECT_EQ(at(90, 5), at(90, 25)) << "the same colour across the direction";
    EXPECT_EQ(at(15, 50), HostAciPalette::rgb(5));   // SOLID
    EXPECT_EQ(at(55, 51.5), HostAciPalette::rgb(6));  // a wide polyline 6 wide
}

TEST_F(DrawingViewFillTest, AWipeoutHidesWhatWasDrawnBeforeIt) {
    EXPECT_TRUE(near(81, 48, HostAciPalette::rgb(2)));   // the first line, left of the wipeout
    EXPECT_FALSE(near(90, 48, HostAciPalette::rgb(2)));  // under it
    EXPECT_TRUE(near(90, 52, HostAciPalette::rgb(4)));   // the line drawn after it
    EXPECT_EQ(at(90, 45), kBackground);
}

TEST_F(DrawingViewFillTest, FillModeOffShowsOutlinesOnlyAndTheCacheFollowsIt) {
    ASSERT_EQ(db->setFillmode(false), Acad::eOk);
    view->render(image);
    EXPECT_EQ(at(5, 5), kBackground);
    EXPECT_TRUE(near(0, 5, HostAciPalette::rgb(1)));  // the outline stays
    EXPECT_EQ(at(15, 50), kBackground);
    EXPECT_FALSE(near(90, 48, HostAciPalette::rgb(2)));  // a wipeout still hides
}
