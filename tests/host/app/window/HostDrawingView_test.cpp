/*
 * Tests the drawing view through synthetic mouse events, rendered pixels and the contents of its
 * cache. The fixture builds a small document, sets a view on its database and counts selection
 * changes through an editor reactor. Tests then click, drag or edit entities and look at the
 * pickfirst set, at the number of pixels of an exact colour, or at the cached lines and boxes.
 * Colours identify entities, so a test that adds one gives it a colour of its own where it has to
 * be told apart.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/entities/AcDbXline.h"
#include "host/ap/AcEdRubberBand.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/app/window/HostAciPalette.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {

// Counts notifications rather than keeping selections, so a test can tell a change that was
// announced from one that was not.
struct PickfirstLog : AcEditorReactor {
    int count = 0;
    void pickfirstModified() override { ++count; }
};

// A document with two horizontal lines and a circle between them, in a view
// of 400 x 300 pixels zoomed to its extents.
class DrawingViewTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body but not TearDown, which is why TearDown checks
    // doc before closing it.
    void SetUp() override {
        WindowTest::ensureApplication();
        doc = WindowTest::newDocument();
        ASSERT_NE(doc, nullptr);
        db = doc->database();
        lower = WindowTest::add(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)), 1);
        upper = WindowTest::add(db, new AcDbLine(AcGePoint3d(0, 60, 0), AcGePoint3d(100, 60, 0)));
        circle = WindowTest::add(db, new AcDbCircle(AcGePoint3d(50, 30, 0), AcGeVector3d(0, 0, 1), 10), 3);
        view = std::make_unique<HostDrawingView>(db);
        view->setDocument(doc);
        view->resize(400, 300);
        view->zoomExtents();
        acedEditor->addReactor(&log);
    }
    // The reverse of SetUp: the reactor is a member of the fixture and must be off the editor
    // before the fixture dies, and the view goes before the document whose database it was built
    // on.
    void TearDown() override {
        acedEditor->removeReactor(&log);
        view.reset();
        if (doc) acDocManagerPtr()->closeDocument(doc);
    }

    void click(QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        press(at, mods);
        release(at, mods);
    }
    // sendEvent delivers directly, so the view has handled the press when this returns. The second
    // button argument is the state after the event, hence left on a press and none on a release.
    void press(QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, mods);
        QApplication::sendEvent(view.get(), &e);
    }
    // A move has no button of its own but reports the left one as held, which is what a drag
    // needs.
    void move(QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, mods);
        QApplication::sendEvent(view.get(), &e);
    }
    void release(QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(view.get(), &e);
    }
    // Stops halfway on the way to the end, so the view sees the pointer under way and not just a
    // jump to the last point.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        press(from, mods);
        move((from + to) / 2, mods);
        move(to, mods);
        release(to, mods);
    }
    // Keeps the order of the set, so tests can check in which order entities were added.
    std::vector<AcDbObjectId> picked() const {
        std::vector<AcDbObjectId> ids;
        for (int i = 0; i < doc->pickfirstSet().length(); ++i) ids.push_back(doc->pickfirstSet()[i]);
        return ids;
    }
    // Pixels of a colour in the rendered image.
    int count(std::uint32_t rgb) {
        // Renders afresh on each call, so changes made since the last call show. The mask drops
        // the alpha byte and the match is exact: a pixel blended with the background does not
        // count.
        QImage image;
        view->render(image);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == rgb;
        return n;
    }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
    AcDbObjectId lower, upper, circle;
    std::unique_ptr<HostDrawingView> view;
    PickfirstLog log;
};

TEST_F(DrawingViewTest, EntitiesAreDrawnInTheirColours) {
    EXPECT_GT(count(HostAciPalette::rgb(1)), 300);  // the red line across the view
    EXPECT_GT(count(HostAciPalette::rgb(7)), 300);  // by layer: layer 0 is white
    EXPECT_GT(count(HostAciPalette::rgb(3)), 100);  // the green circle
    EXPECT_EQ(HostAciPalette::rgb(7), 0xFFFFFFu);
}

TEST_F(DrawingViewTest, AClickPicksTheEntityUnderTheCursor) {
    // Two pixels below the line on screen, to show that a near miss still picks.
    click(view->toScreen(20, 60) + QPointF(0, 2));
    EXPECT_EQ(picked(), std::vector<AcDbObjectId>{upper});
    EXPECT_EQ(log.count, 1);

    click(view->toScreen(80, 0), Qt::ShiftModifier);
    EXPECT_EQ(picked(), (std::vector<AcDbObjectId>{upper, lower}));
    EXPECT_EQ(log.count, 2);

    // On nothing: the selection is cleared, and with shift it is kept.
    click(view->toScreen(20, 30), Qt::ShiftModifier);
    EXPECT_EQ(picked().size(), 2u);
    click(view->toScreen(20, 30));
    EXPECT_TRUE(picked().empty());
    // Three notifications for four clicks: the shift click on nothing changed no selection and
    // announced nothing.
    EXPECT_EQ(log.count, 3);
}

TEST_F(DrawingViewTest, WindowTakesWhatLiesInsideCrossingWhatItTouches) {
    // Around the circle and through the middle of both lines.
    QPointF a = view->toScreen(35, 70), b = view->toScreen(65, -10);
    // The rectangle spans x 35 to 65 and y -10 to 70. The circle, 40 to 60 by 20 to 40, fits
    // inside; the lines run from 0 to 100 and stick out on both sides.
    drag(a, b);  // left to right: window
    EXPECT_EQ(picked(), std::vector<AcDbObjectId>{circle});
    drag(b, a);  // right to left: crossing
    std::vector<AcDbObjectId> ids = picked();
    // Sorted on both sides because the order in which a crossing adds entities is not part of the
    // test.
    std::sort(ids.begin(), ids.end());
    std::vector<AcDbObjectId> all{lower, upper, circle};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(ids, all);
    // A crossing inside the circle's box that touches none of its chords.
    drag(view->toScreen(52, 32), view->toScreen(48, 28));
    // The corners are about 2.8 from the centre, far inside the radius of 10. The empty result
    // also shows that a drag which hits nothing drops the three picked before.
    EXPECT_TRUE(picked().empty());
}

TEST_F(DrawingViewTest, SelectedAndHighlightedEntitiesAreDashed) {
    const std::uint32_t red = HostAciPalette::rgb(1);
    int solid = count(red);
    doc->setPickfirstSet(AcDbObjectIdArray());
    AcDbObjectIdArray ids;
    ids.append(lower);
    doc->setPickfirstSet(ids);
    int dashed = count(red);
    // The bounds are wide on purpose: a good part of the line must vanish and a good part must
    // stay, whatever the exact dash lengths.
    EXPECT_LT(dashed, solid * 3 / 4);
    EXPECT_GT(dashed, solid / 4);

    // Deselected first, so that highlighting alone can account for the dashes counted next.
    doc->setPickfirstSet(AcDbObjectIdArray());
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, lower, AcDb::kForRead), Acad::eOk);
    e->highlight();
    e->close();
    EXPECT_EQ(count(red), dashed);
    ASSERT_EQ(acdbOpenAcDbEntity(e, lower, AcDb::kForRead), Acad::eOk);
    e->unhighlight();
    e->close();
    EXPECT_EQ(count(red), solid);
}

TEST_F(DrawingViewTest, TheCacheFollowsAppendModifyEraseAndUnerase) {
    HostDrawingCache& cache = view->cache();
    cache.refresh();
    EXPECT_EQ(cache.entityCount(), 3u);
    const std::uint32_t blue = HostAciPalette::rgb(5);
    AcDbObjectId added = WindowTest::add(db, new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(90, 10, 0)), 5);
    // Counting renders the view, and that brings the cache up to date; the entity count below
    // relies on it, with no refresh of its own.
    EXPECT_GT(count(blue), 200);
    EXPECT_EQ(cache.entityCount(), 4u);

    // Moved up to y = 50: it is found there, not where it was.
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, added, AcDb::kForWrite), Acad::eOk);
    AcGeMatrix3d up;
    up.setToTranslation(AcGeVector3d(0, 40, 0));
    e->transformBy(up);
    e->close();
    // x = 15 keeps clear of the circle, which starts at 40, and y = 10 and y = 50 are each 10
    // units from the nearest fixture line, so neither probe can hit one of those.
    EXPECT_EQ(view->entityAt(view->toScreen(15, 10).toPoint()), AcDbObjectId());
    EXPECT_EQ(view->entityAt(view->toScreen(15, 50).toPoint()), added);

    ASSERT_EQ(acdbOpenAcDbEntity(e, added, AcDb::kForWrite), Acad::eOk);
    e->erase();
    e->close();
    EXPECT_EQ(count(blue), 0);
    EXPECT_EQ(view->entityAt(view->toScreen(15, 50).toPoint()), AcDbObjectId());

    AcDbObject* o = nullptr;
    // The last argument allows opening an erased object; without it the open would fail and the
    // erase could not be undone.
    ASSERT_EQ(acdbOpenAcDbObject(o, added, AcDb::kForWrite, true), Acad::eOk);
    o->erase(false);
    o->close();
    EXPECT_GT(count(blue), 200);
    EXPECT_EQ(cache.entityCount(), 4u);
}

TEST_F(DrawingViewTest, ZoomKeepsThePointUnderTheCursorAndPanMoves) {
    QPoint at(100, 80);
    double x0, y0, x1, y1;
    view->toWorld(at, x0, y0);
    view->zoomAbout(at, 4.0);
    view->toWorld(at, x1, y1);
    EXPECT_NEAR(x0, x1, 1e-9);
    EXPECT_NEAR(y0, y1, 1e-9);

    // Read after the zoom, so the pan is measured against the new centre and scale.
    double cx = view->centerX();
    view->setPanMode(true);
    QPointF from(200, 150), to(240, 150);
    press(from);
    move(to);
    release(to);
    // Dragging 40 pixels to the right pulls the drawing along, so the world point at the centre
    // moves left by 40 pixels' worth of units.
    EXPECT_NEAR(view->centerX(), cx - 40 / view->scale(), 1e-9);
    EXPECT_TRUE(picked().empty());  // panning picks nothing
}

}  // namespace

TEST_F(DrawingViewTest, RaysAndConstructionLinesStayOutOfTheExtents) {
    HostBox before = view->cache().extents();
    WindowTest::add(db, new AcDbXline(AcGePoint3d(50, 30, 0), AcGeVector3d(1, 1, 0)), 4);
    auto* ray = new AcDbRay();
    ray->setBasePoint(AcGePoint3d(0, 0, 0));
    ray->setUnitDir(AcGeVector3d(0, 1, 0));
    WindowTest::add(db, ray, 4);
    // Zooming again gives the new entities their chance to widen the extents; the boxes before and
    // after must still agree.
    view->zoomExtents();
    HostBox after = view->cache().extents();
    EXPECT_DOUBLE_EQ(after.minX, before.minX);
    EXPECT_DOUBLE_EQ(after.maxY, before.maxY);
    EXPECT_GT(count(HostAciPalette::rgb(4)), 200);  // yet they are drawn across the view
}

TEST_F(DrawingViewTest, CurvesStayRoundWhenZoomedIn) {
    // The cached chords of the circle (r = 10) stray 0.05 from it; zoomed in
    // to 200 pixels a unit that would be 10 pixels, so the circle is drawn again finely.
    const double step = 2 * M_PI / 32, mid = step / 2;
    // The middle of a chord, where it strays furthest: 10 * (1 - cos(pi / 32)) is about 0.048, or
    // some 9.6 pixels at this zoom. The search below allows one pixel to either side, so the
    // coarse chord cannot pass.
    const double x = 50 + 10 * std::cos(mid), y = 30 + 10 * std::sin(mid);
    view->zoomTo(HostBox(x - 1, y - 0.75, x + 1, y + 0.75));
    QImage image;
    view->render(image);
    QPointF p = view->toScreen(x, y);
    int found = 0;
    for (int dx = -1; dx <= 1; ++dx)
        found += (image.pixel(static_cast<int>(p.x()) + dx, static_cast<int>(p.y())) & 0xFFFFFF) == HostAciPalette::rgb(3);
    EXPECT_GT(found, 0);
}

TEST_F(DrawingViewTest, ARubberBandRunsFromTheBasePointToTheCursorWhileAPromptWaits) {
    // Bright pixels along the diagonal from (0, 60) to (100, 0), away from the circle.
    auto along = [&](const QImage& shot) {
        int bright = 0;
        for (int i = 0; i < 30; ++i) {
            // t runs from 0.1 to about 0.34, that is from (10, 54) to about (34, 39.5), which ends
            // before the circle's left edge at x = 40.
            double t = 0.1 + 0.25 * i / 30;
            // A grabbed picture is measured in device pixels, so the widget position is scaled to
            // match.
            QPointF p = view->toScreen(100 * t, 60 - 60 * t) * shot.devicePixelRatio();
            bool lit = false;
            for (int d = -1; d <= 1 && !lit; ++d)
                lit = qGray(shot.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()) + d)) > 100;
            // A sample counts once however many of its three pixels are lit, so the result is at
            // most 30.
            bright += lit;
        }
        return bright;
    };
    move(view->toScreen(100, 0));
    EXPECT_EQ(along(view->grab().toImage()), 0);
    {
        const double base[3] = {0, 60, 0};
        // The band lasts as long as this scope; base is declared before it and so outlives it.
        AcEdRubberBand::Scope band(base);
        move(view->toScreen(100, 0));
        EXPECT_GT(along(view->grab().toImage()), 15);
    }
    EXPECT_EQ(along(view->grab().toImage()), 0);  // gone with the prompt
}

TEST_F(DrawingViewTest, MultilineTextShowsItsInlineColoursAndHeights) {
    // Between the lines: a red word, one twice as high in the entity's colour, a green one on the next line.
    auto* text = new AcDbMText();
    text->setLocation(AcGePoint3d(5, 50, 0));
    text->setTextHeight(3);
    text->setContents("{\\C1;RED} {\\H2x;BIG}\\P\\C3;GREEN");
    const std::uint32_t red = HostAciPalette::rgb(1), green = HostAciPalette::rgb(3), blue = HostAciPalette::rgb(5);
    // The lower line is already red and the circle green, so only the increase can be put down to
    // the text.
    int redBefore = count(red), greenBefore = count(green);
    WindowTest::add(db, text, 5);
    EXPECT_GT(count(red), redBefore + 10);
    EXPECT_GT(count(green), greenBefore + 10);
    const HostDrawingCache::Entity* e = view->cache().find(view->cache().entities().back().id);
    ASSERT_NE(e, nullptr);
    // The big word, in the entity's blue, reaches 3 higher than the red one on the same baseline.
    auto top = [&](std::uint32_t rgb) {
        // The start value lies far below the drawing: if a colour has no lines, the comparison
        // fails instead of passing by chance.
        double y = -1e9;
        for (const HostViewLine& l : e->lines)
            if (l.rgb == rgb) y = std::max({y, l.y1, l.y2});
        return y;
    };
    // Heights are 3 and 2 * 3 = 6 on one baseline, so the tops differ by 3; the tolerance leaves
    // room for the shapes of the letters.
    EXPECT_NEAR(top(blue) - top(red), 3.0, 0.5);
}

TEST_F(DrawingViewTest, TextOfAVerticalStyleRunsDownward) {
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(db->getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbTextStyleTableRecord();
    style->setName("UPRIGHT");
    style->setIsVertical(true);
    AcDbObjectId styleId;
    ASSERT_EQ(table->add(styleId, style), Acad::eOk);
    style->close();
    table->close();
    auto boxOf = [&](bool vertical) {
        auto* text = new AcDbText();
        text->setPosition(AcGePoint3d(50, 50, 0));
        text->setHeight(3);
        text->setTextString("ABCD");
        if (vertical) text->setTextStyle(styleId);
        AcDbObjectId id = WindowTest::add(db, text);
        // The text was just added, so the cache must be refreshed before find can return it; the
        // box is handed back as a copy.
        view->cache().refresh();
        return view->cache().find(id)->box;
    };
    HostBox across = boxOf(false), down = boxOf(true);
    EXPECT_GT(across.width(), 3 * across.height());
    EXPECT_GT(down.height(), 3 * down.width());
    EXPECT_LE(down.maxY, 50.0);  // down from the insertion point
    EXPECT_NEAR((down.minX + down.maxX) / 2, 50.0, 0.5);
}
