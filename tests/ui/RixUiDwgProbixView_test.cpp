// An information pane of the inspector window with a view of the test's
// own: what reaches the view as the pane opens, switches and closes its
// display, the commands of the view's context menu, and the layout.
#include <gtest/gtest.h>

#include "core/RixDwgProbix.h"
#include "host/mfc/windows/CMenu.h"
#include "host/win32/SystemMetrics.h"
#include "tests/ui/InspectorWindowTest.h"
#include "ui/RixUiDwgProbixFrame.h"
#include "ui/RixUiDwgProbixView.h"
#include "ui/controls/RixUiCrtlHListBox.h"

namespace {

// A function-local static that every RecordingView and every test share. The view's const methods
// can write to it as well, and a test must clear it before it compares the exact sequence.
std::vector<std::string>& events() {
    static std::vector<std::string> log;
    return log;
}

// A view under two names, "Recorder" and "", that logs every call.
class RecordingView : public RixAcRxClassView {
public:
    // Appends two names for one view. The empty one gives the selector an entry that has a view
    // but no name.
    bool getViewNames(RixStringArray& names) const override {
        names.emplace_back("Recorder");
        names.emplace_back("");
        return true;
    }
    RixFrameViewType getViewType() const override { return kRelationsView; }
    // The display is a real list box with two rows, so that clicks can report rows 0 and 1.
    // LBS_NOTIFY is required, as without it the list would not tell its parent about them.
    CWnd* createWndDisplay(const char* name, CWnd* parent, unsigned int id) override {
        events().push_back(std::string("create ") + name);
        auto* list = new RixUiCrtlHListBox;
        list->CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 50, 50),
                       parent, id);
        list->AddString("first");
        list->AddString("second");
        return list;
    }
    bool updateView(const AcRxObject*, const char* name, CWnd*) const override {
        events().push_back(std::string("update ") + name);
        return true;
    }
    void pickfirstModified(const char* name, CWnd*) override { events().push_back(std::string("pickfirst ") + name); }
    void dwgFileOpened(const char* name, CWnd*, AcDbDatabase*) override {
        events().push_back(std::string("opened ") + name);
    }
    void dwgFileClosing(const char* name, CWnd*, AcDbDatabase*) override {
        events().push_back(std::string("closing ") + name);
    }
    // The event type is written as its bare number: a menu command 13 gives "notify 6 Recorder
    // 13". Renumbering the enum therefore breaks the expected texts. With the empty name two
    // spaces remain between the numbers.
    bool notify(EventType type, const char* name, CWnd*, int value) override {
        events().push_back("notify " + std::to_string(type) + " " + name + " " + std::to_string(value));
        return true;
    }
    // Popup 1: 11, a separator, 12, 11 again, and 13 in a sub-menu.
    CMenu* getContextMenu(const char*, int& subMenuIndex) override {
        auto* menu = new CMenu;
        menu->CreateMenu();
        CMenu unused, popup, nested;
        unused.CreatePopupMenu();
        unused.AppendMenu(MF_STRING, 99, "not this one");
        popup.CreatePopupMenu();
        popup.AppendMenu(MF_STRING, 11, "eleven");
        popup.AppendMenu(MF_SEPARATOR);
        popup.AppendMenu(MF_STRING, 12, "twelve");
        popup.AppendMenu(MF_STRING, 11, "eleven again");
        nested.CreatePopupMenu();
        nested.AppendMenu(MF_STRING, 13, "thirteen");
        // Detach passes the handle to the menu it is appended to. Otherwise the local CMenu would
        // destroy the popup on leaving this function.
        popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(nested.Detach()), "more");
        menu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(unused.Detach()), "unused");
        menu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), "view");
        // Selects the popup at position 1. Position 0 holds command 99, which must not turn up
        // among the pane's commands.
        subMenuIndex = 1;
        return menu;
    }
};

class PaneTest : public InspectorWindowTest {
protected:
    void SetUp() override {
        InspectorWindowTest::SetUp();
        // The view has to be registered before the window opens, so that the pane's selector can
        // list its names. The log is cleared last, and each test starts without the events of this
        // first opening.
        RixDwgProbix::instance()->addView(new RecordingView);
        openDrawing("lines.dwg", 1);
        ASSERT_NE(openInspector(), nullptr);
        m_pane = pane(0);
        ASSERT_TRUE(CModalDriver::input(m_pane->viewSelector(), "Recorder"));
        events().clear();
    }
    RixUiDwgProbixView* m_pane = nullptr;
};

