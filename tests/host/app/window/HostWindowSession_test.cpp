/*
 * Checks how a window session deals with file prompts, remembered window placement, mouse clicks
 * and closing. File requests pass from the command through a small host object to the front end,
 * and a modal driver answers the dialog in place of a user. Clicks and the close event are real Qt
 * events sent to the widgets between prompts. Commands registered here write into local variables
 * of the test, which are checked once the session has returned.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QMainWindow>
#include <QMouseEvent>

#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdHost.h"
#include "host/ap/AcEdPrompts.h"
#include "host/db/entities/AcDbLine.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/window/HostMainWindow.h"
#include "host/app/menu/MenuBar.h"
#include "tests/host/app/window/WindowTestSupport.h"
#include "host/mfc/modal/CFileDialog.h"
#include "host/mfc/modal/CModalDriver.h"
#include "host/win32/MessageBoxFlags.h"

namespace {

// Command-line services whose file dialog is the front end's.
struct DialogHost : AcEdHost {
    // Keeps only a reference, so the front end must outlive this host.
    explicit DialogHost(HostWindowFrontEnd& fe) : frontEnd(fe) {}
    // The expression and menu group services report that nothing is there; only the main frame and
    // the file dialog matter to these tests.
    bool evaluate(const std::string&, std::string&) override { return false; }
    bool hasExpressionCommand(const std::string&) override { return false; }
    void runExpressionCommand(const std::string&) override {}
    bool isMenuGroupLoaded(const std::string&) override { return false; }
    CWnd* mainFrame() override { return frontEnd.mainFrame(); }
    int fileDialog(const char* title, const char* defaultName, const char* extensions, int flags,
                   std::string& result) override {
        return frontEnd.fileDialog(title, defaultName, extensions, flags, result);
    }
    HostWindowFrontEnd& frontEnd;
};

// Answers every file dialog with one path and remembers what it was shown.
struct FileDialogDriver : CModalDriver {
    void runDialog(CDialog&) override {}
    void runPropertySheet(CPropertySheet&) override {}
    // Message boxes get their default button, so none can hold up the session.
    int runMessageBox(const CMessageBoxRequest& r) override { return r.defaultButton(); }
    int runFileDialog(CFileDialog& dialog) override {
        ++shown;
        title = dialog.GetTitle();
        saving = !dialog.IsOpenDialog();
        // A path the dialog does not accept counts as a cancel, and the command then adds no name.
        return dialog.SetResult({answer}) ? IDOK : IDCANCEL;
    }
    UINT runPopupMenu(CMenu&, UINT, CPoint, CWnd*) override { return 0; }
    std::string answer = "/tmp/chosen.dxf";
    std::string title;
    bool saving = false;
    int shown = 0;
};

TEST(HostWindowSession, TypedCommandsAskForFilesInTheDialogScriptsOnTheCommandLine) {
    WindowTest::ensureApplication();
    MenuBar menus;
    HostWindowFrontEnd frontEnd(menus);
    DialogHost host(frontEnd);
    // Set before the session starts, since the command's file request reaches the front end
    // through this host.
    acedSetHost(&host);
    FileDialogDriver driver;
    // The driver answers modal dialogs while this scope lives; it is declared after the driver and
    // so ends before it.
    CModalDriver::Scope scope(driver);
    std::vector<std::string> names;
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("FILETEST", 0, [&names] {
        resbuf rb;
        // A cancelled request returns before rb is read, as it then holds no string.
        if (acedGetFileD("Drawing to save", "", "dxf", kGetFileDNew, &rb) != RTNORM) return;
        names.push_back(rb.resval.rstring);
        // The string belongs to the caller, so it is copied into names first and freed afterwards.
        acutDelString(rb.resval.rstring);
    }, false);
    // Queues a command name and then its answer, as a script would: FILETEST starts from the queue
    // and takes "typed" as its file name without opening a dialog.
    p.addHostCommand("SCRIPTTEST", 0, [] { AcEdCommandLine::instance().pushAnswers({"FILETEST", "typed"}); }, false);
    WindowTest::runSession(frontEnd, {
        [&] { frontEnd.type("FILETEST\n"); },
        [&] { frontEnd.type("SCRIPTTEST\n"); },
    });
    // The host is a local object, so it is unregistered before it goes out of scope.
    acedSetHost(nullptr);
    // Two runs but one dialog: the scripted run took its name from the command line.
    EXPECT_EQ(driver.shown, 1);
    EXPECT_EQ(driver.title, "Drawing to save");
    EXPECT_TRUE(driver.saving);
    // The dialog's choice, then the scripted answer with the extension added.
    EXPECT_EQ(names, (std::vector<std::string>{"/tmp/chosen.dxf", "typed.dxf"}));
}

TEST(HostWindowSession, TheWindowComesBackWhereItWasLeft) {
    WindowTest::ensureApplication();
    AecSettingsStore* store = AecSettingsStore::application("rixhost");
    ASSERT_NE(store, nullptr);
    // Starts without a stored placement, so the value found later must come from the first
    // session.
    store->removeValue("MainWindow", "Placement");
    QRect left;
    {
        // The block destroys the first front end before the second is built, as if the program had
        // been closed and started again.
        MenuBar menus;
        HostWindowFrontEnd frontEnd(menus);
        WindowTest::runSession(frontEnd, {[&] {
            frontEnd.mainWindow()->qtWindow()->setGeometry(130, 90, 900, 640);
            // Read back from the window instead of reusing the numbers, in case the platform
            // adjusted the geometry.
            left = frontEnd.mainWindow()->qtWindow()->geometry();
        }});
    }
    EXPECT_TRUE(store->hasValue("MainWindow", "Placement"));
    MenuBar menus;
    HostWindowFrontEnd frontEnd(menus);
    QRect back;
    WindowTest::runSession(frontEnd, {[&] { back = frontEnd.mainWindow()->qtWindow()->geometry(); }});
    EXPECT_EQ(back.size(), left.size());
    EXPECT_EQ(back.topLeft(), left.topLeft());
}

// Sends a left click at a position in the view's own coordinates. The press lists the left button
// as held and the release lists none, as Qt does for a real click.
void click(HostDrawingView* view, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view, &release);
}

TEST(HostWindowSession, ClicksAnswerPromptsAndClosingTheWindowQuits) {
    WindowTest::ensureApplication();
    MenuBar menus;
    HostWindowFrontEnd frontEnd(menus);
    AcApDocument* doc = WindowTest::newDocument();
    AcDbObjectId line = WindowTest::add(doc->database(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    HostDrawingView* view = frontEnd.mainWindow()->viewOf(doc);
    ASSERT_NE(view, nullptr);
    // Starts at -1, away from the expected (60, 0), so a prompt that was never answered fails the
    // checks.
    ads_point point = {-1, -1, -1};
    char selected[32] = "";
    bool quit = false;
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("CLICKTEST", 0, [&] {
        // The second prompt is reached only if the first click gave a point.
        if (acedGetPoint(nullptr, "Specify point: ", point) != RTNORM) return;
        acedGetString(0, "Select objects: ", selected, sizeof selected);
    });
    // Stands in for the host's QUIT and notes that it ran. The session would also end through
    // ENDTEST once the steps run out, so only this flag shows that closing the window asked to
    // quit.
    p.addHostCommand("QUIT", 0, [&] {
        quit = true;
        AcEdCommandProcessor::instance().requestQuit();
    }, false);
    WindowTest::runSession(frontEnd, {
        [&] { frontEnd.type("CLICKTEST\n"); },
        [&] { click(view, view->toScreen(60, 0)); },
        [&] { click(view, view->toScreen(30, 0) + QPointF(0, 2)); },
        [&] {
            EXPECT_TRUE(doc->pickfirstSet().isEmpty());  // the clicks answered, they did not pick
            QCloseEvent close;
            QApplication::sendEvent(frontEnd.mainWindow()->qtWindow(), &close);
        },
    });
    // Replaces the function that refers to the local quit, which must not be called after this
    // test returns.
    p.addHostCommand("QUIT", 0, [] {}, false);
    // The tolerance is one pixel in drawing units, since a click can't be placed more finely than
    // that.
    EXPECT_NEAR(point[0], 60, 1 / view->scale());
    EXPECT_NEAR(point[1], 0, 1 / view->scale());
    char handle[20];
    line.handle().getIntoAsciiBuffer(handle, sizeof handle - 1);
    EXPECT_STREQ(selected, handle);
    EXPECT_TRUE(quit);
    EXPECT_TRUE(frontEnd.mainWindow()->qtWindow()->isVisible());  // the window goes with the front end
    acDocManagerPtr()->closeDocument(doc);
}

}  // namespace
