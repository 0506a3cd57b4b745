// The automation layer on windows of the window layer made here: listing,
// finding by title, dumping, menu commands, tree selections and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <random>

#include "host/app/automation/HostWindowDump.h"
#include "host/app/automation/HostWindowList.h"
#include "host/app/automation/HostWindowMenu.h"
#include "host/app/automation/HostWindowTree.h"
#include "host/mfc/controls/CStatic.h"
#include "host/mfc/core/CCreateContext.h"
#include "host/mfc/windows/CView.h"
#include "tests/support/windows/RixTestWindowFrame.h"

namespace {

// The one view of a frame without a splitter.
class SingleView : public CView {
    // Lets a frame make the view from its runtime class alone, as the dump test does;
    // IMPLEMENT_DYNCREATE below is the other half.
    DECLARE_DYNCREATE(SingleView)
public:
    int OnCreate(LPCREATESTRUCT cs) override {
        if (CView::OnCreate(cs) == -1) return -1;
        return m_text.Create("Only pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), this) ? 0 : -1;
    }
    CStatic m_text;
};
IMPLEMENT_DYNCREATE(SingleView, CView)

class HostWindowAutomation : public ::testing::Test {
protected:
    // The report hook is set before the window opens, so whatever the window reports while it is
    // built lands in heard too. The hook holds this fixture's address, so it must not outlast the
    // test.
    void SetUp() override {
        RixTestWindowFrame::report() = [this](const std::string& text) { heard.push_back(text); };
        frame = RixTestWindowFrame::open("Test Window");
        ASSERT_NE(frame, nullptr);
        window = frame->GetSafeHwnd();
    }
    // The windows close while the hook still points at a live fixture, then the hook is cleared.
    // The window list is not tied to one fixture, so a window left open would turn up in the next
    // test.
    void TearDown() override {
        RixTestWindowFrame::closeAll();
        RixTestWindowFrame::report() = nullptr;
        EXPECT_TRUE(HostWindowList::windows().empty());
    }
    bool heardText(const std::string& text) const {
        return std::find(heard.begin(), heard.end(), text) != heard.end();
    }
    std::vector<std::string> heard;
    RixTestWindowFrame* frame = nullptr;
    HWND window = nullptr;
};

// Each tree and list line starts with two columns for the mark, * when selected, and a tree adds
// two more for each level. The node a/b and the two Twins are there to make paths ambiguous.
const char* const kDump =
    "Window \"Test Window\" (RixTestWindowFrame)\n"
    "Pane 0,0 (RixTestTreePane)\n"
    "Tree 301:\n"
    "  drawing.dxf\n"
    "    Layer Table\n"
    "      0\n"
    "      Walls\n"
    "    Block Table\n"
    "      *Model_Space\n"
    "        Line <1F>\n"
    "    a/b\n"
    "      c\n"
    "    Twin\n"
    "    Twin\n"
    "Pane 0,1 (RixTestFormPane)\n"
    "List 302:\n"
    "  alpha\n"
    "* beta\n"
    "  gamma\n"
    "Combo 303: Summary\n"
    "Edit 304:\n"
    "  line one\n"
    "  line two\n"
    "Edit 307: (hidden)\n"
    "Static: Nothing selected\n"
    "Button 306: Follow [x]\n";

}  // namespace

TEST_F(HostWindowAutomation, WindowsAreListedAndFoundByUniqueTitlePrefix) {
    RixTestWindowFrame* second = RixTestWindowFrame::open("Test Window 2");
    RixTestWindowFrame* other = RixTestWindowFrame::open("Other");
    ASSERT_TRUE(second && other);
    // Listed by title, not by age: Other was opened last and comes first.
    std::vector<HWND> list = HostWindowList::windows();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(HostWindowList::title(list[0]), "Other");
    EXPECT_EQ(HostWindowList::title(list[1]), "Test Window");
    EXPECT_EQ(HostWindowList::className(list[1]), "RixTestWindowFrame");
    // A hidden window is not open for the user.
    other->ShowWindow(SW_HIDE);
    EXPECT_EQ(HostWindowList::windows().size(), 2u);
    other->ShowWindow(SW_SHOW);

    // Case is ignored. Test begins two titles and is refused, while Test Window fits one title
    // whole and wins. The empty answer begins every title, so the error names all three.
    struct Case {
        const char* answer;
        HWND found;
        const char* error;
    } cases[] = {
        {"Test Window", window, ""},  // a whole title wins over a longer one
        {"test window 2", second->GetSafeHwnd(), ""},
        {"Oth", other->GetSafeHwnd(), ""},
        {"Test", nullptr, "\"Test\" is ambiguous: \"Test Window\" \"Test Window 2\"."},
        {"", nullptr, "\"\" is ambiguous: \"Other\" \"Test Window\" \"Test Window 2\"."},
        {"Nothing", nullptr, "No window is titled \"Nothing\"."},
        {"Test Window 2 and more", nullptr, "No window is titled \"Test Window 2 and more\"."},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(HostWindowList::find(c.answer, error), c.found) << c.answer;
        EXPECT_EQ(error, c.error) << c.answer;
    }
}

TEST_F(HostWindowAutomation, DumpShowsEveryPaneAndControl) {
    EXPECT_EQ(HostWindowDump::dump(window), kDump);
    // A frame's single view is its one pane.
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(SingleView);
    // Not deleted here: a CFrameWnd deletes itself once its window is destroyed.
    auto* single = new CFrameWnd;
    ASSERT_TRUE(single->Create(nullptr, "Single", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr,
                               nullptr, 0, &context));
    EXPECT_EQ(HostWindowDump::dump(single->GetSafeHwnd()),
              "Window \"Single\" (CFrameWnd)\nPane (SingleView)\nStatic: Only pane\n");
    single->DestroyWindow();
}

TEST_F(HostWindowAutomation, SelectClicksTheNodeSoTheHandlersRun) {
    std::string error;
    ASSERT_TRUE(HostWindowTree::select(window, "drawing.dxf/Layer Table/0", error)) << error;
    EXPECT_EQ(heard, (std::vector<std::string>{"Selected 0 by mouse", "Click"}));
    std::string dump = HostWindowDump::dump(window);
    EXPECT_NE(dump.find("\n*     0\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Static: Selected 0 by mouse\n"), std::string::npos) << dump;
    // A label with "/" in it; of two equal labels the first, or the one "#n" counts.
    ASSERT_TRUE(HostWindowTree::select(window, "drawing.dxf/a/b/c", error)) << error;
    EXPECT_TRUE(heardText("Selected c by mouse"));
    ASSERT_TRUE(HostWindowTree::select(window, "drawing.dxf/Twin", error)) << error;
    dump = HostWindowDump::dump(window);
    // Which twin is marked shows only from the pair of lines together; #2 below counts from 1 and
    // so moves the mark to the second.
    EXPECT_NE(dump.find("\n*   Twin\n    Twin\n"), std::string::npos) << dump;
    ASSERT_TRUE(HostWindowTree::select(window, "drawing.dxf/Twin#2", error)) << error;
    dump = HostWindowDump::dump(window);
    EXPECT_NE(dump.find("\n    Twin\n*   Twin\n"), std::string::npos) << dump;
}

TEST_F(HostWindowAutomation, SelectErrorsChangeNothing) {
    std::string error;
    // A node is selected first, so that a failed call which moved the mark would show in the dump.
    ASSERT_TRUE(HostWindowTree::select(window, "drawing.dxf/Layer Table", error));
    heard.clear();
    std::string before = HostWindowDump::dump(window);
    // A label has to match whole, so drawing does not reach drawing.dxf. A closing slash asks for
    // a child with an empty label, and there is none. The message names the deepest node reached.
    struct Case {
        const char* path;
        const char* error;
    } cases[] = {
        {"drawing.dxf/Layer Table/Roof",
         "No node \"drawing.dxf/Layer Table/Roof\" in window \"Test Window\": below \"drawing.dxf/Layer Table\" "
         "nothing matches \"Roof\"."},
        {"drawing", "No node \"drawing\" in window \"Test Window\"."},
        {"drawing.dxf/", "No node \"drawing.dxf/\" in window \"Test Window\": below \"drawing.dxf\" nothing matches \"\"."},
        {"", "No node path given."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(HostWindowTree::select(window, c.path, error));
        EXPECT_EQ(error, c.error);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(HostWindowDump::dump(window), before);
}

TEST_F(HostWindowAutomation, MenuCommandsRunAsClicksDo) {
    std::string error;
    ASSERT_TRUE(HostWindowMenu::run(window, "File/Write Tree...", error)) << error;
    // The menu opens before its command runs, as under a user's hand, so its handlers get to
    // enable or gray items first.
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu 0 opens", "Command 201"}));
    heard.clear();
    ASSERT_TRUE(HostWindowMenu::run(window, "view/more/deep", error)) << error;
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu 1 opens", "Menu 3 opens", "Command 214"}));
    heard.clear();
    // Show/Hide is one label, so only Menu 1 opens for it. The bare number 211 still opens the
    // menu that holds its item. Help sits on the bar itself and opens none.
    ASSERT_TRUE(HostWindowMenu::run(window, "View/Show/Hide", error)) << error;
    ASSERT_TRUE(HostWindowMenu::run(window, "211", error)) << error;
    ASSERT_TRUE(HostWindowMenu::run(window, "Help", error)) << error;
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu 1 opens", "Command 213", "Menu 1 opens", "Command 211",
                                               "Command 220"}));
    EXPECT_NE(HostWindowDump::dump(window).find("Static: Command 220\n"), std::string::npos);
}

