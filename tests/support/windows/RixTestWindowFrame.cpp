/*
 * Builds a window whose contents are fixed, so that automation tests can find known nodes,
 * controls and menu items in it. open() creates the frame, which fills its splitter with the two
 * panes in OnCreateClient, and then attaches the menu. Events in the tree, menu commands and
 * closing end up in the shared report function, partly by way of tell(). Frames delete themselves
 * when their window goes, so the list of open frames holds plain pointers that PostNcDestroy takes
 * out.
 */
#include "tests/support/windows/RixTestWindowFrame.h"

#include <algorithm>
#include <vector>

#include "host/mfc/controls/CButton.h"
#include "host/mfc/controls/CComboBox.h"
#include "host/mfc/controls/CEdit.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/windows/CMenu.h"
#include "host/mfc/controls/CStatic.h"
#include "host/mfc/controls/CTreeCtrl.h"
#include "host/mfc/windows/CView.h"

IMPLEMENT_DYNAMIC(RixTestWindowFrame, CFrameWnd)

namespace {

// The list is made on first use. It does not own the frames.
std::vector<RixTestWindowFrame*>& openFrames() {
    static std::vector<RixTestWindowFrame*> frames;
    return frames;
}

// Null when the topmost parent is not a test frame, so callers have to check.
RixTestWindowFrame* frameOf(const CWnd* w) {
    return dynamic_cast<RixTestWindowFrame*>(w->GetTopLevelParent());
}

class RixTestTree : public CTreeCtrl {
public:
    BOOL OnSelChanged(NMHDR* notify, LRESULT*) override {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(notify);
        // The new item is null when the selection was cleared; the text is then "Selected
        // nothing".
        std::string label = nm->itemNew.hItem ? GetItemText(nm->itemNew.hItem) : std::string("nothing");
        if (RixTestWindowFrame* f = frameOf(this))
            f->tell("Selected " + label + (nm->action == TVC_BYMOUSE ? " by mouse" : " by program"));
        return FALSE;
    }
    BOOL OnClick(NMHDR*, LRESULT*) override {
        // Goes straight to the report function and not through tell(), so the static text keeps
        // the last selection.
        if (frameOf(this) && RixTestWindowFrame::report()) RixTestWindowFrame::report()("Click");
        return FALSE;
    }
};

// Left pane. The tree is a member, so it lives exactly as long as the view that is its parent.
class RixTestTreePane : public CView {
    DECLARE_DYNCREATE(RixTestTreePane)
public:
    int OnCreate(LPCREATESTRUCT cs) override {
        if (CView::OnCreate(cs) == -1) return -1;
        if (!m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 100), this, RixTestWindowFrame::kTree))
            return -1;
        HTREEITEM doc = m_tree.InsertItem("drawing.dxf");
        HTREEITEM layers = m_tree.InsertItem("Layer Table", doc);
        m_tree.InsertItem("0", layers);
        m_tree.InsertItem("Walls", layers);
        HTREEITEM blocks = m_tree.InsertItem("Block Table", doc);
        HTREEITEM model = m_tree.InsertItem("*Model_Space", blocks);
        m_tree.InsertItem("Line <1F>", model);
        // Labels are not unique paths here: "a/b" contains a slash and has a child "c", and two
        // siblings below the drawing are both called "Twin".
        HTREEITEM slashed = m_tree.InsertItem("a/b", doc);
        m_tree.InsertItem("c", slashed);
        m_tree.InsertItem("Twin", doc);
        m_tree.InsertItem("Twin", doc);
        return 0;
    }
    void OnSize(UINT type, int cx, int cy) override {
        CView::OnSize(type, cx, cy);
        // A size message can arrive before the tree has its window. The lower limit of 10 keeps
        // the control from collapsing, so a width of 0 becomes 10.
        if (m_tree.GetSafeHwnd()) m_tree.MoveWindow(0, 0, std::max(cx, 10), std::max(cy, 10));
    }
    RixTestTree m_tree;
};
IMPLEMENT_DYNCREATE(RixTestTreePane, CView)

class RixTestFormPane : public CView {
    DECLARE_DYNCREATE(RixTestFormPane)
public:
    int OnCreate(LPCREATESTRUCT cs) override {
        if (CView::OnCreate(cs) == -1) return -1;
        using F = RixTestWindowFrame;
        DWORD child = WS_CHILD | WS_VISIBLE;
        // The chain stops at the first control that fails, and -1 then makes the creation of the
        // pane fail. The last text is created without WS_VISIBLE, so it exists as a child window
        // but is not shown.
        if (!m_list.Create(child | LBS_NOTIFY | WS_BORDER, CRect(5, 5, 200, 80), this, F::kList) ||
            !m_combo.Create(child | CBS_DROPDOWNLIST, CRect(5, 85, 200, 200), this, F::kCombo) ||
            !m_edit.Create(child | ES_MULTILINE | WS_BORDER, CRect(5, 115, 200, 160), this, F::kEdit) ||
            !m_password.Create(child | ES_PASSWORD | WS_BORDER, CRect(5, 165, 200, 185), this, F::kPassword) ||
            !m_status.Create("Nothing selected", child, CRect(5, 190, 300, 210), this) ||
            !m_check.Create("Follow", child | BS_AUTOCHECKBOX, CRect(5, 215, 200, 235), this, F::kCheck) ||
            !m_hidden.Create("Hidden text", WS_CHILD, CRect(5, 240, 200, 260), this))
            return -1;
        for (const char* line : {"alpha", "beta", "gamma"}) m_list.AddString(line);
        // Index 1 is "beta". Selecting from code sends no selection notification to the parent.
        m_list.SetCurSel(1);
        m_combo.AddString("Summary");
        m_combo.AddString("Pick Set");
        m_combo.SetCurSel(0);
        m_edit.SetWindowText("line one\r\nline two");
        m_password.SetWindowText("secret");
        m_check.SetCheck(BST_CHECKED);
        return 0;
    }
    CListBox m_list;
    CComboBox m_combo;
    CEdit m_edit;
    CEdit m_password;
    CStatic m_status;
    CButton m_check;
    CStatic m_hidden;
};
IMPLEMENT_DYNCREATE(RixTestFormPane, CView)

}  // namespace

