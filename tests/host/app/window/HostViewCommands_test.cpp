#include <gtest/gtest.h>

#include <cmath>

#include "host/app/menu/MenuBar.h"
#include "host/app/window/HostCommandLineWidget.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/window/HostMainWindow.h"
#include "host/app/window/HostViewCommands.h"
#include "host/db/entities/AcDbLine.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {

// ZOOM Window, a scale, Previous, Extents and All, and PAN, on the current
// drawing's view.
TEST(HostViewCommands, ZoomAndPanChangeTheCurrentView) {
    WindowTest::ensureApplication();
    MenuBar menus;
    HostWindowFrontEnd frontEnd(menus);
    HostViewCommands::registerCommands([&] { return frontEnd.mainWindow()->currentView(); });
    AcApDocument* doc = WindowTest::newDocument();
    WindowTest::add(doc->database(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0)));
    HostDrawingView* view = frontEnd.mainWindow()->viewOf(doc);
    ASSERT_NE(view, nullptr);
    view->resize(400, 300);
    struct Seen {
        HostBox box;
        double scale;
    };
    std::vector<Seen> seen;
    auto look = [&] { seen.push_back({view->visibleBox(), view->scale()}); };
    WindowTest::runSession(frontEnd, {
        [&] { frontEnd.type("ZOOM W 10,10 20,20\n"); },
        look,
        [&] { frontEnd.type("ZOOM 2X\n"); },
        look,
        [&] { frontEnd.type("ZOOM P\n"); },
        look,
        [&] { frontEnd.type("ZOOM E\n"); },
        look,
        [&] { frontEnd.type("PAN 0,0 10,0\n"); },
        look,
        [&] { frontEnd.type("ZOOM 0\nZOOM P\nZOOM P\nZOOM P\nZOOM P\n"); },
        look,
    });
    ASSERT_EQ(seen.size(), 6u);
    // The window shown whole, centred, filling the view's height.
    EXPECT_LE(seen[0].box.minX, 10.0);
    EXPECT_GE(seen[0].box.maxX, 20.0);
    EXPECT_NEAR(seen[0].box.height(), 10.0, 0.01);
    EXPECT_NEAR(seen[1].scale, 2 * seen[0].scale, 1e-9);
    EXPECT_NEAR(seen[2].scale, seen[0].scale, 1e-9);  // back to the window
    EXPECT_TRUE(seen[3].box.contains(HostBox(0, 0, 100, 100)));
    EXPECT_NEAR(seen[4].box.minX, seen[3].box.minX - 10.0, 1e-6);  // the drawing moved right
    // A zero factor is refused; Previous goes back through every view and
    // says so once none is left.
    EXPECT_NEAR(seen[5].box.minX, seen[3].box.minX, 1e-6);
    QString history = frontEnd.mainWindow()->commandLine()->history();
    EXPECT_NE(history.indexOf("Requires a point, a positive scale factor or an option keyword."), -1);
    acDocManagerPtr()->closeDocument(doc);
}
}  // namespace
