/*
 * Wraps a Win32 list box whose lines, selection and scroll position live in the control, so each
 * query is answered by a message and nothing is kept in the object. The const methods go through
 * the private send helper, which casts constness away because SendMessage is not const. Results
 * are the raw message results narrowed to int, so the negative LB_ERR codes reach the caller
 * unchanged and must be checked before a result is used as an index. Notifications come back
 * through OnChildNotify to the two overridable handlers.
 */
#include "host/mfc/controls/CListBox.h"

IMPLEMENT_DYNCREATE(CListBox, CWnd)

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("LISTBOX", nullptr, style, rect, parent, id);
}

int CListBox::AddString(const char* text) { return static_cast<int>(send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }

int CListBox::InsertString(int index, const char* text) {
    return static_cast<int>(send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CListBox::DeleteString(UINT index) { return static_cast<int>(send(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { send(LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(send(LB_GETCOUNT)); }

// Copies into the caller's buffer without passing its size, so it must hold GetTextLen(index)
// characters plus the terminating null.
int CListBox::GetText(int index, char* buffer) const {
    return static_cast<int>(send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

// Asks for the length first and sizes the buffer from it. A bad index makes the length negative
// and gives an empty string, which looks the same as an empty line.
std::string CListBox::GetText(int index) const {
    int length = GetTextLen(index);
    if (length < 0) return std::string();
    // One extra byte leaves room for the null the control writes; the resize below drops it again.
    // For "abc" the length is 3, the buffer 4 bytes and the result 3 characters.
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    GetText(index, buffer.data());
    buffer.resize(static_cast<size_t>(length));
    return buffer;
}

int CListBox::GetTextLen(int index) const { return static_cast<int>(send(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }

DWORD_PTR CListBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(send(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(send(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CListBox::GetCurSel() const { return static_cast<int>(send(LB_GETCURSEL)); }
int CListBox::SetCurSel(int index) { return static_cast<int>(send(LB_SETCURSEL, static_cast<WPARAM>(index))); }
int CListBox::GetSel(int index) const { return static_cast<int>(send(LB_GETSEL, static_cast<WPARAM>(index))); }
// The operands are swapped compared with the other messages here: the flag goes in wParam and the
// line index in lParam, where -1 survives as a signed value.
int CListBox::SetSel(int index, BOOL select) { return static_cast<int>(send(LB_SETSEL, select, index)); }
int CListBox::GetSelCount() const { return static_cast<int>(send(LB_GETSELCOUNT)); }

// `items` must have room for `maxItems` ints; the result is the number of indexes written, which
// can be smaller.
int CListBox::GetSelItems(int maxItems, int* items) const {
    return static_cast<int>(send(LB_GETSELITEMS, static_cast<WPARAM>(maxItems), reinterpret_cast<LPARAM>(items)));
}

int CListBox::GetCaretIndex() const { return static_cast<int>(send(LB_GETCARETINDEX)); }

int CListBox::SetCaretIndex(int index, BOOL scroll) {
    return static_cast<int>(send(LB_SETCARETINDEX, static_cast<WPARAM>(index), scroll));
}

int CListBox::FindString(int startAfter, const char* prefix) const {
    return static_cast<int>(send(LB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}

int CListBox::FindStringExact(int startAfter, const char* text) const {
    return static_cast<int>(send(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

// Unlike FindString, which only reports a match, this also makes the matching line the selection.
int CListBox::SelectString(int startAfter, const char* prefix) {
    return static_cast<int>(send(LB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}

int CListBox::GetTopIndex() const { return static_cast<int>(send(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int index) { return static_cast<int>(send(LB_SETTOPINDEX, static_cast<WPARAM>(index))); }
int CListBox::GetItemHeight(int index) const { return static_cast<int>(send(LB_GETITEMHEIGHT, static_cast<WPARAM>(index))); }

int CListBox::SetItemHeight(int index, UINT height) {
    // The height travels in the low word of lParam, so only its lower 16 bits are sent.
    return static_cast<int>(send(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(static_cast<WORD>(height), 0)));
}

int CListBox::GetItemRect(int index, LPRECT rect) const {
    return static_cast<int>(send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
    // The point is packed as two 16-bit halves, x low and y high: (40, 12) becomes 0x000C0028. The
    // answer is packed too, with the nearest line's index in the low word and a nonzero high word
    // when the point lies outside the client area.
    DWORD result = static_cast<DWORD>(
        send(LB_ITEMFROMPOINT, 0, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y))));
    outside = HIWORD(result) != 0;
    return LOWORD(result);
}

int CListBox::GetHorizontalExtent() const { return static_cast<int>(send(LB_GETHORIZONTALEXTENT)); }
void CListBox::SetHorizontalExtent(int extent) { send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent)); }

BOOL CListBox::OnSelChange() { return FALSE; }
BOOL CListBox::OnDblClk() { return FALSE; }

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        // Both handled codes return the handler's answer directly, so the base class sees only
        // other codes and other messages.
        switch (HIWORD(wParam)) {
        case LBN_SELCHANGE: return OnSelChange();
        case LBN_DBLCLK: return OnDblClk();
        default: break;
        }
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