// Returns a reference so that a test can assign its own function. Until then it is empty, which is
// why callers test it before calling. All frames share it.
std::function<void(const std::string&)>& RixTestWindowFrame::report() {
    static std::function<void(const std::string&)> s_report;
    return s_report;
}

RixTestWindowFrame* RixTestWindowFrame::open(const std::string& title) {
    auto* frame = new RixTestWindowFrame;
    // Create() runs OnCreateClient, so both panes exist when it returns successfully.
    if (!frame->Create(nullptr, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480)))
        return nullptr;  // the frame deleted itself with its window
    CMenu file, view, sub, bar;
    file.CreatePopupMenu();
    file.AppendMenu(MF_STRING, kWriteTree, "&Write Tree...\tCtrl+W");
    file.AppendMenu(MF_SEPARATOR);
    // The same number as the case in OnCmdMsg that calls OnClose(); change both together.
    file.AppendMenu(MF_STRING, 273, "&Close");
    view.CreatePopupMenu();
    view.AppendMenu(MF_STRING, kRefresh, "&Refresh");
    view.AppendMenu(MF_STRING, kGrayed, "&Grayed");
    view.AppendMenu(MF_STRING, kShowHide, "Show/Hide");
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, kDeep, "&Deep");
    // Detach() hands the menu handle to the parent menu. If the CMenu kept it, its destructor
    // would destroy the submenu at the end of this function.
    view.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "&More");
    bar.CreateMenu();
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&File");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(view.Detach()), "&View");
    bar.AppendMenu(MF_STRING, kHelp, "&Help");
    frame->SetMenu(&bar);
    // The window now owns the bar and destroys it with itself.
    bar.Detach();
    openFrames().push_back(frame);
    return frame;
}

void RixTestWindowFrame::closeAll() {
    // Works on a copy, because DestroyWindow() leads to PostNcDestroy(), which erases the frame
    // from the list during the loop.
    std::vector<RixTestWindowFrame*> frames = openFrames();
    // Destroying does not pass through OnClose(), so a frame with m_refuseClose set goes as well.
    for (RixTestWindowFrame* f : frames) f->DestroyWindow();
}

BOOL RixTestWindowFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    return m_splitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) &&
           m_splitter.CreateView(0, 0, RUNTIME_CLASS(RixTestTreePane), CSize(250, 400), context) &&
           m_splitter.CreateView(0, 1, RUNTIME_CLASS(RixTestFormPane), CSize(0, 400), context);
}

void RixTestWindowFrame::tell(const std::string& text) {
    if (report()) report()(text);
    // The pane is looked up on each call and cast, so the text is reported even if the form is not
    // there.
    if (CWnd* pane = m_splitter.GetPane(0, 1))
        if (auto* form = dynamic_cast<RixTestFormPane*>(pane)) form->m_status.SetWindowText(text.c_str());
}

BOOL RixTestWindowFrame::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    // With handlerInfo set the framework is asking who handles the command, not sending it. Those
    // queries and other notification codes go to the base class.
    if (code == CN_COMMAND && !handlerInfo) {
        switch (id) {
        case kWriteTree: case kRefresh: case kGrayed: case kShowHide: case kDeep: case kHelp:
            tell("Command " + std::to_string(id));
            return TRUE;
        case 273:
            OnClose();
            return TRUE;
        default: break;
        }
    }
    return CFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

void RixTestWindowFrame::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) {
    CFrameWnd::OnInitMenuPopup(popup, index, sysMenu);
    // Done after the base class, whose own update of the items could otherwise undo the graying.
    // In a popup without this command the call changes nothing.
    if (popup) popup->EnableMenuItem(kGrayed, MF_BYCOMMAND | MF_GRAYED);
    if (report()) report()("Menu " + std::to_string(index) + " opens");
}

void RixTestWindowFrame::OnClose() {
    if (m_refuseClose) {
        tell("Close refused");
        return;
    }
    // The title has to be read before the base class closes the window.
    if (report()) report()("Closing " + GetWindowText());
    CFrameWnd::OnClose();
}

void RixTestWindowFrame::PostNcDestroy() {
    // The frame leaves the list first, since the base call deletes it and no member may be used
    // afterwards.
    auto& frames = openFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    CFrameWnd::PostNcDestroy();
}
