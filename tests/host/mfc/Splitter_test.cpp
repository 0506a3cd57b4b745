/*
 * Builds a frame window whose client area is a two by two splitter, then checks pane creation,
 * layout, bar dragging, command routing and cleanup. Creating the frame calls OnCreateClient,
 * which makes the splitter and fills it with one form view and three plain views from their
 * run-time classes. Frames and views are heap objects that delete themselves with their windows,
 * so global counters of live objects show whether each was deleted exactly once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/mfc/TestInput.h"
#include "tests/host/mfc/TestResources.h"
#include "host/mfc/controls/CComboBox.h"
#include "host/mfc/core/CDataExchange.h"
#include "host/mfc/windows/CFormView.h"
#include "host/mfc/windows/CFrameWnd.h"
#include "host/mfc/windows/CMenu.h"
#include "host/mfc/windows/CSplitterWnd.h"

namespace {

using namespace test_ids;

// Constructors raise these counts and destructors lower them. They are shared by all tests here,
// so each test has to bring them back to 0.
int g_liveViews = 0;
int g_liveFrames = 0;

class PaneView : public CView {
    DECLARE_DYNCREATE(PaneView)
public:
    PaneView() { ++g_liveViews; }
    ~PaneView() override { --g_liveViews; }
    int initialUpdates = 0;
    // Records each size message in order; the last entry is the pane's current client size.
    std::vector<CSize> sizes;
    void OnInitialUpdate() override {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    void OnSize(UINT, int cx, int cy) override { sizes.emplace_back(cx, cy); }
};
IMPLEMENT_DYNCREATE(PaneView, CView)

// A form pane from the test template with a selector bound by data exchange.
class FormPane : public CFormView {
    // Lets the splitter create the view from its run-time class alone, which is why the
    // constructor takes no arguments.
    DECLARE_DYNCREATE(FormPane)
public:
    FormPane() : CFormView(kForm) { ++g_liveViews; }
    ~FormPane() override { --g_liveViews; }
    CComboBox m_selector;
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kSelector, m_selector); }
    void OnInitialUpdate() override {
        // The base class runs the data exchange that attaches m_selector to its control, so it
        // must come before the combo box is filled.
        CFormView::OnInitialUpdate();
        m_selector.AddString("Summary");
        m_selector.SetCurSel(0);
    }
};
IMPLEMENT_DYNCREATE(FormPane, CFormView)

class Frame : public CFrameWnd {
public:
    Frame() { ++g_liveFrames; }
    ~Frame() override { --g_liveFrames; }
    CSplitterWnd m_splitter;
    bool failClient = false;
    std::vector<UINT> commands;
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override {
        // Returning FALSE makes the creation of the whole frame fail, as the last test needs.
        if (failClient) return FALSE;
        if (!m_splitter.CreateStatic(this, 2, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
        // The chain stops at the first pane that fails. Sizes of 0 in the last row and column do
        // no harm, as those take whatever space is left.
        return m_splitter.CreateView(0, 0, RUNTIME_CLASS(FormPane), CSize(180, 350), context) &&
               m_splitter.CreateView(0, 1, RUNTIME_CLASS(PaneView), CSize(0, 350), context) &&
               m_splitter.CreateView(1, 0, RUNTIME_CLASS(PaneView), CSize(180, 0), context) &&
               m_splitter.CreateView(1, 1, RUNTIME_CLASS(PaneView), CSize(0, 0), context);
    }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override {
        // Takes every real command before normal routing sees it; handler queries and state
        // updates still go to the base class.
        if (code == CN_COMMAND && !info) {
            commands.push_back(id);
            return TRUE;
        }
        return CFrameWnd::OnCmdMsg(id, code, extra, info);
    }
};

class SplitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Allocated with new and never deleted here, because the frame deletes itself when its
        // window is destroyed.
        frame = new Frame;
        ASSERT_TRUE(frame->Create(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), "Inspector",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr,
                                  MAKEINTRESOURCE(kMenu)));
    }
    void TearDown() override {
        // Tests the copied handle and not frame, which dangles once a test has closed the window.
        // Each test must therefore store the handle first; while it is null the frame is not
        // destroyed here.
        if (IsWindow(handle)) frame->DestroyWindow();
        EXPECT_EQ(g_liveFrames, 0);
        EXPECT_EQ(g_liveViews, 0);
    }
    ScopedTestResources resources;
    Frame* frame = nullptr;
    HWND handle = nullptr;
    // Gives null for a pane of another class, such as the form at (0, 0).
    PaneView* pane(int row, int column) { return DYNAMIC_DOWNCAST(PaneView, frame->m_splitter.GetPane(row, column)); }
};

TEST_F(SplitterTest, PanesAreMadeFromRunTimeClassesAndUpdatedOnce) {
    handle = frame->m_hWnd;
    auto* form = DYNAMIC_DOWNCAST(FormPane, frame->m_splitter.GetPane(0, 0));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDlgItem(kSelector), &form->m_selector);
    EXPECT_EQ(form->m_selector.GetCount(), 1);
    for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {1, 1}}) {
        ASSERT_NE(pane(r, c), nullptr);
        EXPECT_EQ(pane(r, c)->initialUpdates, 1);
    }
    EXPECT_EQ(g_liveViews, 4);
    // The splitter fills the frame's client area.
    CRect client, splitter;
    frame->GetClientRect(&client);
    frame->m_splitter.GetClientRect(&splitter);
    EXPECT_EQ(splitter.Size(), client.Size());
    EXPECT_EQ(frame->m_splitter.GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(frame->GetMenu()->GetMenuItemCount(), 2);
}

TEST_F(SplitterTest, LayoutGivesIdealSizesHidesTooSmallOnesAndTheRestToTheLast) {
    handle = frame->m_hWnd;
    CSplitterWnd& s = frame->m_splitter;
    CRect client;
    s.GetClientRect(&client);
    int cur = 0, min = 0;
    s.SetColumnInfo(0, 200, 10);
    s.SetColumnInfo(1, 0, 0);
    s.SetRowInfo(0, 5, 20);  // below its minimum: hidden
    s.RecalcLayout();
    s.GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, 200);
    EXPECT_EQ(min, 10);
    s.GetColumnInfo(1, cur, min);
    EXPECT_EQ(cur, client.Width() - 200 - CSplitterWnd::kBarSize);
    s.GetRowInfo(0, cur, min);
    EXPECT_EQ(cur, 0);
    s.GetRowInfo(1, cur, min);
    // With row 0 hidden its bar takes no space either, so row 1 gets the full height, with no
    // kBarSize subtracted.
    EXPECT_EQ(cur, client.Height());
    // A size beyond the window leaves the rest to the column before.
    s.SetColumnInfo(0, 5000, 0);
    s.SetRowInfo(0, 100, 0);
    s.RecalcLayout();
    s.GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, client.Width());
    CRect paneRect;
    pane(1, 0)->GetWindowRect(&paneRect);
    // GetWindowRect gives screen coordinates, while the expected rectangle is relative to the
    // splitter.
    s.ScreenToClient(&paneRect);
    // Row 0 is 100 high, so the pane below starts after it and one bar. Column 0 fills the width,
    // which leaves nothing for column 1.
    EXPECT_EQ(paneRect, CRect(0, 100 + CSplitterWnd::kBarSize, client.Width(), client.Height()));
    EXPECT_EQ(pane(1, 0)->sizes.back(), CSize(client.Width(), client.Height() - 100 - CSplitterWnd::kBarSize));
}

TEST_F(SplitterTest, DraggingABarResizesTheColumn) {
    handle = frame->m_hWnd;
    CSplitterWnd& s = frame->m_splitter;
    s.SetColumnInfo(0, 150, 0);
    s.SetRowInfo(0, 100, 0);
    s.RecalcLayout();
    // The middle of the bar just right of column 0. A y of 50 lies within the 100 high first row,
    // clear of the crossing with the horizontal bar.
    CPoint bar(150 + CSplitterWnd::kBarSize / 2, 50);
    s.ClientToScreen(&bar);
    QWidget* target = widgetAtScreen(bar);
    ASSERT_NE(target, nullptr);
    QPoint local = target->mapFromGlobal(QPoint(bar.x, bar.y));
    sendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton, local, Qt::LeftButton);
    // The left button has to be reported as held for the move to count as a drag. Moving 60 to the
    // right turns the width of 150 into 210.
    sendMouse(target, QEvent::MouseMove, Qt::NoButton, local + QPoint(60, 0), Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, local + QPoint(60, 0));
    int cur = 0, min = 0;
    s.GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, 210);
}

TEST_F(SplitterTest, MenuCommandsReachTheFrameAndClosingDeletesEverything) {
    handle = frame->m_hWnd;
    frame->SendMessage(WM_COMMAND, 103);
    EXPECT_EQ(frame->commands, (std::vector<UINT>{103}));
    // Closing deletes the frame, so from here on only the handle and the counters may be used.
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(g_liveFrames, 0);
    EXPECT_EQ(g_liveViews, 0);
}

TEST(FrameCreation, AFrameWhoseClientFailsDeletesItselfOnce) {
    ScopedTestResources resources;
    auto* frame = new Frame;
    frame->failClient = true;
    EXPECT_FALSE(frame->Create(nullptr, "Broken", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100)));
    // A failed Create has already deleted the frame, so the pointer must not be used or deleted
    // again; a second deletion would also push the count below 0.
    EXPECT_EQ(g_liveFrames, 0);
    auto* second = new Frame;
    // This time the client would succeed, but the menu resource does not exist.
    EXPECT_FALSE(second->Create(nullptr, "No menu", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr,
                                MAKEINTRESOURCE(4711)));
    EXPECT_EQ(g_liveFrames, 0);
}

}  // namespace
