#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "host/app/window/HostAciPalette.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "tests/host/app/window/WindowTestSupport.h"
#include "tests/support/db/TestDrawing.h"

namespace {
AcDbObjectId addTo(AcDbDatabase* db, AcDbObjectId space, AcDbEntity* entity, int colorIndex = 256) {
    AcDbBlockTableRecord* block = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(block, space, AcDb::kForWrite) != Acad::eOk) {
        delete entity;
        return id;
    }
    entity->setDatabaseDefaults(db);
    if (colorIndex != 256) entity->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    if (block->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
    else delete entity;
    block->close();
    return id;
}
}  // namespace

// Model space holds a red line along x from 0 to 10 at y = 1 and a green one
// on a layer frozen in the viewport; the viewport, 40 x 20 at (50, 50) on
// the paper, shows the model at twice its size about (5, 0), turned by 90
// degrees.
TEST(HostViewportDrawable, APaperSpaceViewportShowsModelSpaceThroughItsView) {
    WindowTest::ensureApplication();
    AcApDocument* doc = WindowTest::newDocument();
    ASSERT_NE(doc, nullptr);
    AcDbDatabase* db = doc->database();
    AcDbObjectId hidden = addTestLayer(*db, "Hidden");
    auto* red = new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0));
    addTo(db, db->modelSpaceId(), red, 1);
    auto* green = new AcDbLine(AcGePoint3d(0, -1, 0), AcGePoint3d(10, -1, 0));
    AcDbObjectId greenId = addTo(db, db->modelSpaceId(), green, 3);
    AcDbEntity* e = nullptr;
    auto* vp = new AcDbViewport();
    vp->setCenterPoint(AcGePoint3d(50, 50, 0));
    vp->setWidth(40);
    vp->setHeight(20);
    vp->setViewCenter(AcGePoint2d(5, 0));
    vp->setViewHeight(10);  // 2 paper units a model unit
    vp->setTwistAngle(M_PI / 2);
    vp->setOn();
    AcDbObjectIdArray frozen;
    frozen.append(hidden);
    vp->freezeLayersInViewport(frozen);
    AcDbObjectId vpId = addTo(db, db->paperSpaceId(), vp);
    ASSERT_FALSE(vpId.isNull());
    ASSERT_EQ(acdbOpenAcDbEntity(e, greenId, AcDb::kForWrite), Acad::eOk);
    e->setLayer(hidden);
    e->close();
    ASSERT_EQ(db->setCurrentSpaceId(db->paperSpaceId()), Acad::eOk);
    // The layout's sheet: its limits.
    AcDbBlockTableRecord* paper = nullptr;
    ASSERT_EQ(acdbOpenObject(paper, db->paperSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbLayout* layout = nullptr;
    ASSERT_EQ(acdbOpenObject(layout, paper->getLayoutId(), AcDb::kForWrite), Acad::eOk);
    paper->close();
    layout->setLimits(AcGePoint2d(0, 0), AcGePoint2d(100, 100));
    layout->close();

    HostDrawingView view(db);
    view.resize(400, 400);
    view.zoomTo(HostBox(20, 20, 80, 80));
    QImage image;
    view.render(image);
    auto colourAt = [&](double x, double y) {
        QPointF p = view.toScreen(x, y);
        int hits = 0;
        for (int d = -1; d <= 1; ++d)
            hits += (image.pixel(static_cast<int>(p.x()) + d, static_cast<int>(p.y())) & 0xFFFFFF) == HostAciPalette::rgb(1);
        return hits > 0;
    };
    // Turned, model (x, 1) is 2 (1 - 5, -x) from the centre: paper (42, 50 - 2x), so the line runs
    // down from y = 50 and is cut at the viewport's lower edge, y = 40.
    int found = 0;
    for (double y = 41; y <= 49; y += 2) found += colourAt(42, y);
    EXPECT_GE(found, 4);
    EXPECT_FALSE(colourAt(42, 55));  // model x < 0: no line
    EXPECT_FALSE(colourAt(42, 36));  // beyond the viewport: cut away
    int greens = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) greens += (image.pixel(x, y) & 0xFFFFFF) == HostAciPalette::rgb(3);
    EXPECT_EQ(greens, 0);  // its layer is frozen in the viewport
    QPointF onSheet = view.toScreen(25, 25);
    EXPECT_EQ(image.pixel(static_cast<int>(onSheet.x()), static_cast<int>(onSheet.y())) & 0xFFFFFF, 0x2C3540u);
    acDocManagerPtr()->closeDocument(doc);
}

namespace {
std::string dxf(std::initializer_list<std::pair<int, std::string>> tags) {
    std::ostringstream out;
    for (const auto& [code, value] : tags) out << code << "\n" << value << "\n";
    return out.str();
}
}  // namespace

