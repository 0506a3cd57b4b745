/*
 * Keeps a map from (window, tool id) to text and mirrors it into Qt tooltips. Changes to the map
 * or to the active flag end in apply, which rebuilds the whole tooltip of a window from the map
 * rather than editing it. Create must succeed before AddTool accepts anything.
 */
#include "host/mfc/controls/CToolTipCtrl.h"

#include "host/mfc/qt/RixWindow.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CObject)

CToolTipCtrl::~CToolTipCtrl() {
    // With the flag off, apply produces empty text, so the loop clears the tooltips this object
    // set on widgets that may outlive it.
    m_active = false;
    for (const auto& tool : m_tools) apply(tool.first.first);
}

// No window is made for the tooltip: this only checks the parent and sets the flag, and a second
// call returns FALSE.
BOOL CToolTipCtrl::Create(CWnd* parent, DWORD) {
    if (m_created || !parent || !parent->m_hWnd) return FALSE;
    m_created = true;
    return TRUE;
}

void CToolTipCtrl::apply(HWND window) {
    RixWindow* w = RixWindow::fromHandle(window);
    if (!w || !w->widget()) return;
    // A window with several tools shows the texts of all of them.
    std::string text;
    // The map is ordered by window and then id, so lines appear in ascending id order. Tools 1
    // "Save", 2 "" and 5 "Ctrl+S" on one window give "Save", a line break and "Ctrl+S".
    if (m_active)
        for (const auto& tool : m_tools)
            if (tool.first.first == window && !tool.second.empty()) text += (text.empty() ? "" : "\n") + tool.second;
    w->widget()->setToolTip(rixQString(text));
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, const char* text, LPCRECT, UINT toolId) {
    if (!m_created || !wnd || !wnd->m_hWnd) return FALSE;
    // Adding a window and id that are already present replaces the text; null is stored as an
    // empty string.
    m_tools[{wnd->m_hWnd, toolId}] = text ? text : "";
    apply(wnd->m_hWnd);
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT toolId) {
    if (!wnd) return;
    m_tools.erase({wnd->m_hWnd, toolId});
    // Runs after the erase so that the rebuilt tooltip keeps the texts of the window's other
    // tools.
    apply(wnd->m_hWnd);
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* wnd, UINT toolId) {
    if (!wnd) return;
    auto it = m_tools.find({wnd->m_hWnd, toolId});
    if (it == m_tools.end()) return;
    it->second = text ? text : "";
    apply(wnd->m_hWnd);
}

std::string CToolTipCtrl::GetText(CWnd* wnd, UINT toolId) const {
    if (!wnd) return std::string();
    auto it = m_tools.find({wnd->m_hWnd, toolId});
    return it == m_tools.end() ? std::string() : it->second;
}

void CToolTipCtrl::Activate(BOOL active) {
    m_active = active != FALSE;
    for (const auto& tool : m_tools) apply(tool.first.first);
}
