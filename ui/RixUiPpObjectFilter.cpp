/*
 * Edits a private copy of an object filter through one list box, whose lines carry their object
 * ids as item data. Buttons add the pick-first set, remove the selected line's object or clear the
 * filter, and the list is then rebuilt from m_filter. These changes reach the copy at once, while
 * the check box state waits in m_activeCheck until OnOK, so the caller should read the filter back
 * only after OK.
 */
#include "ui/RixUiPpObjectFilter.h"

#include "host/aec/AecUiDocRecord.h"
#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/core/CDataExchange.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "tools/RixDatabaseTools.h"

IMPLEMENT_DYNAMIC(RixUiPpObjectFilter, AecUiPp)

namespace {
constexpr UINT kSwitched[] = {RixDialog::kObjectsChosen, RixDialog::kObjectAddPickSet, RixDialog::kObjectRemove,
                              RixDialog::kObjectRemoveAll};
}  // namespace

RixUiPpObjectFilter::RixUiPpObjectFilter()
    : AecUiPp(RixDialog::kObjectFilterPage, aecResourceHandle(resourceModuleName()),
              RixString::kDlgObjectPageCaption) {}

void RixUiPpObjectFilter::DoDataExchange(CDataExchange* dx) {
    AecUiPp::DoDataExchange(dx);
    DDX_Check(dx, RixDialog::kObjectFilterActive, m_activeCheck);
}

BOOL RixUiPpObjectFilter::OnInitDialog() {
    AecUiPp::OnInitDialog();
    m_activeCheck = m_filter.isActive() ? 1 : 0;
    refillLists();
    updateEnabling();
    UpdateData(FALSE);
    return TRUE;
}

BOOL RixUiPpObjectFilter::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED) return AecUiPp::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case RixDialog::kObjectFilterActive:
        UpdateData(TRUE);
        updateEnabling();
        return TRUE;
    case RixDialog::kObjectAddPickSet: {
        AecUiDocRecord* record = AecUiDocRecord::current();
        // Without a current record or a pick-first set nothing is added, and the list is rebuilt
        // unchanged.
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
            // The object is found through the line's item data and not its position, because a
            // sorting list box may order its lines differently from m_filter.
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
        return AecUiPp::OnCommand(wParam, lParam);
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
        // AddString answers with the line's actual position, which need not be i, or a negative
        // value on failure. The value stored must be the one kObjectRemove turns back into an id
        // with fromValue.
        if (line >= 0) list->SetItemData(line, id.asOldId());
    }
}

// Works from m_activeCheck and not from the check box, so a click handler has to call
// UpdateData(TRUE) first.
void RixUiPpObjectFilter::updateEnabling() {
    for (UINT id : kSwitched)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_activeCheck ? TRUE : FALSE);
    if (CWnd* select = GetDlgItem(RixDialog::kObjectSelect)) select->EnableWindow(FALSE);
}

void RixUiPpObjectFilter::OnOK() {
    m_filter.setActive(m_activeCheck != 0);
    AecUiPp::OnOK();
}
