#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <map>

#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/app/menu/MenuBar.h"
#include "host/app/window/HostCommandLineWidget.h"
#include "host/app/window/HostDrawingView.h"
#include "host/app/window/HostMainWindow.h"
#include "host/app/window/HostTextWindow.h"
#include "host/db/entities/AcDbLine.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {

// The front end is built on the menus, so menus must stay declared before it: members are
// constructed in that order and destroyed in reverse.
struct Session {
    Session() : frontEnd(menus) {}
    void run(std::vector<std::function<void()>> steps) { WindowTest::runSession(frontEnd, std::move(steps)); }
    HostMainWindow* window() { return frontEnd.mainWindow(); }
    MenuBar menus;
    HostWindowFrontEnd frontEnd;
};

// Sends the press alone, with no release, and the target has handled it when this returns.
void key(QWidget* target, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(target, &press);
}

void typeOver(QWidget* target, const QString& text) {
    // Qt's codes for letter keys equal the upper-case characters, while the text keeps the case
    // typed: "k" goes out as Key_K with the text "k".
    for (QChar c : text) key(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

class KeyRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowTest::ensureApplication();
        // The processor is shared by the whole process, but the commands capture this fixture, so
        // each SetUp registers them again for its own test.
        AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
        p.addHostCommand("KEYTEST", 0, [this] {
            char text[64] = "";
            // The 0 means the answer may not contain blanks, which is what lets Space end the
            // word. Any result but RTNORM, such as a cancel, is recorded as cancelled.
            if (acedGetString(0, "Word: ", text, sizeof text) == RTNORM) words.push_back(text);
            else words.push_back("<cancelled>");
        }, false);
        // What the shortcuts run, recorded.
        for (const char* name : {"U", "REDO", "OPEN", "QSAVE", "NEW", "ERASE"})
            p.addHostCommand(name, ACRX_CMD::kUsePickSet, [this, name] { ran[name] += 1; }, false);
        // HELP asks for a name, as the host's does; F1 answers Enter.
        p.addHostCommand("HELP", 0, [this] {
            char text[64] = "";
            // Counts only an empty answer, so the test fails if F1 starts the command but leaves
            // its prompt open.
            if (acedGetString(0, "Name: ", text, sizeof text) == RTNORM && !*text) ran["HELP"] += 1;
        }, false);
    }
    std::vector<std::string> words;
    std::map<std::string, int> ran;
};