// A viewport clipped by a triangle shows model space inside the triangle only.
TEST(HostViewportDrawable, AViewportClippedByAPolylineShowsWhatLiesInsideIt) {
    WindowTest::ensureApplication();
    std::string file = dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                            {0, "SECTION"}, {2, "ENTITIES"},
                            {0, "LINE"}, {5, "20"}, {100, "AcDbEntity"}, {8, "0"}, {62, "1"}, {100, "AcDbLine"},
                            {10, "-100"}, {20, "0"}, {30, "0"}, {11, "100"}, {21, "0"}, {31, "0"},
                            {0, "LWPOLYLINE"}, {5, "2A"}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"},
                            {100, "AcDbPolyline"}, {90, "3"}, {70, "1"}, {10, "40"}, {20, "40"}, {10, "60"}, {20, "40"},
                            {10, "40"}, {20, "60"},
                            {0, "VIEWPORT"}, {5, "2B"}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbViewport"},
                            {10, "50"}, {20, "50"}, {30, "0"}, {40, "40"}, {41, "40"}, {68, "1"}, {69, "2"},
                            {12, "0"}, {22, "0"}, {45, "40"}, {90, "65536"}, {340, "2A"},
                            {0, "ENDSEC"}, {0, "EOF"}});
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(file, "clipped.dxf", report);
    ASSERT_NE(db, nullptr) << report.error;
    ASSERT_EQ(db->setCurrentSpaceId(db->paperSpaceId()), Acad::eOk);
    HostDrawingView view(db.get());
    view.resize(300, 300);
    view.zoomTo(HostBox(25, 25, 75, 75));
    QImage image;
    view.render(image);
    // The model's line y = 0 crosses the paper at y = 50, from x = 30 to 70; the triangle keeps 40 to 50.
    auto red = [&](double x) {
        QPointF p = view.toScreen(x, 50);
        for (int d = -1; d <= 1; ++d)
            if ((image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()) + d) & 0xFFFFFF) == HostAciPalette::rgb(1))
                return true;
        return false;
    };
    EXPECT_TRUE(red(45));
    EXPECT_FALSE(red(35));  // inside the viewport's rectangle, outside the triangle
    EXPECT_FALSE(red(55));
}

// A viewport looking along -X (from the right) shows model Y across and model
// Z upward: a line up the Z axis stands upright on the paper, and a line along
// X is seen end on, as a dot.
TEST(HostViewportDrawable, AViewportSeenFromTheSideShowsModelSpaceAlongItsViewDirection) {
    WindowTest::ensureApplication();
    std::string file = dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                            {0, "SECTION"}, {2, "ENTITIES"},
                            {0, "LINE"}, {5, "20"}, {100, "AcDbEntity"}, {8, "0"}, {62, "1"}, {100, "AcDbLine"},
                            {10, "0"}, {20, "0"}, {30, "0"}, {11, "0"}, {21, "0"}, {31, "10"},
                            {0, "LINE"}, {5, "21"}, {100, "AcDbEntity"}, {8, "0"}, {62, "3"}, {100, "AcDbLine"},
                            {10, "0"}, {20, "0"}, {30, "0"}, {11, "10"}, {21, "0"}, {31, "0"},
                            {0, "VIEWPORT"}, {5, "2B"}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbViewport"},
                            {10, "50"}, {20, "50"}, {30, "0"}, {40, "40"}, {41, "40"}, {68, "1"}, {69, "2"},
                            {12, "0"}, {22, "5"}, {16, "1"}, {26, "0"}, {36, "0"}, {45, "40"}, {90, "0"},
                            {0, "ENDSEC"}, {0, "EOF"}});
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(file, "side.dxf", report);
    ASSERT_NE(db, nullptr) << report.error;
    ASSERT_EQ(db->setCurrentSpaceId(db->paperSpaceId()), Acad::eOk);
    HostDrawingView view(db.get());
    view.resize(300, 300);
    view.zoomTo(HostBox(25, 25, 75, 75));
    QImage image;
    view.render(image);
    auto count = [&](std::uint32_t rgb, double x0, double y0, double x1, double y1) {
        QPointF a = view.toScreen(x0, y1), b = view.toScreen(x1, y0);
        int n = 0;
        for (int y = static_cast<int>(a.y()); y <= static_cast<int>(b.y()); ++y)
            for (int x = static_cast<int>(a.x()); x <= static_cast<int>(b.x()); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == rgb;
        return n;
    };
    // Model Z from 0 to 10 is paper y from 45 to 55 at x = 50 (the view's centre is (0, 5)).
    EXPECT_GE(count(HostAciPalette::rgb(1), 49.5, 45.5, 50.5, 54.5), 40);
    EXPECT_EQ(count(HostAciPalette::rgb(1), 25, 56, 75, 75), 0);
    // The X axis line, end on: no more than a dot at (50, 45).
    const int green = count(HostAciPalette::rgb(3), 25, 25, 75, 75);
    EXPECT_GE(green, 1);
    EXPECT_LE(green, 4);
}
