#pragma once
// A modal driver whose answers are functions, for tests and scripted runs.
// A run without a function is cancelled: a dialog or sheet ends with
// IDCANCEL, a message box answers its Cancel (or its default), a file
// dialog is cancelled and a popup menu chooses nothing.
#include <functional>

#include "host/mfc/modal/CModalDriver.h"

class CCallbackModalDriver : public CModalDriver {
public:
    std::function<void(CDialog&)> onDialog;
    std::function<void(CPropertySheet&)> onPropertySheet;
    std::function<int(const CMessageBoxRequest&)> onMessageBox;
    std::function<int(CFileDialog&)> onFileDialog;
    std::function<UINT(CMenu&, UINT flags, CPoint, CWnd* owner)> onPopupMenu;

    void runDialog(CDialog& dialog) override;
    void runPropertySheet(CPropertySheet& sheet) override;
    int runMessageBox(const CMessageBoxRequest& request) override;
    int runFileDialog(CFileDialog& dialog) override;
    UINT runPopupMenu(CMenu& popup, UINT flags, CPoint screenPos, CWnd* owner) override;
};
