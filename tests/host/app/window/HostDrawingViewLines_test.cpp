#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "host/app/window/HostAciPalette.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/tables/AcDbLinetypeTableRecord.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {
std::string dxf(std::initializer_list<std::pair<int, std::string>> tags) {
    std::ostringstream out;
    for (const auto& [code, value] : tags) out << code << "\n" << value << "\n";
    return out.str();
}

// A linetype DASHED of dashes 10 long with gaps of 5; on it a line along
// y = 0, and two polylines with a vertex at x = 12, along y = 20 without
// and along y = 30 with linetype generation; a line 1 mm wide at y = 40.
std::string fixture() {
    return dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$LWDISPLAY"}, {290, "1"},
                {0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {70, "1"},
                {0, "LTYPE"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"}, {2, "DASHED"},
                {70, "0"}, {3, "__ __"}, {72, "65"}, {73, "2"}, {40, "15"}, {49, "10"}, {74, "0"}, {49, "-5"},
                {74, "0"}, {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"},
                {0, "LINE"}, {100, "AcDbEntity"}, {8, "0"}, {6, "DASHED"}, {62, "1"}, {100, "AcDbLine"}, {10, "0"},
                {20, "0"}, {30, "0"}, {11, "150"}, {21, "0"}, {31, "0"},
                {0, "LWPOLYLINE"}, {100, "AcDbEntity"}, {8, "0"}, {6, "DASHED"}, {62, "2"}, {100, "AcDbPolyline"},
                {90, "3"}, {70, "0"}, {10, "0"}, {20, "20"}, {10, "12"}, {20, "20"}, {10, "40"}, {20, "20"},
                {0, "LWPOLYLINE"}, {100, "AcDbEntity"}, {8, "0"}, {6, "DASHED"}, {62, "3"}, {100, "AcDbPolyline"},
                {90, "3"}, {70, "128"}, {10, "0"}, {20, "30"}, {10, "12"}, {20, "30"}, {10, "40"}, {20, "30"},
                {0, "LINE"}, {100, "AcDbEntity"}, {8, "0"}, {62, "4"}, {370, "100"}, {100, "AcDbLine"}, {10, "0"},
                {20, "40"}, {30, "0"}, {11, "150"}, {21, "40"}, {31, "0"},
                {0, "ENDSEC"}, {0, "EOF"}});
}

class DrawingViewLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowTest::ensureApplication();
        DxfLoadReport report;
        db = dxfReadMemory(fixture(), "lines.dxf", report);
        ASSERT_NE(db, nullptr) << report.error;
        view = std::make_unique<HostDrawingView>(db.get());
        view->resize(600, 200);
        view->zoomExtents();
        view->render(image);
    }
    // Whether the colour is in the pixel column of x, within a few pixels of y.
    bool drawnAt(double x, double y, std::uint32_t rgb) const {
        QPointF p = view->toScreen(x, y);
        for (int dy = -2; dy <= 2; ++dy)
            if ((image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()) + dy) & 0xFFFFFF) == rgb) return true;
        return false;
    }
    int thickness(double x, double y, std::uint32_t rgb) const {
        QPointF p = view->toScreen(x, y);
        int n = 0;
        for (int dy = -8; dy <= 8; ++dy)
            n += (image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()) + dy) & 0xFFFFFF) == rgb;
        return n;
    }

    std::unique_ptr<AcDbDatabase> db;
    std::unique_ptr<HostDrawingView> view;
    QImage image;
};
}  // namespace

TEST_F(DrawingViewLineTest, LinesShowTheirLinetypesDashesScaledByLtscale) {
    const std::uint32_t red = HostAciPalette::rgb(1);
    EXPECT_TRUE(drawnAt(5, 0, red));
    EXPECT_FALSE(drawnAt(12.5, 0, red));  // the first gap
    EXPECT_TRUE(drawnAt(20, 0, red));
    ASSERT_EQ(db->setLtscale(2.0), Acad::eOk);
    view->render(image);
    EXPECT_TRUE(drawnAt(12.5, 0, red));
    EXPECT_FALSE(drawnAt(25, 0, red));
}

