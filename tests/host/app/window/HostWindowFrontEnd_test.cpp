/*
 * Drives the window front end through its widgets and checks the command line, menu bar, document
 * tabs, status bar and layout tabs. A FrontEndSession pairs a menu bar with a front end; its run
 * hands a list of steps to WindowTest::runSession, which performs one per timer tick while the
 * command line waits and then types ENDTEST to stop. Results land in locals or in the fixture's
 * runs and word, which the registered WINDOWTEST command fills. The document and selection tests
 * need no session, since the widgets follow the document manager directly.
 */
#include <gtest/gtest.h>

#include "host/db/entities/AcDbLine.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>

#include "host/ap/AcApLayoutManager.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdPrompts.h"
#include "host/app/window/HostCommandLineWidget.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/window/HostMainWindow.h"
#include "host/app/window/HostMenuBarWidget.h"
#include "host/app/menu/MenuBar.h"
#include "host/app/menu/MenuFileReader.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {

// A second paper layout with its own block, as drawings with several sheets have.
AcDbObjectId addLayout(AcDbDatabase* db, const char* name, int tabOrder) {
    AcDbBlockTable* table = nullptr;
    AcDbObjectId blockId, layoutId;
    if (db->getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) return blockId;
    auto* block = new AcDbBlockTableRecord();
    block->setName("*Paper_Space0");
    if (table->add(blockId, block) == Acad::eOk) block->close();
    else delete block;
    table->close();
    AcDbDictionary* layouts = nullptr;
    if (acdbOpenObject(layouts, db->layoutDictionaryId(), AcDb::kForWrite) != Acad::eOk) return blockId;
    auto* layout = new AcDbLayout();
    layout->setLayoutName(name);
    layout->setTabOrder(tabOrder);
    layout->setBlockTableRecordId(blockId);
    if (layouts->setAt(name, layout, layoutId) == Acad::eOk) layout->close();
    else delete layout;
    layouts->close();
    // The block can point back at its layout only now, because setAt has just produced layoutId;
    // block and layout then refer to each other.
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) == Acad::eOk) {
        block->setLayoutId(layoutId);
        block->close();
    }
    // The caller gets the block's id, not the layout's, to compare with the space the view's cache
    // shows.
    return blockId;
}

// The front end of a test, with a menu bar of its own.
struct FrontEndSession {
    FrontEndSession() : frontEnd(menus) {}
    void run(std::vector<std::function<void()>> steps) { WindowTest::runSession(frontEnd, std::move(steps)); }
    // Declared before frontEnd so that it is built first and destroyed last; the constructor hands
    // it to the front end.
    MenuBar menus;
    HostWindowFrontEnd frontEnd;
};

// Registers the commands the sessions type. GoogleTest builds a new fixture for each test, so the
// counters start afresh and the commands are registered again to capture the current one.
class WindowFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowTest::ensureApplication();
        AcEdCommandProcessor::instance().addHostCommand("WINDOWTEST", 0, [this] {
            ++runs;
            char text[64] = "";
            // word is set only on RTNORM, while runs was counted before the prompt: a cancelled
            // command leaves runs at 1 and word empty.
            if (acedGetString(0, "Word: ", text, sizeof text) == RTNORM) word = text;
        }, false);
        // Does nothing; a step types it to bring the command line round to its next prompt.
        AcEdCommandProcessor::instance().addHostCommand("NOOPTEST", 0, [] {}, false);
    }
    int runs = 0;
    std::string word;
};

