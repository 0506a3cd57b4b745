/*
 * Forwards modal runs to the functions stored in the driver and supplies an answer where one is
 * unset. Without its function, a dialog or sheet run returns without touching the window.
 */
#include "host/mfc/modal/CCallbackModalDriver.h"

#include "host/mfc/windows/CDialog.h"
#include "host/mfc/modal/CFileDialog.h"

void CCallbackModalDriver::runDialog(CDialog& dialog) {
    if (onDialog) onDialog(dialog);
}

void CCallbackModalDriver::runPropertySheet(CPropertySheet& sheet) {
    if (onPropertySheet) onPropertySheet(sheet);
}

int CCallbackModalDriver::runMessageBox(const CMessageBoxRequest& request) {
    if (onMessageBox) return onMessageBox(request);
    // cancelButton gives 0 when the box has nothing to cancel with; the default button answers
    // then.
    return request.cancelButton() ? request.cancelButton() : request.defaultButton();
}

int CCallbackModalDriver::runFileDialog(CFileDialog& dialog) { return onFileDialog ? onFileDialog(dialog) : IDCANCEL; }

UINT CCallbackModalDriver::runPopupMenu(CMenu& popup, UINT flags, CPoint screenPos, CWnd* owner) {
    return onPopupMenu ? onPopupMenu(popup, flags, screenPos, owner) : 0;
}