// Choosing the name already shown is not skipped. Events 3 and 5 go to the view while the old
// display is being given up, then the new one is created, and 4 follows once it exists.
TEST_F(PaneTest, ChoosingAViewAgainClosesItsWindowAndMakesAFreshOne) {
    ASSERT_TRUE(CModalDriver::input(m_pane->viewSelector(), "Recorder"));
    EXPECT_EQ(events(), (std::vector<std::string>{"notify 3 Recorder 0", "notify 5 Recorder 0", "create Recorder",
                                                  "notify 4 Recorder 0"}));
    // The fresh window may take the freed one's address: the events say it is new.
    EXPECT_NE(m_pane->displayWindow(), nullptr);
}

TEST_F(PaneTest, WithoutAViewNameOnlyNotifyReachesTheView) {
    // An empty string cannot be typed as a choice, so its row is looked up and chosen by index.
    // The search from -1 covers the list from its start.
    const int empty = m_pane->viewSelector().FindStringExact(-1, "");
    ASSERT_GE(empty, 0);
    ASSERT_TRUE(CModalDriver::input(m_pane->viewSelector(), "#" + std::to_string(empty)));
    // The pane does have a view here. What holds the calls back below is the empty name, not a
    // missing view.
    ASSERT_NE(m_pane->currentView(), nullptr);
    events().clear();
    m_pane->updateView(nullptr);
    m_pane->pickfirstModified();
    m_pane->dwgFileOpened(nullptr);
    m_pane->dwgFileClosing(nullptr);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(m_pane->notify(RixAcRxClassView::kMenuCommand, 7));
    // The double space is the empty name between the type and the value.
    EXPECT_EQ(events(), (std::vector<std::string>{"notify 6  7"}));
}

TEST_F(PaneTest, ContextMenuCommandsGoToTheView) {
    // Answers the popup with the command from the nested menu, so the pane must have gathered the
    // ids of sub-menus too for it to arrive.
    m_driver.onPopupMenu = [](CMenu&, UINT, CPoint, CWnd*) -> UINT { return 13; };
    m_pane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pane->m_hWnd), MAKELPARAM(10, 10));
    // Ids are kept in menu order with the repeated 11, the separator is left out and the nested 13
    // follows. The state of 13 is not asked for below, as its sub-menu does not open.
    EXPECT_EQ(m_pane->commandIds(), (std::vector<UINT>{11, 12, 11, 13}));
    // The popup asks for the state of its items as it opens, then the
    // chosen command comes.
    EXPECT_EQ(events(), (std::vector<std::string>{"notify 7 Recorder 11", "notify 7 Recorder 12",
                                                  "notify 7 Recorder 11", "notify 6 Recorder 13"}));
    events().clear();
    // The ids stay with the pane for later commands and their state.
    EXPECT_TRUE(m_pane->OnCmdMsg(12, CN_UPDATE_COMMAND_UI, nullptr, nullptr));
    m_pane->SendMessage(WM_COMMAND, 11);
    // 99 stands in the popup that was not shown, so the pane does not claim it and the view hears
    // nothing.
    EXPECT_FALSE(m_pane->OnCmdMsg(99, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(events(), (std::vector<std::string>{"notify 7 Recorder 12", "notify 6 Recorder 11"}));
}

TEST_F(PaneTest, ListClicksAndTheDrawingEventsReachTheView) {
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(m_pane->displayWindow());
    ASSERT_NE(list, nullptr);
    // The plain choice of row 1 gives one event of type 2. The second input gives two for row 0:
    // type 2 first, then type 1.
    ASSERT_TRUE(CModalDriver::input(*list, "second"));
    ASSERT_TRUE(CModalDriver::input(*list, "!#0"));
    m_pane->pickfirstModified();
    EXPECT_EQ(events(), (std::vector<std::string>{"notify 2 Recorder 1", "notify 2 Recorder 0", "notify 1 Recorder 0",
                                                  "pickfirst Recorder"}));
}

TEST_F(PaneTest, AZeroSizeLeavesTheLayoutAsItIs) {
    CWnd* display = m_pane->displayWindow();
    CRect before, after;
    display->GetWindowRect(&before);
    // Width and height are zero in turn, so either one alone must be enough to leave the controls
    // where they are.
    m_pane->layoutControls(0, 300);
    m_pane->layoutControls(300, 0);
    display->GetWindowRect(&after);
    EXPECT_EQ(after, before);
    // The display fills the pane below the selector.
    CRect client, selector, shown;
    m_pane->GetClientRect(&client);
    m_pane->viewSelector().GetWindowRect(&selector);
    m_pane->ScreenToClient(&selector);
    display->GetWindowRect(&shown);
    m_pane->ScreenToClient(&shown);
    // A rectangle's bottom is exclusive, so a display that starts right at it is allowed: with a
    // selector bottom of 24 a top of 24 passes and 23 fails.
    EXPECT_GT(shown.top, selector.bottom - 1);
    EXPECT_EQ(shown.bottom, client.bottom - GetSystemMetrics(SM_CYBORDER));
}

}  // namespace
