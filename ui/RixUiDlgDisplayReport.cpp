/*
 * Writes the working database's report into an edit box once, when the dialog opens, and
 * afterwards passes each change of the client area on to that box.
 */
#include "ui/RixUiDlgDisplayReport.h"

#include "host/aec/AecUiResourceHandle.h"
#include "host/db/core/AcDbDatabase.h"
#include "core/RixDesc.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "tools/RixDatabaseTools.h"
#include "ui/RixDialogLayout.h"

IMPLEMENT_DYNAMIC(RixUiDlgDisplayReport, AecUiDlgBase)

RixUiDlgDisplayReport::RixUiDlgDisplayReport(CWnd* parent)
    : AecUiDlgBase(RixDialog::kDisplayReport, parent, aecResourceHandle(resourceModuleName())) {}

BOOL RixUiDlgDisplayReport::OnInitDialog() {
    AecUiDlgBase::OnInitDialog();
    // The baseline is taken before the flag lets OnSize use it; otherwise the first growth would
    // be measured from an unset rectangle.
    GetClientRect(&m_initialClient);
    m_initialized = true;
    RixDatabaseTools tools;
    RixDesc desc;
    AecRmCString text;
    // When the report fails, the box is left empty.
    if (tools.report(acdbHostApplicationServices()->workingDatabase(), desc)) desc.getFormattedText(text);
    SetDlgItemText(RixDialog::kReportText, text);
    return TRUE;
}

void RixUiDlgDisplayReport::OnSize(UINT type, int cx, int cy) {
    AecUiDlgBase::OnSize(type, cx, cy);
    if (cx == 0 || cy == 0 || !m_hWnd || !m_initialized) return;
    CRect client;
    GetClientRect(&client);
    moveControlBy(GetDlgItem(RixDialog::kReportText), 0, 0, client.Width() - m_initialClient.Width(),
                  client.Height() - m_initialClient.Height());
    // The baseline moves along: going from 400 to 430 and then 450 wide adds 30, then 20.
    m_initialClient = client;
}