TEST_F(WindowFrontEndTest, ALineTypedIntoTheCommandLineRunsItsCommand) {
    FrontEndSession s;
    HostCommandLineWidget* line = s.frontEnd.mainWindow()->commandLine();
    // The two lines are separate steps because the second answers the prompt that the first one's
    // command opens; the word must arrive while acedGetString is waiting.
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
    // sendEvent delivers the key press before it returns, so a step can read the input line
    // straight after calling key.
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
            line->enter(completed);
        },
        [&] {
            // Escape cancels the command waiting for its word.
            EXPECT_TRUE(line->completionsOf("windowt").isEmpty());
            key(Qt::Key_Escape);
        },
        [&] {
            // Up brings back the last line entered; it is cleared again rather than entered, so
            // WINDOWTEST does not run a second time.
            key(Qt::Key_Up);
            recalled = line->inputLine()->text();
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
    // In the Run item, the text after the label is the macro: ^C^C cancels whatever is running and
    // the semicolon acts as Enter, so WINDOWTEST starts and "menu" answers its prompt. The tilde
    // in the last item's label disables it.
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
    // Puts the host's View menu first on the bar; inserting TESTMENU at position 1 later pushes it
    // to second.
    ASSERT_TRUE(s.menus.insertMenu(1, "RIXHOST", "POP1"));
    HostMenuBarWidget* bar = s.frontEnd.mainWindow()->menuBarWidget();
    // The host's View menu carries the window's own actions, also once the
    // bar was built again.
    auto viewActions = [&] {
        QStringList texts;
        // menuAt counts from 1, so the number of actions on the bar names the last menu; that is
        // still View after TESTMENU goes in before it.
        for (QAction* a : bar->menuAt(bar->actions().size())->actions()) texts << a->text();
        return texts;
    };
    QMenu* shown = nullptr;
    s.run({
        [&] {
            // Placed by menucmd while the session runs: shown at the next prompt.
            s.menus.menucmd("P1=+TESTMENU.POP1");
            s.frontEnd.type("NOOPTEST\n");
        },
        [&] {
            EXPECT_TRUE(viewActions().contains("Zoom &Extents")) << viewActions().join("|").toStdString();
            shown = bar->menuAt(1);
            // A failed ASSERT here returns from the lambda alone; the session goes on to its end
            // and the checks after run still execute.
            ASSERT_NE(shown, nullptr);
            ASSERT_EQ(shown->actions().size(), 2);
            EXPECT_EQ(shown->title().remove(QChar('&')), "Tests");
            EXPECT_FALSE(shown->actions()[1]->isEnabled());
            // Index 0 is Run, whose macro supplies both the command and its word, so no further
            // step has to answer the prompt.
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
    // Counted first and compared as a difference, since the document manager is shared by the
    // process and may already hold documents.
    int before = tabs->count();
    AcApDocument* a = WindowTest::newDocument();
    AcApDocument* b = WindowTest::newDocument();
    EXPECT_EQ(tabs->count(), before + 2);
    EXPECT_EQ(s.frontEnd.mainWindow()->currentView(), s.frontEnd.mainWindow()->viewOf(b));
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
    doc->setPickfirstSet(AcDbObjectIdArray());
    EXPECT_EQ(s.frontEnd.mainWindow()->selectionStatus(), "");
    acDocManagerPtr()->closeDocument(doc);
}
TEST_F(WindowFrontEndTest, LayoutTabsShowEachLayoutOnItsOwnBlock) {
    FrontEndSession s;
    AcApDocument* doc = WindowTest::newDocument();
    AcDbDatabase* db = doc->database();
    AcDbObjectId sheet = addLayout(db, "Sheet B", 2);
    ASSERT_FALSE(sheet.isNull());
    HostMainWindow* window = s.frontEnd.mainWindow();
    QTabBar* tabs = window->layoutTabs();
    HostCommandLineWidget* line = window->commandLine();
    QStringList names;
    s.run({
        [&] {
            for (int i = 0; i < tabs->count(); ++i) names << tabs->tabText(i);
            tabs->setCurrentIndex(2);  // a click on "Sheet B"
        },
    });
    EXPECT_EQ(names, QStringList({"Model", "Layout1", "Sheet B"}));
    EXPECT_NE(line->history().indexOf("(command \"_.LAYOUT\" \"_Set\" \"Sheet B\")"), -1)
        << line->history().toStdString();
    EXPECT_EQ(tabs->currentIndex(), 0) << "the tabs show the current layout until LAYOUT has run";

    // What LAYOUT's Set does: the layout's own block is shown, and the tabs follow.
    std::string found;
    // The name is matched without regard to case, and found receives the stored spelling.
    ASSERT_TRUE(AcApLayoutManager::setCurrentLayout(db, "sheet b", found));
    EXPECT_EQ(found, "Sheet B");
    // No session is running here, so the titles and the view's cache are refreshed by hand before
    // they are read.
    window->refreshTitles();
    window->currentView()->cache().refresh();
    EXPECT_EQ(window->currentView()->cache().spaceId(), sheet) << "not *Paper_Space";
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(AcApLayoutManager::currentLayout(db), "Sheet B");
    ASSERT_TRUE(AcApLayoutManager::setCurrentLayout(db, "Model", found));
    window->refreshTitles();
    window->currentView()->cache().refresh();
    EXPECT_EQ(window->currentView()->cache().spaceId(), db->modelSpaceId());
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(AcApLayoutManager::setCurrentLayout(db, "Sheet C", found));
    acDocManagerPtr()->closeDocument(doc);
}
}  // namespace
