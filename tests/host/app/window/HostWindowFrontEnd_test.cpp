/*
 * Drives the window front end as a user would and checks what the command line, menu bar, document
 * tabs and status bar show. Session tests pass a list of steps that a timer runs one a tick while
 * the command loop waits for input, so a step sees the prompt left by the one before it. The
 * fixture's WINDOWTEST command records how often it ran and which word it was given, which shows
 * whether typed text, keys and menu macros reached the command processor. Tabs and selection are
 * checked without a running session.
 */
#include <gtest/gtest.h>

#include "host/db/entities/AcDbLine.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>

#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdPrompts.h"
#include "host/app/window/HostCommandLineWidget.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/window/HostMainWindow.h"
#include "host/app/window/HostMenuBarWidget.h"
#include "host/app/menu/MenuBar.h"
#include "host/app/menu/MenuFileReader.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {

// The front end of a test, with a menu bar of its own.
struct FrontEndSession {
    // The front end works on menus by reference, so menus must stay declared before it: members
    // are built in that order and destroyed in reverse.
    FrontEndSession() : frontEnd(menus) {}
    void run(std::vector<std::function<void()>> steps) { WindowTest::runSession(frontEnd, std::move(steps)); }
    MenuBar menus;
    HostWindowFrontEnd frontEnd;
};

class WindowFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowTest::ensureApplication();
        // Registered again for each test because the function holds this fixture's address, which
        // is good only for the current test.
        AcEdCommandProcessor::instance().addHostCommand("WINDOWTEST", 0, [this] {
            // Counted before the prompt, so a cancelled command still counts as a run but leaves
            // word empty.
            ++runs;
            char text[64] = "";
            if (acedGetString(0, "Word: ", text, sizeof text) == RTNORM) word = text;
        }, false);
        AcEdCommandProcessor::instance().addHostCommand("NOOPTEST", 0, [] {}, false);
    }
    int runs = 0;
    std::string word;
};

TEST_F(WindowFrontEndTest, ALineTypedIntoTheCommandLineRunsItsCommand) {
    FrontEndSession s;
    HostCommandLineWidget* line = s.frontEnd.mainWindow()->commandLine();
    // Two steps, since the second line must arrive once the command is asking for its word; there
    // it is an answer, not a command name.
    s.run({
        [line] { line->enter("windowtest"); },
        [line] { line->enter("hello"); },
    });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(word, "hello");
    EXPECT_NE(line->history().indexOf("Command: windowtest\nWord: hello"), -1) << line->history().toStdString();
}

TEST_F(WindowFrontEndTest, CompletionHistoryAndEscape) {
    FrontEndSession s;
    HostCommandLineWidget* line = s.frontEnd.mainWindow()->commandLine();
    // The event goes straight to the input line and is handled before sendEvent returns, so the
    // text can be read right after it.
    auto key = [line](int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(line->inputLine(), &press);
    };
    QString completed, recalled;
    s.run({
        [&] {
            // At the command prompt Tab completes registered names.
            EXPECT_TRUE(line->completionsOf("windowt").contains("WINDOWTEST"));
            line->inputLine()->setText("windowt");
            key(Qt::Key_Tab);
            completed = line->inputLine()->text();
            // The completed name is entered as it stands, which starts the command and leaves it
            // waiting for the next step.
            line->enter(completed);
        },
        [&] {
            // Escape cancels the command waiting for its word.
            EXPECT_TRUE(line->completionsOf("windowt").isEmpty());
            key(Qt::Key_Escape);
        },
        [&] {
            key(Qt::Key_Up);
            recalled = line->inputLine()->text();
            // The recalled line is cleared, not entered, so the command does not start a second
            // time and runs stays at 1.
            line->inputLine()->clear();
        },
    });
    EXPECT_EQ(completed, "WINDOWTEST");
    EXPECT_EQ(recalled, "WINDOWTEST");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(word.empty());
    EXPECT_NE(line->history().indexOf("*Cancel*"), -1) << line->history().toStdString();
}

