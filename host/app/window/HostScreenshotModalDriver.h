#pragma once
#include <functional>

#include "host/mfc/modal/CModalDriver.h"
#include "host/win32/MessageBoxFlags.h"

// The modal driver of a --screenshot run: nobody answers there, so a
// dialog or property sheet is shown, the windows are taken (the callback)
// and the run is cancelled; message boxes take their default button and
// file dialogs and popup menus are cancelled.
class HostScreenshotModalDriver : public CModalDriver {
public:
    explicit HostScreenshotModalDriver(std::function<void()> takeScreenshots)
        : m_takeScreenshots(std::move(takeScreenshots)) {}

    void runDialog(CDialog& dialog) override;
    void runPropertySheet(CPropertySheet& sheet) override;
    int runMessageBox(const CMessageBoxRequest& request) override { return request.defaultButton(); }
    int runFileDialog(CFileDialog&) override { return IDCANCEL; }
    UINT runPopupMenu(CMenu&, UINT, CPoint, CWnd*) override { return 0; }

private:
    void show(CWnd& window);
    std::function<void()> m_takeScreenshots;
};
