#pragma once
// A static control ("STATIC"): a text. With SS_NOTIFY clicks send
// STN_CLICKED; CtlColor lets the control choose its own colours.
#include "host/mfc/windows/CWnd.h"

class CStatic : public CWnd {
    DECLARE_DYNCREATE(CStatic)
public:
    CStatic() = default;
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

    // Reflected notifications; TRUE keeps them from the parent.
    virtual BOOL OnClicked();
    virtual BOOL OnDblClicked();
    // Colours for painting (reflected WM_CTLCOLORSTATIC): set the text
    // colour and background mode on `dc` and return a brush; null leaves
    // the choice to the parent.
    virtual HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
