/*
 * Fills m_filter from the current drawing's pick-first set and shows it as one line per object.
 * Each line carries its object's id as item data, and removal goes back through that id, so the
 * displayed text is never parsed. The buttons change the filter first, then rebuild the list and
 * set the enabling again.
 */
#include "ui/RixUiPpObjectFilter.h"

#include "host/aec/AecUiDocRecord.h"
#include "host/mfc/controls/CListBox.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "tools/RixDatabaseTools.h"

IMPLEMENT_DYNAMIC(RixUiPpObjectFilter, RixUiPpListFilter)

RixUiPpObjectFilter::RixUiPpObjectFilter()
    : RixUiPpListFilter(RixDialog::kObjectFilterPage, RixString::kDlgObjectPageCaption, RixDialog::kObjectFilterActive,
                        {RixDialog::kObjectsChosen, RixDialog::kObjectAddPickSet, RixDialog::kObjectRemove,
                         RixDialog::kObjectRemoveAll}) {}

BOOL RixUiPpObjectFilter::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (onActiveCheck(wParam)) return TRUE;
    if (HIWORD(wParam) != BN_CLICKED) return RixUiPpListFilter::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case RixDialog::kObjectAddPickSet: {
        AecUiDocRecord* record = AecUiDocRecord::current();
        // Without a current record or a pick-first set nothing is added, and the list is rebuilt
        // from the filter as it was.
        if (const AcDbObjectIdArray* ids = record ? record->pickfirstSet() : nullptr) m_filter.add(*ids);
        refillLists();
        updateEnabling();
        return TRUE;
    }
    case RixDialog::kObjectRemove: {
        UpdateData(TRUE);
        auto* list = static_cast<CListBox*>(GetDlgItem(RixDialog::kObjectsChosen));
        const int index = list ? list->GetCurSel() : -1;
        if (index >= 0) {
            m_filter.remove(AcDbObjectId::fromValue(static_cast<std::uint32_t>(list->GetItemData(index))));
            refillLists();
        }
        updateEnabling();
        return TRUE;
    }
    case RixDialog::kObjectRemoveAll:
        m_filter.clear();
        refillLists();
        updateEnabling();
        return TRUE;
    default:
        return RixUiPpListFilter::OnCommand(wParam, lParam);
    }
}

void RixUiPpObjectFilter::refillLists() {
    auto* list = static_cast<CListBox*>(GetDlgItem(RixDialog::kObjectsChosen));
    if (!list) return;
    list->ResetContent();
    for (int i = 0; i < m_filter.count(); ++i) {
        const AcDbObjectId id = m_filter.at(i);
        AecRmCString text;
        RixDatabaseTools::formatObjectIdRef(id, text);
        const int line = list->AddString(text);
        // AddString returns the line's position, which in a sorting list box can differ from i, so
        // the id is attached there; a negative result means no line was added.
        if (line >= 0) list->SetItemData(line, id.asOldId());
    }
}

void RixUiPpObjectFilter::updateEnabling() {
    // The base switches only the ids given to the constructor; kObjectSelect is not one of them,
    // so it is set separately.
    RixUiPpListFilter::updateEnabling();
    if (CWnd* select = GetDlgItem(RixDialog::kObjectSelect)) select->EnableWindow(FALSE);
}
