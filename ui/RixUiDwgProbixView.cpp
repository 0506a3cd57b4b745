/*
 * Hosts one display window at a time for a view looked up by name in the registry. Choosing a name
 * in the selector, or setting it from outside, closes the old display, lets the new view create
 * and register a window, and brings it up to date from the tree's selection. m_currentView,
 * m_viewName and m_displayWnd together describe what is shown, and the forwarded events are
 * addressed with them. The pane deletes the display window but not the view, so closeView takes
 * the window out of the view before deleting it.
 */
#include "ui/RixUiDwgProbixView.h"

#include <algorithm>

#include "host/db/core/AcDbObject.h"
#include "core/RixDwgProbix.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "ui/controls/RixUiCtrlDwgTree.h"
#include "ui/RixUiDwgProbixFrame.h"
#include "host/mfc/core/CDataExchange.h"
#include "host/mfc/windows/CMenu.h"
#include "host/win32/SystemMetrics.h"

IMPLEMENT_DYNCREATE(RixUiDwgProbixView, CFormView)

RixUiDwgProbixView::RixUiDwgProbixView() : CFormView(IDD) {}

// closeView nulls the pointer after deleting the window, so a display that was already closed is
// not deleted again here.
RixUiDwgProbixView::~RixUiDwgProbixView() { delete m_displayWnd; }

void RixUiDwgProbixView::DoDataExchange(CDataExchange* dx) {
    CFormView::DoDataExchange(dx);
    DDX_Control(dx, kViewSelector, m_viewSelector);
}

void RixUiDwgProbixView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    RixStringArray names;
    // Without a registry the names stay empty, which skips the block below, where instance() is
    // used without another check.
    if (RixDwgProbix::exists()) RixDwgProbix::instance()->getAllViewNames(names);
    if (!names.empty()) {
        m_viewSelector.ResetContent();
        for (const AecRmCString& name : names) m_viewSelector.AddString(name);
        m_viewName = names.front();
        m_viewSelector.SetCurSel(0);
        m_currentView = RixDwgProbix::instance()->viewAt(m_viewName);
        if (m_currentView) {
            // The id passed here is the one OnCmdMsg compares with to recognise the display's list
            // notifications.
            m_displayWnd = m_currentView->createWndDisplay(m_viewName, this, kDisplayWindow);
            if (m_displayWnd && m_currentView->addWndDisplay(m_displayWnd))
                m_currentView->notify(RixAcRxClassView::kDisplayAdded, m_viewName, m_displayWnd, 0);
        }
        UpdateData(FALSE);
    }
    CRect client;
    GetClientRect(&client);
    layoutControls(client.Width(), client.Height());
}

// Replaces the shown view. The old display is closed first, while m_viewName still holds its name,
// because closeView passes that name to the old view.
void RixUiDwgProbixView::showView(const char* name) {
    closeView();
    m_currentView = RixDwgProbix::exists() ? RixDwgProbix::instance()->viewAt(name) : nullptr;
    if (m_currentView) {
        m_displayWnd = m_currentView->createWndDisplay(name, this, kDisplayWindow);
        if (m_displayWnd) {
            // The new display takes over the selector's font. A font of 0, from WM_GETFONT or for
            // want of a selector window, makes WM_SETFONT choose the system font.
            const LRESULT font = m_viewSelector.m_hWnd ? m_viewSelector.SendMessage(WM_GETFONT) : 0;
            m_displayWnd->SendMessage(WM_SETFONT, static_cast<WPARAM>(font), FALSE);
            if (m_currentView->addWndDisplay(m_displayWnd))
                m_currentView->notify(RixAcRxClassView::kDisplayAdded, name, m_displayWnd, 0);
            // Changing the view sends the pane no size message, so the new window has to be placed
            // here; the layout also makes it visible.
            if (m_hWnd) {
                CRect client;
                GetClientRect(&client);
                layoutControls(client.Width(), client.Height());
            }
        }
    }
    // The name is recorded even when no view was found for it. A null name becomes an empty
    // string, which stops the forwarding methods that test for one.
    m_viewName = name ? name : "";
}

void RixUiDwgProbixView::setCurrentViewName(const char* name) {
    if (!name || !m_viewSelector.m_hWnd) return;
    const int index = m_viewSelector.FindStringExact(-1, name);
    if (index < 0) return;
    // SetCurSel sends no notification to the parent, so onSelectDisplay does not run and the view
    // has to be switched explicitly below.
    m_viewSelector.SetCurSel(index);
    // The caller's name, not the list's: they may differ in letter case.
    const AecRmCString chosen(name);
    showView(chosen);
    UpdateData(FALSE);
    updateFromTreeSelection();
}

