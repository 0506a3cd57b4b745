/*
 * Fills the about box when it opens: the data exchange binds the link member to its control, and
 * the initialization writes the version text and sets the link's target.
 */
#include "ui/RixUiDlgAbout.h"

#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/core/CDataExchange.h"
#include "core/RixResourceString.h"
#include "core/RixVersionInfoText.h"
#include "resources/RixDialog.h"

IMPLEMENT_DYNAMIC(RixUiDlgAbout, AecUiDlgBase)

const char RixUiDlgAbout::kWebPage[] = "https://www.rixprobix.example/";

RixUiDlgAbout::RixUiDlgAbout(CWnd* parent)
    : AecUiDlgBase(RixDialog::kAbout, parent, aecResourceHandle(resourceModuleName())) {}

void RixUiDlgAbout::DoDataExchange(CDataExchange* dx) {
    AecUiDlgBase::DoDataExchange(dx);
    DDX_Control(dx, RixDialog::kAboutLink, m_link);
}

BOOL RixUiDlgAbout::OnInitDialog() {
    // The base runs first, so that m_link is bound before it gets its target.
    AecUiDlgBase::OnInitDialog();
    SetDlgItemText(RixDialog::kAboutVersion, versionInfoText());
    m_link.setTarget(kWebPage);
    return TRUE;
}
