/*
 * Runs a dialog or sheet by showing it, letting Qt handle the pending events so that it is
 * painted, calling the callback and returning without waiting.
 */
#include "host/app/window/HostScreenshotModalDriver.h"

#include <QApplication>

#include "host/mfc/windows/CDialog.h"
#include "host/mfc/windows/CPropertySheet.h"

void HostScreenshotModalDriver::show(CWnd& window) {
    window.CenterWindow();
    window.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    if (m_takeScreenshots) m_takeScreenshots();
}

void HostScreenshotModalDriver::runDialog(CDialog& dialog) { show(dialog); }

void HostScreenshotModalDriver::runPropertySheet(CPropertySheet& sheet) { show(sheet); }