void RixUiDwgProbixView::onSelectDisplay() {
    UpdateData(TRUE);
    const int index = m_viewSelector.GetCurSel();
    if (index < 0) return;
    const AecRmCString name(m_viewSelector.GetLBText(index).c_str());
    showView(name);
    updateFromTreeSelection();
}

void RixUiDwgProbixView::updateFromTreeSelection() {
    RixUiDwgProbixFrame* frame = RixUiDwgProbixFrame::instance();
    RixUiCtrlDwgTree* tree = frame ? frame->dwgProbixTreeControl() : nullptr;
    if (!tree) return;
    AcDbObject* object = nullptr;
    // Erased objects are not opened. When the open fails, for instance on a null id, the display
    // keeps what it was showing.
    if (acdbOpenAcDbObject(object, tree->currentObjectId(), AcDb::kForRead, false) != Acad::eOk) return;
    // The object is open only for the length of this call, so a view that needs it later should
    // keep its id and not the pointer.
    updateView(object);
    object->close();
}

// The view hears of the closing twice: kDisplayClosing while the window is still registered, and
// kDisplayRemoved once it is taken out but not yet deleted. Deleting the window any earlier would
// hand the second notification a dangling pointer. m_currentView and m_viewName stay set.
void RixUiDwgProbixView::closeView() {
    if (!m_currentView) return;
    m_currentView->notify(RixAcRxClassView::kDisplayClosing, m_viewName, m_displayWnd, 0);
    if (m_currentView->removeWndDisplay(m_displayWnd))
        m_currentView->notify(RixAcRxClassView::kDisplayRemoved, m_viewName, m_displayWnd, 0);
    delete m_displayWnd;
    m_displayWnd = nullptr;
}

void RixUiDwgProbixView::OnDestroy() {
    // A pane that goes without the frame's closing (the module unloading
    // with the window open) still takes its window from the view, which
    // must not keep it; the registry owning the view is still there then.
    if (m_displayWnd && RixDwgProbix::exists()) closeView();
    CFormView::OnDestroy();
}

// Gives the view's own answer, or false when no view is shown.
bool RixUiDwgProbixView::notify(RixAcRxClassView::EventType type, int value) {
    return m_currentView && m_currentView->notify(type, m_viewName, m_displayWnd, value);
}

// This method and the three forwarders after it need both a view and a name. They pass the name
// and window along with the event; the window is null when the view created none.
void RixUiDwgProbixView::updateView(const AcRxObject* object) {
    if (m_currentView && !m_viewName.IsEmpty()) m_currentView->updateView(object, m_viewName, m_displayWnd);
}

void RixUiDwgProbixView::pickfirstModified() {
    if (m_currentView && !m_viewName.IsEmpty()) m_currentView->pickfirstModified(m_viewName, m_displayWnd);
}

void RixUiDwgProbixView::dwgFileOpened(AcDbDatabase* db) {
    if (m_currentView && !m_viewName.IsEmpty()) m_currentView->dwgFileOpened(m_viewName, m_displayWnd, db);
}

void RixUiDwgProbixView::dwgFileClosing(AcDbDatabase* db) {
    if (m_currentView && !m_viewName.IsEmpty()) m_currentView->dwgFileClosing(m_viewName, m_displayWnd, db);
}

RixFrameViewType RixUiDwgProbixView::getViewType() const {
    return m_currentView ? m_currentView->getViewType() : static_cast<RixFrameViewType>(0);
}

void RixUiDwgProbixView::OnSize(UINT type, int cx, int cy) {
    CFormView::OnSize(type, cx, cy);
    layoutControls(cx, cy);
}

