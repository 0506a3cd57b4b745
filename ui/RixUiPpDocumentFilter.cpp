/*
 * Edits a private copy of a document filter through two list boxes. The add and remove buttons
 * change m_filter and then rebuild both lists from it and the open documents, so the lists hold no
 * state of their own. The check box differs: its value waits in m_activeCheck and reaches the
 * filter only in OnOK. The filter has to be set before the page is initialised, and since the
 * buttons change the copy at once, it should be read back only after OK.
 */
#include "ui/RixUiPpDocumentFilter.h"

#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/core/CDataExchange.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"

IMPLEMENT_DYNAMIC(RixUiPpDocumentFilter, AecUiPp)

namespace {
constexpr UINT kSwitched[] = {RixDialog::kDocumentsChosen, RixDialog::kDocumentsOther, RixDialog::kDocumentAddAll,
                              RixDialog::kDocumentAdd,     RixDialog::kDocumentRemove, RixDialog::kDocumentRemoveAll};
}  // namespace

RixUiPpDocumentFilter::RixUiPpDocumentFilter()
    : AecUiPp(RixDialog::kDocumentFilterPage, aecResourceHandle(resourceModuleName()),
              RixString::kDlgDocumentPageCaption) {}

void RixUiPpDocumentFilter::DoDataExchange(CDataExchange* dx) {
    AecUiPp::DoDataExchange(dx);
    DDX_Check(dx, RixDialog::kDocumentFilterActive, m_activeCheck);
}

BOOL RixUiPpDocumentFilter::OnInitDialog() {
    AecUiPp::OnInitDialog();
    // Set before the calls below, because updateEnabling reads this member and UpdateData(FALSE)
    // copies it to the check box.
    m_activeCheck = m_filter.isActive() ? 1 : 0;
    refillLists();
    updateEnabling();
    UpdateData(FALSE);
    return TRUE;
}

BOOL RixUiPpDocumentFilter::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word is the notification code and the low word the control id. Selection changes in
    // the lists go to the base class.
    if (HIWORD(wParam) != BN_CLICKED) return AecUiPp::OnCommand(wParam, lParam);
    AecRmCString title;
    switch (LOWORD(wParam)) {
    case RixDialog::kDocumentFilterActive:
        UpdateData(TRUE);
        updateEnabling();
        return TRUE;
    case RixDialog::kDocumentAddAll: {
        std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
        for (; it && !it->done(); it->step()) m_filter.add(it->document());
        refillLists();
        return TRUE;
    }
    case RixDialog::kDocumentAdd:
        UpdateData(TRUE);
        // Single documents are added and removed by title, taken from the list line that
        // refillLists wrote.
        if (selectedTitle(RixDialog::kDocumentsOther, title)) m_filter.add(title.GetString());
        refillLists();
        return TRUE;
    case RixDialog::kDocumentRemove:
        UpdateData(TRUE);
        if (selectedTitle(RixDialog::kDocumentsChosen, title)) m_filter.remove(title.GetString());
        refillLists();
        return TRUE;
    case RixDialog::kDocumentRemoveAll:
        m_filter.clear();
        refillLists();
        return TRUE;
    default:
        return AecUiPp::OnCommand(wParam, lParam);
    }
}

bool RixUiPpDocumentFilter::selectedTitle(UINT id, AecRmCString& title) {
    auto* list = static_cast<CListBox*>(GetDlgItem(id));
    // A missing control is treated like a list without a selection, for which GetCurSel also
    // answers -1.
    const int index = list ? list->GetCurSel() : -1;
    if (index < 0) return false;
    title = list->GetText(index).c_str();
    return true;
}

// Puts each open document into one of the two lists. The rebuild drops the selection in both, and
// a filter entry that matches no open document shows in neither.
void RixUiPpDocumentFilter::refillLists() {
    auto* chosen = static_cast<CListBox*>(GetDlgItem(RixDialog::kDocumentsChosen));
    auto* other = static_cast<CListBox*>(GetDlgItem(RixDialog::kDocumentsOther));
    if (!chosen || !other) return;
    chosen->ResetContent();
    other->ResetContent();
    std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
    for (; it && !it->done(); it->step())
        if (AcApDocument* doc = it->document())
            (m_filter.contains(doc) ? chosen : other)->AddString(doc->docTitle() ? doc->docTitle() : "");
}

void RixUiPpDocumentFilter::updateEnabling() {
    for (UINT id : kSwitched)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_activeCheck ? TRUE : FALSE);
}

void RixUiPpDocumentFilter::OnOK() {
    m_filter.setActive(m_activeCheck != 0);
    AecUiPp::OnOK();
}
