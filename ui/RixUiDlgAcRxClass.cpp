/*
 * Runs the class browser: the tree is built when the dialog opens and writes through the edit box
 * it was given at construction. The find button passes the tree's item texts to a string dialog
 * and selects the class whose name comes back.
 */
#include "ui/RixUiDlgAcRxClass.h"

#include <vector>

#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/core/CDataExchange.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "ui/RixDialogLayout.h"
#include "ui/RixUiDlgFindString.h"

IMPLEMENT_DYNAMIC(RixUiDlgAcRxClass, AecUiDlgBase)

RixUiDlgAcRxClass::RixUiDlgAcRxClass(CWnd* parent)
    : AecUiDlgBase(RixDialog::kClassHierarchy, parent, aecResourceHandle(resourceModuleName())), m_tree(&m_infoText) {}

void RixUiDlgAcRxClass::DoDataExchange(CDataExchange* dx) {
    AecUiDlgBase::DoDataExchange(dx);
    DDX_Control(dx, RixDialog::kClassTree, m_tree);
    DDX_Control(dx, RixDialog::kDescriptionText, m_infoText);
}

BOOL RixUiDlgAcRxClass::OnInitDialog() {
    AecUiDlgBase::OnInitDialog();
    m_tree.build();
    // Selecting needs the items, so the tree is built before this.
    if (m_initialClass) m_tree.selectClass(m_initialClass);
    return TRUE;
}

BOOL RixUiDlgAcRxClass::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == RixDialog::kFindClass && HIWORD(wParam) == BN_CLICKED) {
        findClass();
        return TRUE;
    }
    return AecUiDlgBase::OnCommand(wParam, lParam);
}

void RixUiDlgAcRxClass::findClass() {
    std::vector<HTREEITEM> items;
    m_tree.getAllItems(items);
    RixUiDlgFindString dialog(this);
    for (HTREEITEM item : items) dialog.addCandidate(m_tree.GetItemText(item).c_str());
    // Ending the search in any other way leaves the selection as it was.
    if (dialog.DoModal() == IDOK) m_tree.selectClassByName(dialog.result().c_str());
}

void RixUiDlgAcRxClass::OnSize(UINT type, int cx, int cy) {
    AecUiDlgBase::OnSize(type, cx, cy);
    // Windows reports a minimized window with a zero client size; the controls then keep their
    // sizes.
    if (cx == 0 || cy == 0 || !m_hWnd) return;
    // The tree follows the height only. A size message can come before the controls are bound;
    // null makes the call do nothing.
    sizeControlToDialog(this, m_tree.m_hWnd ? &m_tree : nullptr, cx, cy, true);
    sizeControlToDialog(this, m_infoText.m_hWnd ? &m_infoText : nullptr, cx, cy);
}
