/*
 * Wraps a Win32 edit control by turning each method into one EM_ message sent to its own window,
 * so no text or selection is cached here. Notifications travel the other way: OnChildNotify picks
 * out EN_CHANGE and hands it to the overridable OnChange.
 */
#include "host/mfc/controls/CEdit.h"

IMPLEMENT_DYNCREATE(CEdit, CWnd)

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("EDIT", nullptr, style, rect, parent, id);
}

BOOL CEdit::SetReadOnly(BOOL readOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly)); }

int CEdit::GetLineCount() const { return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_GETLINECOUNT)); }

void CEdit::SetSel(int start, int end, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

void CEdit::GetSel(int& start, int& end) const {
    DWORD s = 0, e = 0;
    // EM_GETSEL returns the two ends through pointers to DWORDs, hence the locals; they start at
    // 0, so the caller gets 0, 0 if nothing is written.
    const_cast<CEdit*>(this)->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

void CEdit::ReplaceSel(const char* text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}

void CEdit::LimitText(int maxChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars)); }

void CEdit::LineScroll(int lines, int chars) {
    // The message takes the horizontal amount in wParam and the vertical one in lParam, the
    // reverse of this method's parameter order.
    SendMessage(EM_LINESCROLL, static_cast<WPARAM>(chars), static_cast<LPARAM>(lines));
}

BOOL CEdit::OnChange() { return FALSE; }

BOOL CEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The notification code sits in the high word of wParam. OnChange's answer is final here: the
    // base class is not asked even when it is FALSE.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) return OnChange();
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
