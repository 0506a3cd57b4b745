/*
 * Wraps the Win32 tree view: items are named by HTREEITEM handles and held by the control, and
 * each operation becomes a TVM_ message. The property accessors share one pattern: fill a TVITEM
 * with the item and a mask naming the fields concerned, then pass it to GetItem or SetItem.
 * Notifications arrive as WM_NOTIFY in OnChildNotify, which dispatches on the header's code to
 * overridable handlers.
 */
#include "host/mfc/controls/CTreeCtrl.h"

#include <vector>

IMPLEMENT_DYNCREATE(CTreeCtrl, CWnd)

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTreeView32", nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* insert) {
    return reinterpret_cast<HTREEITEM>(send(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(insert)));
}

// The mask names only the text, so the image, state and data fields play no part in the insertion.
// The const_cast is there because the same structure also serves for reading text.
HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>(text);
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, const char* text, int image, int selectedImage, UINT state,
                                UINT stateMask, LPARAM data, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = after;
    // The caller's mask decides which of the fields below count. Data passed without TVIF_PARAM in
    // the mask, for example, is not applied even though lParam is filled in.
    insert.item.mask = mask;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.state = state;
    insert.item.stateMask = stateMask;
    insert.item.lParam = data;
    return InsertItem(&insert);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    // Null is refused before any message is sent. Emptying the tree is a separate request, made by
    // DeleteAllItems with TVI_ROOT.
    if (!item) return FALSE;
    return static_cast<BOOL>(send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::DeleteAllItems() { return static_cast<BOOL>(send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT))); }

UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(send(TVM_GETCOUNT)); }
UINT CTreeCtrl::GetVisibleCount() const { return static_cast<UINT>(send(TVM_GETVISIBLECOUNT)); }

BOOL CTreeCtrl::GetItem(TVITEM* item) const { return static_cast<BOOL>(send(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(item))); }
BOOL CTreeCtrl::SetItem(TVITEM* item) { return static_cast<BOOL>(send(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(item))); }

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    // Grow the buffer until the text fits.
    std::vector<char> buffer(256);
    for (;;) {
        // The structure is set up anew on each pass because the resize below can move the buffer
        // and changes its size.
        TVITEM tv;
        tv.mask = TVIF_TEXT;
        tv.hItem = item;
        tv.pszText = buffer.data();
        tv.cchTextMax = static_cast<int>(buffer.size());
        // Makes the result an empty string if the control succeeds without writing any text.
        buffer[0] = '\0';
        if (!GetItem(&tv)) return std::string();
        std::string text(buffer.data());
        // A text that fills the buffer to the last byte may have been cut off, so it is fetched
        // again with four times the room. With 256 bytes, 254 characters are accepted, while 255
        // lead to another pass with 1024 bytes.
        if (text.size() + 1 < buffer.size()) return text;
        buffer.resize(buffer.size() * 4);
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text) {
    TVITEM tv;
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    // Null is turned into an empty string here, whereas the InsertItem overloads pass a null text
    // on as it is.
    tv.pszText = const_cast<char*>(text ? text : "");
    return SetItem(&tv);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEM tv;
    tv.mask = TVIF_PARAM;
    tv.hItem = item;
    // A failed query gives 0, which callers cannot tell from an item whose data is 0.
    return GetItem(&tv) ? static_cast<DWORD_PTR>(tv.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEM tv;
    tv.mask = TVIF_PARAM;
    tv.hItem = item;
    tv.lParam = static_cast<LPARAM>(data);
    return SetItem(&tv);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT stateMask) const {
    TVITEM tv;
    tv.mask = TVIF_STATE;
    tv.hItem = item;
    tv.stateMask = stateMask;
    // The state is masked again on return, so bits outside `stateMask` never reach the caller,
    // whatever else the control filled in.
    return GetItem(&tv) ? (tv.state & stateMask) : 0;
}

// `stateMask` selects the bits to change and `state` gives their new values: a bit set only in the
// mask is cleared, and a bit missing from the mask is left alone.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT stateMask) {
    TVITEM tv;
    tv.mask = TVIF_STATE;
    tv.hItem = item;
    tv.state = state;
    tv.stateMask = stateMask;
    return SetItem(&tv);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    TVITEM tv;
    tv.mask = TVIF_CHILDREN;
    tv.hItem = item;
    return GetItem(&tv) && tv.cChildren != 0;
}

// The relation goes in wParam and the starting item in lParam. The inline navigation helpers in
// the class are this call with a fixed TVGN_ code; those that need no starting item pass null.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(send(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    return static_cast<BOOL>(send(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    return static_cast<BOOL>(send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) {
    return static_cast<BOOL>(send(TVM_SELECTITEM, code, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
    return reinterpret_cast<HTREEITEM>(send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO info;
    info.pt = point;
    HTREEITEM item = HitTest(&info);
    // The control writes the hit flags into the same structure, so they are read only after the
    // message has returned. They are stored even when no item was hit, and tell where the point
    // fell.
    if (flags) *flags = info.flags;
    return item;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
    // The message uses `rect` both ways: the item handle goes in through its first bytes and the
    // rectangle comes back over it. The caller's old contents are therefore lost, and after a
    // FALSE result the rectangle must not be used.
    if (!rect) return FALSE;
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    return static_cast<BOOL>(send(TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(rect)));
}

BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
    return static_cast<BOOL>(send(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CTreeCtrl::OnSelChanging(NMHDR*, LRESULT*) { return FALSE; }
BOOL CTreeCtrl::OnSelChanged(NMHDR*, LRESULT*) { return FALSE; }
BOOL CTreeCtrl::OnItemExpanded(NMHDR*, LRESULT*) { return FALSE; }
BOOL CTreeCtrl::OnClick(NMHDR*, LRESULT*) { return FALSE; }
BOOL CTreeCtrl::OnDblClk(NMHDR*, LRESULT*) { return FALSE; }
BOOL CTreeCtrl::OnRClick(NMHDR*, LRESULT*) { return FALSE; }

BOOL CTreeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_NOTIFY && lParam) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT dummy = 0;
        // Handlers can write through their result pointer without a null test, because a local
        // stands in when the caller passed none; what they write there is dropped.
        LRESULT* r = result ? result : &dummy;
        switch (header->code) {
        case TVN_SELCHANGING: return OnSelChanging(header, r);
        case TVN_SELCHANGED: return OnSelChanged(header, r);
        case TVN_ITEMEXPANDED: return OnItemExpanded(header, r);
        case NM_CLICK: return OnClick(header, r);
        case NM_DBLCLK: return OnDblClk(header, r);
        case NM_RCLICK: return OnRClick(header, r);
        default: break;
        }
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
