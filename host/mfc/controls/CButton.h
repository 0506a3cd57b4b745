#pragma once
// A button control ("BUTTON"): push button, check box, radio button or group
// box by its BS_ style. A click sends BN_CLICKED; the control's own
// OnClicked sees it first.
#include "host/mfc/windows/CWnd.h"

class CButton : public CWnd {
    DECLARE_DYNCREATE(CButton)
public:
    CButton() = default;
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCheck() const;  // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
    void SetCheck(int check);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    // Presses the button as the user would.
    void Click();

    virtual BOOL OnClicked();
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