TEST_F(DrawingViewLineTest, LinetypeGenerationLetsThePatternRunRoundVertices) {
    // Without it the pattern starts again at x = 12 with a dash; with it the gap 10 to 15 goes on.
    EXPECT_TRUE(drawnAt(13.5, 20, HostAciPalette::rgb(2)));
    EXPECT_FALSE(drawnAt(13.5, 30, HostAciPalette::rgb(3)));
    EXPECT_TRUE(drawnAt(5, 30, HostAciPalette::rgb(3)));
}

TEST_F(DrawingViewLineTest, LineweightsAreShownOnlyWithLwdisplay) {
    const std::uint32_t cyan = HostAciPalette::rgb(4);
    EXPECT_EQ(thickness(75, 40, cyan), 4);  // 1 mm at 96 pixels to the inch
    EXPECT_LE(thickness(75, 0, HostAciPalette::rgb(1)), 1);  // the default weight stays thin
    ASSERT_EQ(db->setLwdisplay(false), Acad::eOk);
    view->render(image);
    EXPECT_EQ(thickness(75, 40, cyan), 1);
}

TEST_F(DrawingViewLineTest, SeenFromAfarDashesShowWholeAndAnEntityWithinAPixelIsADotOfItsWeight) {
    const std::uint32_t red = HostAciPalette::rgb(1), cyan = HostAciPalette::rgb(4);
    // A pattern of 15 units in 3 pixels is too fine to show: the gap at 12.5 is drawn.
    view->setView(75, 20, 0.2);
    view->render(image);
    EXPECT_TRUE(drawnAt(12.5, 0, red));
    // 150 units in 0.75 pixels: each entity is one dot, the 1 mm line (drawn
    // last, over the others) 4 pixels square.
    view->setView(75, 20, 0.005);
    view->render(image);
    int cyans = 0, drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            cyans += (image.pixel(x, y) & 0xFFFFFF) == cyan;
            drawn += (image.pixel(x, y) & 0xFFFFFF) != 0x212830u;
        }
    EXPECT_EQ(cyans, 16);
    EXPECT_LE(drawn, 16 + 3);
}

TEST_F(DrawingViewLineTest, TextsOfALinetypeAreDrawnWhereTheirDashesBegin) {
    // Dashes of 10 and gaps of 5, each gap carrying "GAS" 2 high, 0.5 into it and 1 below the line.
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(db->getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* gas = new AcDbLinetypeTableRecord();
    gas->setName("GAS");
    gas->setNumDashes(2);
    gas->setDashLengthAt(0, 10);
    gas->setDashLengthAt(1, -5);
    gas->setTextAt(1, "GAS");
    gas->setShapeScaleAt(1, 2);
    gas->setShapeOffsetAt(1, AcGeVector2d(0.5, -1));
    gas->setPatternLength(15);
    AcDbObjectId gasId;
    ASSERT_EQ(table->add(gasId, gas), Acad::eOk);
    gas->close();
    table->close();
    AcDbObjectId id = WindowTest::add(db.get(), new AcDbLine(AcGePoint3d(0, 60, 0), AcGePoint3d(150, 60, 0)));
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
    line->setLinetype(gasId);
    line->close();
    view->cache().refresh();
    const HostDrawingCache::Entity* e = view->cache().find(id);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->extra, nullptr);
    double minX = 1e9, minY = 1e9, maxY = -1e9;
    int strokes = 0;
    for (const HostViewLine& l : e->extra->dashedLines) {
        if (l.y1 == 60.0 && l.y2 == 60.0) continue;
        ++strokes;
        minX = std::min({minX, l.x1, l.x2});
        minY = std::min({minY, l.y1, l.y2});
        maxY = std::max({maxY, l.y1, l.y2});
    }
    EXPECT_GT(strokes, 10 * 5);       // ten texts of several strokes each
    EXPECT_NEAR(minX, 10.5, 0.01);    // the first one where the first gap begins, moved along
    EXPECT_NEAR(minY, 59.0, 0.01);    // its baseline 1 below the line
    EXPECT_NEAR(maxY, 61.0, 0.01);    // and its capitals 2 high
    // The whole lines, for a view in which the pattern is too fine, have no text.
    for (const HostViewLine& l : e->lines) EXPECT_EQ(l.y1, 60.0);
}
