/*
 * Lets a dialog serve as one page of a sheet: the hooks answer the sheet's questions, and the
 * modified flag goes back to it so that it can update Apply.
 */
#include "host/mfc/windows/CPropertyPage.h"

#include "host/mfc/core/AfxResourceHandle.h"
#include "host/mfc/windows/CPropertySheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_captionId(captionId) {}

BOOL CPropertyPage::OnSetActive() { return TRUE; }
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
    OnOK();
    SetModified(FALSE);
    return TRUE;
}

void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
void CPropertyPage::OnReset() { OnCancel(); }
void CPropertyPage::SetModified(BOOL changed) {
    m_modified = changed;
    // AddPage sets m_sheet and RemovePage clears it, so a page outside a sheet just keeps the
    // flag.
    if (m_sheet) m_sheet->updateApply();
}

std::string CPropertyPage::GetCaption() const {
    if (m_captionId)
        if (const char* text = rixFindString(AfxGetResourceHandle(), m_captionId)) return text;
    const RixDialogResource* dialog = FindTemplate();
    return dialog && dialog->caption ? dialog->caption : "";
}
