/*
 * Drives a combo box window purely by messages: the list, the selection and the item data live in
 * the window, not in this object. Calls go through the send helper, which casts away const so that
 * the getters can stay const. In the other direction, OnChildNotify receives the control's
 * notifications and routes two of them to overridable handlers.
 */
#include "host/mfc/controls/CComboBox.h"

IMPLEMENT_DYNCREATE(CComboBox, CWnd)

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("COMBOBOX", nullptr, style, rect, parent, id);
}

int CComboBox::AddString(const char* text) { return static_cast<int>(send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }

int CComboBox::InsertString(int index, const char* text) {
    return static_cast<int>(send(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::DeleteString(UINT index) { return static_cast<int>(send(CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { send(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(send(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(send(CB_GETCURSEL)); }
int CComboBox::SetCurSel(int index) { return static_cast<int>(send(CB_SETCURSEL, static_cast<WPARAM>(index))); }

// The caller's buffer must hold GetLBTextLen(index) characters plus the terminating zero, since no
// size is passed along.
int CComboBox::GetLBText(int index, char* buffer) const {
    return static_cast<int>(send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

std::string CComboBox::GetLBText(int index) const {
    int length = GetLBTextLen(index);
    // A negative length is the error answer, such as CB_ERR for an index outside the list; it must
    // be caught before the cast to size_t makes it huge.
    if (length < 0) return std::string();
    // One extra byte takes the terminator the control writes, and the later resize drops it: a
    // text of 5 characters uses 6 bytes and returns 5.
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    GetLBText(index, buffer.data());
    buffer.resize(static_cast<size_t>(length));
    return buffer;
}

int CComboBox::GetLBTextLen(int index) const {
    return static_cast<int>(send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    // An error answer of -1 comes out as the largest DWORD_PTR, so it looks the same as stored
    // data of that value.
    return static_cast<DWORD_PTR>(send(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(send(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CComboBox::FindString(int startAfter, const char* prefix) const {
    // The cast keeps a startAfter of -1 as all one bits, which reads back as -1 on the other side.
    return static_cast<int>(send(CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}

int CComboBox::FindStringExact(int startAfter, const char* text) const {
    return static_cast<int>(send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::SelectString(int startAfter, const char* prefix) {
    return static_cast<int>(send(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix)));
}

void CComboBox::ShowDropDown(BOOL show) { send(CB_SHOWDROPDOWN, show); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(send(CB_GETDROPPEDSTATE)); }

BOOL CComboBox::OnSelChange() { return FALSE; }
BOOL CComboBox::OnSelEndOk() { return FALSE; }

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        // For WM_COMMAND the high word carries the notification code. The two handled cases return
        // directly without writing to result; other codes and messages go on to CWnd.
        switch (HIWORD(wParam)) {
        case CBN_SELCHANGE: return OnSelChange();
        case CBN_SELENDOK: return OnSelEndOk();
        default: break;
        }
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
