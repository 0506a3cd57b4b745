/*
 * Ties a check box to the controls it switches and to the active flag of the filter that the
 * derived page supplies. OnInitDialog loads the flag into m_activeCheck, and later clicks change
 * only that member. The filter's own flag is written in OnOK.
 */
#include "ui/RixUiPpListFilter.h"

#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/core/CDataExchange.h"
#include "core/RixResourceString.h"

IMPLEMENT_DYNAMIC(RixUiPpListFilter, AecUiPp)

RixUiPpListFilter::RixUiPpListFilter(UINT templateId, UINT captionId, UINT activeCheckId,
                                     std::initializer_list<UINT> switched)
    : AecUiPp(templateId, aecResourceHandle(resourceModuleName()), captionId),
      m_activeCheckId(activeCheckId),
      m_switched(switched) {}

void RixUiPpListFilter::DoDataExchange(CDataExchange* dx) {
    AecUiPp::DoDataExchange(dx);
    DDX_Check(dx, m_activeCheckId, m_activeCheck);
}

BOOL RixUiPpListFilter::OnInitDialog() {
    AecUiPp::OnInitDialog();
    m_activeCheck = listFilter().isActive() ? 1 : 0;
    refillLists();
    updateEnabling();
    UpdateData(FALSE);
    return TRUE;
}

// UpdateData must run before updateEnabling, which reads m_activeCheck and would otherwise see the
// state before the click.
bool RixUiPpListFilter::onActiveCheck(WPARAM wParam) {
    if (HIWORD(wParam) != BN_CLICKED || LOWORD(wParam) != m_activeCheckId) return false;
    UpdateData(TRUE);
    updateEnabling();
    return true;
}

void RixUiPpListFilter::updateEnabling() {
    for (UINT id : m_switched)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_activeCheck ? TRUE : FALSE);
}

void RixUiPpListFilter::OnOK() {
    listFilter().setActive(m_activeCheck != 0);
    AecUiPp::OnOK();
}
