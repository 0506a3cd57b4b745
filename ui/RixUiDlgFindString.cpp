/*
 * Runs a pick-one-string dialog. OnInitDialog does the first fill, and OnCommand turns control
 * notifications into a refilter, a new result or an immediate OK. The list box mirrors what the
 * filter returns, while the chosen text lives in m_result, so it can still be read once the
 * controls are gone. A resize is applied as a difference from the client size remembered last.
 */
#include "ui/RixUiDlgFindString.h"

#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "ui/RixDialogLayout.h"

IMPLEMENT_DYNAMIC(RixUiDlgFindString, AecUiDlgBase)

RixUiDlgFindString::RixUiDlgFindString(CWnd* parent)
    : AecUiDlgBase(RixDialog::kFindString, parent, aecResourceHandle(resourceModuleName())) {}

BOOL RixUiDlgFindString::OnInitDialog() {
    AecUiDlgBase::OnInitDialog();
    GetClientRect(&m_initialClient);
    // Sizing messages can arrive before the baseline rectangle is stored; until this flag is set
    // OnSize leaves the controls alone.
    m_initialized = true;
    refreshList();
    return TRUE;
}

BOOL RixUiDlgFindString::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == RixDialog::kFindStringPattern && code == EN_CHANGE) {
        refreshList();
        return TRUE;
    }
    if (id == RixDialog::kFindStringMatches && code == LBN_SELCHANGE) {
        selectionChanged();
        return TRUE;
    }
    if (id == RixDialog::kFindStringMatches && code == LBN_DBLCLK) {
        doubleClicked();
        return TRUE;
    }
    return AecUiDlgBase::OnCommand(wParam, lParam);
}

void RixUiDlgFindString::refreshList() {
    auto* list = static_cast<CListBox*>(GetDlgItem(RixDialog::kFindStringMatches));
    if (!list) return;
    AecRmCString pattern;
    GetDlgItemText(RixDialog::kFindStringPattern, pattern);
    // A rejected pattern is only reported. The refill below still runs, with whatever the filter
    // then returns.
    if (!m_filter.setPattern(pattern)) AfxMessageBox("Illegal expression", MB_OK);
    list->ResetContent();
    const std::vector<std::string>& matches = m_filter.filter();
    for (const std::string& match : matches) list->AddString(match.c_str());
    m_result = matches.empty() ? std::string() : matches.front();
    // ResetContent dropped the selection, so after a refill OK stays disabled until a row is
    // picked.
    if (CWnd* ok = GetDlgItem(RixDialog::kOk)) ok->EnableWindow(list->GetCurSel() != LB_ERR);
}

void RixUiDlgFindString::selectionChanged() {
    auto* list = static_cast<CListBox*>(GetDlgItem(RixDialog::kFindStringMatches));
    if (!list) return;
    const int selected = list->GetCurSel();
    if (CWnd* ok = GetDlgItem(RixDialog::kOk)) ok->EnableWindow(selected != LB_ERR);
    m_result = selected != LB_ERR ? list->GetText(selected) : std::string();
}

void RixUiDlgFindString::doubleClicked() {
    auto* list = static_cast<CListBox*>(GetDlgItem(RixDialog::kFindStringMatches));
    const int selected = list ? list->GetCurSel() : LB_ERR;
    if (selected == LB_ERR) {
        m_result.clear();
        return;
    }
    // Copied before OnOK ends the dialog, because the caller reads result() and not the list box.
    m_result = list->GetText(selected);
    OnOK();
}

void RixUiDlgFindString::OnSize(UINT type, int cx, int cy) {
    AecUiDlgBase::OnSize(type, cx, cy);
    // Minimising reports a size of zero. Skipping it keeps the last real baseline.
    if (cx == 0 || cy == 0 || !m_hWnd || !m_initialized) return;
    CRect client;
    GetClientRect(&client);
    // Growing from 300 x 200 to 340 x 250 gives dx 40 and dy 50: the list takes both, the pattern
    // field only the 40, and the buttons move right by 40.
    const int dx = client.Width() - m_initialClient.Width();
    const int dy = client.Height() - m_initialClient.Height();
    moveControlBy(GetDlgItem(RixDialog::kFindStringPattern), 0, 0, dx, 0);
    moveControlBy(GetDlgItem(RixDialog::kFindStringMatches), 0, 0, dx, dy);
    moveControlBy(GetDlgItem(RixDialog::kOk), dx, 0, 0, 0);
    moveControlBy(GetDlgItem(RixDialog::kCancel), dx, 0, 0, 0);
    // The next difference must start from this size, or the same growth would be applied again.
    m_initialClient = client;
}
