/*
 * Turns button clicks on the drawings page into changes of m_filter, then rebuilds both list boxes
 * from it, so the boxes only mirror the filter. Add and Remove find their drawing by its title,
 * the text of the selected line. A click on the active check is taken first, before the page's own
 * buttons are looked at.
 */
#include "ui/RixUiPpDocumentFilter.h"

#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/mfc/controls/CListBox.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"

IMPLEMENT_DYNAMIC(RixUiPpDocumentFilter, RixUiPpListFilter)

RixUiPpDocumentFilter::RixUiPpDocumentFilter()
    : RixUiPpListFilter(RixDialog::kDocumentFilterPage, RixString::kDlgDocumentPageCaption,
                        RixDialog::kDocumentFilterActive,
                        {RixDialog::kDocumentsChosen, RixDialog::kDocumentsOther, RixDialog::kDocumentAddAll,
                         RixDialog::kDocumentAdd, RixDialog::kDocumentRemove, RixDialog::kDocumentRemoveAll}) {}

BOOL RixUiPpDocumentFilter::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (onActiveCheck(wParam)) return TRUE;
    // The high word is the notification code, so a list box's selection change goes to the base
    // class and never reaches the switch.
    if (HIWORD(wParam) != BN_CLICKED) return RixUiPpListFilter::OnCommand(wParam, lParam);
    AecRmCString title;
    switch (LOWORD(wParam)) {
    case RixDialog::kDocumentAddAll: {
        std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
        for (; it && !it->done(); it->step()) m_filter.add(it->document());
        refillLists();
        return TRUE;
    }
    case RixDialog::kDocumentAdd:
        UpdateData(TRUE);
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
        return RixUiPpListFilter::OnCommand(wParam, lParam);
    }
}

// A missing control counts as index -1, the same as no selection, so one test covers both and
// title stays untouched.
bool RixUiPpDocumentFilter::selectedTitle(UINT id, AecRmCString& title) {
    auto* list = static_cast<CListBox*>(GetDlgItem(id));
    const int index = list ? list->GetCurSel() : -1;
    if (index < 0) return false;
    title = list->GetText(index).c_str();
    return true;
}

// Sorts the documents open right now: with A, B and C open and only B in the filter, chosen shows
// B and other shows A and C.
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
