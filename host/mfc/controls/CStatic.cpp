/*
 * Wraps a Win32 static control and sorts the messages reflected to it: click codes go to two
 * overridable handlers, and a colour request goes to CtlColor with a temporary CDC around the
 * sender's device context. Other messages fall through to CWnd.
 */
#include "host/mfc/controls/CStatic.h"

#include "host/mfc/gdi/CDC.h"

IMPLEMENT_DYNCREATE(CStatic, CWnd)

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("STATIC", text, style, rect, parent, id);
}

BOOL CStatic::OnClicked() { return FALSE; }
BOOL CStatic::OnDblClicked() { return FALSE; }
HBRUSH CStatic::CtlColor(CDC*, UINT) { return nullptr; }

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        if (HIWORD(wParam) == STN_CLICKED) return OnClicked();
        if (HIWORD(wParam) == STN_DBLCLK) return OnDblClicked();
    }
    if (message == WM_CTLCOLORSTATIC) {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wParam));
        HBRUSH brush = CtlColor(&dc, CTLCOLOR_STATIC);
        // The HDC belongs to whoever sent the message, so it is detached before `dc` goes out of
        // scope; CtlColor must not keep the CDC pointer.
        dc.Detach();
        if (!brush) return FALSE;
        if (result) *result = reinterpret_cast<LRESULT>(brush);
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