TEST_F(WindowFrontEndTest, TheMenuBarShowsTheModelAndRunsMacros) {
    FrontEndSession s;
    MenuGroup group;
    std::string error;
    // In a macro ^C^C cancels what is running and the semicolon acts as Enter, so Run starts
    // WINDOWTEST and answers its prompt with "menu". The ~ before a label makes that item
    // disabled.
    ASSERT_TRUE(MenuFileReader::parse("***MENUGROUP=TESTMENU\n***POP1\n**T\nID_T [&Tests]\nID_Run [&Run]^C^CWINDOWTEST;menu\n"
                                      "ID_Off [~&Off]^C^CWINDOWTEST\n",
                                      group, error))
        << error;
    ASSERT_TRUE(s.menus.loadGroup(std::move(group)));
    MenuGroup host;
    ASSERT_TRUE(MenuFileReader::parse("***MENUGROUP=RIXHOST\n***POP1\n**VIEW\nID_V [&View]\nID_L [&Layout]^C^C_LAYOUT\n", host,
                                      error))
        << error;
    ASSERT_TRUE(s.menus.loadGroup(std::move(host)));
    // The host's menu is the only one on the bar at first; the test menu is later put before it at
    // position 1.
    ASSERT_TRUE(s.menus.insertMenu(1, "RIXHOST", "POP1"));
    HostMenuBarWidget* bar = s.frontEnd.mainWindow()->menuBarWidget();
    // The host's View menu carries the window's own actions, also once the
    // bar was built again.
    auto viewActions = [&] {
        QStringList texts;
        // menuAt counts from 1, so the number of actions on the bar gives the last menu, which is
        // the host's View menu before and after the insertion.
        for (QAction* a : bar->menuAt(bar->actions().size())->actions()) texts << a->text();
        return texts;
    };
    QMenu* shown = nullptr;
    s.run({
        [&] {
            // Placed by menucmd while the session runs: shown at the next prompt.
            s.menus.menucmd("P1=+TESTMENU.POP1");
            // A command that does nothing is enough to bring up another prompt, and with it the
            // changed menu bar.
            s.frontEnd.type("NOOPTEST\n");
        },
        [&] {
            EXPECT_TRUE(viewActions().contains("Zoom &Extents")) << viewActions().join("|").toStdString();
            shown = bar->menuAt(1);
            ASSERT_NE(shown, nullptr);
            ASSERT_EQ(shown->actions().size(), 2);
            EXPECT_EQ(shown->title().remove(QChar('&')), "Tests");
            EXPECT_FALSE(shown->actions()[1]->isEnabled());
            // Triggering the action feeds the macro to the command line; the checks after the
            // session see its result.
            shown->actions()[0]->trigger();
        },
    });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(word, "menu");
    EXPECT_TRUE(viewActions().contains("&Pan Mode"));
}

TEST_F(WindowFrontEndTest, DocumentsHaveTabsAndTheMainWindowIsTheHostsFrame) {
    FrontEndSession s;
    QTabWidget* tabs = s.frontEnd.mainWindow()->tabs();
    // Counts are compared with this start value, so the test does not depend on which documents
    // are open already.
    int before = tabs->count();
    AcApDocument* a = WindowTest::newDocument();
    AcApDocument* b = WindowTest::newDocument();
    EXPECT_EQ(tabs->count(), before + 2);
    EXPECT_EQ(s.frontEnd.mainWindow()->currentView(), s.frontEnd.mainWindow()->viewOf(b));
    // The link works both ways: a new document brings its tab to the front, and choosing a tab
    // makes its document current.
    tabs->setCurrentWidget(s.frontEnd.mainWindow()->viewOf(a));
    EXPECT_EQ(acDocManagerPtr()->curDocument(), a);
    acDocManagerPtr()->closeDocument(a);
    acDocManagerPtr()->closeDocument(b);
    EXPECT_EQ(tabs->count(), before);
    EXPECT_EQ(s.frontEnd.mainFrame(), s.frontEnd.mainWindow());
}

TEST_F(WindowFrontEndTest, TheStatusBarCountsTheCurrentDrawingsSelection) {
    FrontEndSession s;
    AcApDocument* doc = WindowTest::newDocument();
    AcDbObjectIdArray ids;
    ids.append(WindowTest::add(doc->database(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
    ids.append(WindowTest::add(doc->database(), new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0))));
    doc->setPickfirstSet(ids);
    EXPECT_EQ(s.frontEnd.mainWindow()->selectionStatus(), "2 selected");
    // An empty set clears the text altogether; it does not read "0 selected".
    doc->setPickfirstSet(AcDbObjectIdArray());
    EXPECT_EQ(s.frontEnd.mainWindow()->selectionStatus(), "");
    acDocManagerPtr()->closeDocument(doc);
}
}  // namespace
