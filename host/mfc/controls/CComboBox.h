#pragma once
// A combo box control ("COMBOBOX"): CBS_DROPDOWNLIST is a drop-down list,
// CBS_DROPDOWN an editable field with a list. Choosing an entry sends
// CBN_SELCHANGE and then CBN_SELENDOK to the parent; the control's own
// OnSelChange / OnSelEndOk see them first. Searches ignore letter case.
#include <string>

#include "host/mfc/windows/CWnd.h"

class CComboBox : public CWnd {
    DECLARE_DYNCREATE(CComboBox)
public:
    CComboBox() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetLBText(int index, char* buffer) const;
    std::string GetLBText(int index) const;
    template <class STRING>
    void GetLBText(int index, STRING& text) const { text = GetLBText(index).c_str(); }
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    // Searches after `startAfter` (-1: the whole list), wrapping.
    int FindString(int startAfter, const char* prefix) const;
    int FindStringExact(int startAfter, const char* text) const;
    int SelectString(int startAfter, const char* prefix);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;

    // Reflected notifications; TRUE keeps them from the parent.
    virtual BOOL OnSelChange();
    virtual BOOL OnSelEndOk();
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return const_cast<CComboBox*>(this)->SendMessage(message, wParam, lParam);
    }
};
