#pragma once
// A list box control ("LISTBOX"). Lines are UTF-8 strings with an item data
// value each; LBS_SORT keeps them sorted (letter case ignored). With
// LBS_NOTIFY a selection change by the user sends LBN_SELCHANGE and a double
// click LBN_DBLCLK; the control's own OnSelChange / OnDblClk see them first.
#include <string>

#include "host/mfc/windows/CWnd.h"

class CListBox : public CWnd {
    DECLARE_DYNCREATE(CListBox)
public:
    CListBox() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetText(int index, char* buffer) const;
    std::string GetText(int index) const;
    template <class STRING>
    void GetText(int index, STRING& text) const { text = GetText(index).c_str(); }
    int GetTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }

    // Single-selection boxes; in a multiple-selection box GetCurSel is the
    // caret line.
    int GetCurSel() const;
    int SetCurSel(int index);
    // Multiple-selection boxes (LBS_EXTENDEDSEL, LBS_MULTIPLESEL); index -1 is every line.
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int maxItems, int* items) const;
    int GetCaretIndex() const;
    int SetCaretIndex(int index, BOOL scroll = TRUE);

    // Searches after `startAfter` (-1: from the top), wrapping; letter case ignored.
    int FindString(int startAfter, const char* prefix) const;
    int FindStringExact(int startAfter, const char* text) const;
    int SelectString(int startAfter, const char* prefix);

    int GetTopIndex() const;
    int SetTopIndex(int index);
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    int GetItemRect(int index, LPRECT rect) const;
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;
    int GetHorizontalExtent() const;
    void SetHorizontalExtent(int extent);

    // Reflected notifications; TRUE keeps them from the parent.
    virtual BOOL OnSelChange();
    virtual BOOL OnDblClk();
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return const_cast<CListBox*>(this)->SendMessage(message, wParam, lParam);
    }
};