void RixUiDwgProbixView::layoutControls(int cx, int cy) {
    // The size passed in serves only to reject an empty area; the measurements used below are read
    // from the window itself.
    if (cx == 0 || cy == 0 || !m_hWnd) return;
    CRect rc;
    GetClientRect(&rc);
    const int bx = GetSystemMetrics(SM_CXBORDER);
    const int by = GetSystemMetrics(SM_CYBORDER);
    const int width = rc.right - rc.left - 2 * bx;
    int top = 0;
    if (CWnd* selector = GetDlgItem(kViewSelector)) {
        // The selector keeps its height and its top from the template; only its left edge and
        // width change. GetWindowRect answers in screen coordinates, hence the conversion. With a
        // selector from 7 to 28, a border of 1 and a client height of 200, the display starts at
        // 29 and is 200 - 29 - 1 = 170 high.
        CRect r;
        selector->GetWindowRect(&r);
        ScreenToClient(&r);
        selector->SetWindowPos(nullptr, bx, r.top, width, r.Height(), SWP_NOZORDER);
        top = r.bottom + by;
    }
    if (m_displayWnd && m_displayWnd->m_hWnd)
        m_displayWnd->SetWindowPos(nullptr, bx, top, width, rc.bottom - rc.top - top - by,
                                   SWP_NOZORDER | SWP_SHOWWINDOW);
}

void RixUiDwgProbixView::onListBoxEvent(RixAcRxClassView::EventType type) {
    // A display of another kind fails the cast and the event is dropped. With no line selected,
    // the index passed on is -1.
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(m_displayWnd);
    if (!list) return;
    const int index = list->GetCurSel();
    if (m_currentView) m_currentView->notify(type, m_viewName, list, index);
}

void RixUiDwgProbixView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (!m_currentView) {
        CFormView::OnContextMenu(wnd, point);
        return;
    }
    int index = 0;
    // The view hands over the menu, which is deleted below, and sets index to the sub-menu that is
    // to pop up.
    CMenu* menu = m_currentView->getContextMenu(m_viewName, index);
    if (!menu) {
        CFormView::OnContextMenu(wnd, point);
        return;
    }
    bool shown = false;
    if (CMenu* popup = menu->GetSubMenu(index)) {
        // The ids have to be collected before the menu is tracked and kept after it is deleted:
        // the chosen command arrives as a posted message, and OnCmdMsg then recognises it by this
        // list.
        m_commandIds.clear();
        collectMenuCommands(popup);
        shown = popup->TrackPopupMenu(0, point.x, point.y, this) != FALSE;
    }
    delete menu;
    // The base class gets the click when there is no such sub-menu or the popup could not be
    // shown.
    if (!shown) CFormView::OnContextMenu(wnd, point);
}

void RixUiDwgProbixView::collectMenuCommands(CMenu* menu) {
    if (!menu) return;
    for (int position = 0; position < menu->GetMenuItemCount(); ++position) {
        const UINT id = menu->GetMenuItemID(position);
        // GetMenuItemID answers -1 for an item that opens a sub-menu and 0 for a separator. Ids
        // are appended, which is why the caller clears the list before the first call.
        if (id == static_cast<UINT>(-1))
            collectMenuCommands(menu->GetSubMenu(position));
        else if (id != 0)
            m_commandIds.push_back(id);
    }
}

bool RixUiDwgProbixView::isContextCommand(UINT id) const {
    return std::find(m_commandIds.begin(), m_commandIds.end(), id) != m_commandIds.end();
}

BOOL RixUiDwgProbixView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    // Ids from the last context menu are checked before the pane's own controls and the
    // framework's routing. The view receives only the id, and the command counts as handled
    // whatever the view answers.
    if (m_currentView && !handlerInfo && !m_commandIds.empty() &&
        (code == CN_COMMAND || code == CN_UPDATE_COMMAND_UI) && isContextCommand(id)) {
        notify(code == CN_COMMAND ? RixAcRxClassView::kMenuCommand : RixAcRxClassView::kMenuCommandUi,
               static_cast<int>(id));
        return TRUE;
    }
    if (!handlerInfo) {
        // Notification codes have a meaning only for their kind of control, so the id is tested
        // along with the code. CBN_SELENDOK comes when the user accepts a choice; a cancelled
        // drop-down does not switch the view.
        if (id == kViewSelector && code == CBN_SELENDOK) {
            onSelectDisplay();
            return TRUE;
        }
        if (id == kDisplayWindow && code == LBN_DBLCLK) {
            onListBoxEvent(RixAcRxClassView::kListDblClick);
            return TRUE;
        }
        if (id == kDisplayWindow && code == LBN_SELCHANGE) {
            onListBoxEvent(RixAcRxClassView::kListSelChange);
            return TRUE;
        }
    }
    return CFormView::OnCmdMsg(id, code, extra, handlerInfo);
}