TEST_F(HostWindowAutomation, MenuErrorsRunNothing) {
    // A number is looked up like a path, so 212 gives the error of View/Grayed. The number of
    // twenty digits is too large for 64 bits and must not wrap round to some real command.
    struct Case {
        const char* item;
        const char* error;
    } cases[] = {
        // The pull-down grays it as it opens.
        {"View/Grayed", "Menu item \"View/Grayed\" is disabled."},
        {"212", "Menu item \"View/Grayed\" is disabled."},
        {"View/More", "\"View/More\" is a menu, not a command."},
        {"View/Zoom", "Window \"Test Window\" has no menu item \"View/Zoom\"."},
        {"9999", "Window \"Test Window\" has no menu command 9999."},
        {"99999999999999999999", "Window \"Test Window\" has no menu command 99999999999999999999."},
        {"", "No menu item given."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        heard.clear();
        std::string error;
        EXPECT_FALSE(HostWindowMenu::run(window, c.item, error));
        EXPECT_EQ(error, c.error);
        // Menus may well open, since items are grayed only then; what must not be heard is a
        // command.
        for (const std::string& h : heard) EXPECT_EQ(h.rfind("Command", 0), std::string::npos) << c.item << ": " << h;
    }
}

TEST_F(HostWindowAutomation, AnyAnswerIsSafe) {
    // A fixed seed gives the same 300 answers on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // The separator, a byte that is never valid UTF-8 and an empty piece are mixed with real
    // labels, so some answers come near valid paths.
    const char pieces[][16] = {"drawing.dxf", "/", "View", "File", "Write Tree...", "Twin", "2", "\xff", "&", "\t", ""};
    for (int round = 0; round < 300; ++round) {
        std::string answer;
        for (int n = static_cast<int>(random() % 6); n > 0; --n) answer += pieces[random() % std::size(pieces)];
        std::string error;
        HostWindowList::find(answer, error);
        HostWindowTree::select(window, answer, error);
        // Anything but the one item that closes the window.
        if (HostWindowMenu::commandId(answer) != 273 && answer.find("File") == std::string::npos)
            HostWindowMenu::run(window, answer, error);
        // The results are ignored: only the window has to survive. The loop stops at once if it
        // does not, as later rounds would work on a dead handle.
        ASSERT_TRUE(IsWindow(window));
    }
    EXPECT_FALSE(HostWindowDump::dump(window).empty());
}