// Typed over the drawing, keys go to the command line: text, Enter and
// Space end the input, Enter alone repeats the command; Escape cancels and
// drops the selection.
TEST_F(KeyRouterTest, KeysOverTheDrawingGoToTheCommandLine) {
    Session s;
    AcApDocument* doc = WindowTest::newDocument();
    AcDbObjectId line = WindowTest::add(doc->database(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    HostDrawingView* view = s.window()->viewOf(doc);
    ASSERT_NE(view, nullptr);
    s.run({
        [&] {
            typeOver(view, "keytest");
            key(view, Qt::Key_Return);
        },
        [&] {
            typeOver(view, "hello");
            // No text is passed with the key, so Space has to be recognised by its key code.
            key(view, Qt::Key_Space);  // Space ends the word as Enter does
        },
        [&] { key(view, Qt::Key_Return); },  // repeats KEYTEST
        [&] {
            // KEYTEST, repeated by the step before, is waiting at its prompt here, so a single
            // Escape has both a command to cancel and a selection to drop.
            AcDbObjectIdArray ids;
            ids.append(line);
            doc->setPickfirstSet(ids);
            key(view, Qt::Key_Escape);
        },
    });
    // The first run got its word; the second, started by Enter alone, ended with the Escape.
    EXPECT_EQ(words, (std::vector<std::string>{"hello", "<cancelled>"}));
    EXPECT_TRUE(doc->pickfirstSet().isEmpty());
    QString history = s.window()->commandLine()->history();
    EXPECT_NE(history.indexOf("Command: keytest\nWord: hello"), -1) << history.toStdString();
    EXPECT_EQ(history.indexOf(QChar(0x1b)), -1) << "no raw Escape in the history";
    acDocManagerPtr()->closeDocument(doc);
}

// The shortcuts run their commands from anywhere in the window, the input
// line included (Ctrl+Z there is no text undo); Ctrl+Tab and Ctrl+PgUp go
// between drawings; F2 shows the text window.
TEST_F(KeyRouterTest, ShortcutsRunTheirCommands) {
    Session s;
    AcApDocument* a = WindowTest::newDocument();
    AcApDocument* b = WindowTest::newDocument();
    QLineEdit* input = s.window()->commandLine()->inputLine();
    HostDrawingView* view = s.window()->viewOf(b);
    AcApDocument* afterNext = nullptr;
    AcApDocument* afterPrevious = nullptr;
    bool textShown = false;
    s.run({
        [&] { key(input, Qt::Key_Z, Qt::ControlModifier); },
        [&] { key(view, Qt::Key_Y, Qt::ControlModifier); },
        [&] { key(view, Qt::Key_S, Qt::ControlModifier); },
        [&] { key(view, Qt::Key_O, Qt::ControlModifier); },
        [&] { key(view, Qt::Key_N, Qt::ControlModifier); },
        [&] { key(view, Qt::Key_F1); },
        [&] { key(view, Qt::Key_Delete); },
        [&] {
            // Only two drawings are open and b was made last, so next wraps round to a, and
            // previous then leads back to b.
            key(view, Qt::Key_Tab, Qt::ControlModifier);
            afterNext = acDocManagerPtr()->curDocument();
        },
        [&] {
            key(input, Qt::Key_PageUp, Qt::ControlModifier);
            afterPrevious = acDocManagerPtr()->curDocument();
        },
        [&] {
            key(view, Qt::Key_F2);
            // The window may not exist before the first F2, hence the null check; the second F2
            // hides it again, which is checked after the run.
            textShown = s.window()->textWindow() && s.window()->textWindow()->isVisible();
            key(view, Qt::Key_F2);
        },
    });
    // A count of exactly 1 also catches a shortcut handled twice, for instance by both the widget
    // and the router.
    for (const char* name : {"U", "REDO", "QSAVE", "OPEN", "NEW", "HELP", "ERASE"}) EXPECT_EQ(ran[name], 1) << name;
    EXPECT_EQ(afterNext, a);
    EXPECT_EQ(afterPrevious, b);
    EXPECT_TRUE(textShown);
    EXPECT_FALSE(s.window()->textWindow()->isVisible());
    EXPECT_NE(s.window()->textWindow()->text().indexOf("Command: _HELP"), -1);
    acDocManagerPtr()->closeDocument(a);
    acDocManagerPtr()->closeDocument(b);
}

// Delete in a line with text deletes a character; Space inside an
// expression is a blank.
TEST_F(KeyRouterTest, KeysThatEditTheLineStayThere) {
    Session s;
    QLineEdit* input = s.window()->commandLine()->inputLine();
    QString afterDelete, afterSpace;
    s.run({
        [&] {
            input->setText("ab");
            // setText leaves the cursor at the end, where Delete would have nothing to remove;
            // from position 0 it takes the "a" and leaves "b".
            input->setCursorPosition(0);
            key(input, Qt::Key_Delete);
            afterDelete = input->text();
            input->setText("(setq");
            input->end(false);
            // Here the text matters, because a line edit inserts the event's text and not its key
            // code. The open parenthesis makes the line an unfinished expression, so Space does
            // not submit it.
            key(input, Qt::Key_Space, Qt::NoModifier, " ");
            afterSpace = input->text();
            // Emptied so that the unfinished expression is not left in the line when the session
            // ends.
            input->clear();
        },
    });
    EXPECT_EQ(afterDelete, "b");
    EXPECT_EQ(afterSpace, "(setq ");
    EXPECT_EQ(ran["ERASE"], 0);
}
}  // namespace
