/*
 * Turns each button call into a BM_ message to the control's own window, so no state is held here;
 * clicks come back through OnChildNotify, which hands them to OnClicked.
 */
#include "host/mfc/controls/CButton.h"

IMPLEMENT_DYNCREATE(CButton, CWnd)

BOOL CButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("BUTTON", text, style, rect, parent, id);
}

int CButton::GetCheck() const { return static_cast<int>(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
// The low style bits hold one button kind as a number, not as separate flags, so compare the
// result for equality.
UINT CButton::GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }
void CButton::Click() { SendMessage(BM_CLICK); }

BOOL CButton::OnClicked() { return FALSE; }

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // OnClicked's answer is returned as it is; the base class does not see a click.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) return OnClicked();
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
