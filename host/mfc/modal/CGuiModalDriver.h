#pragma once
// The modal driver of the desktop: dialogs and sheets are shown and run in
// a Qt event loop until they end; message boxes, file dialogs and popup
// menus are Qt's own.
#include "host/mfc/modal/CModalDriver.h"

class CGuiModalDriver : public CModalDriver {
public:
    void runDialog(CDialog& dialog) override;
    void runPropertySheet(CPropertySheet& sheet) override;
    int runMessageBox(const CMessageBoxRequest& request) override;
    int runFileDialog(CFileDialog& dialog) override;
    UINT runPopupMenu(CMenu& popup, UINT flags, CPoint screenPos, CWnd* owner) override;
};
