/*
 * Shows a filter word as thirteen check boxes and writes it back on every click. The table ties
 * bit, box and m_checks entry together by one index; the load goes from word to checks to boxes,
 * the store the other way round.
 */
#include "ui/RixUiDlgEditorReactorFilter.h"

#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/core/CDataExchange.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "views/RixEditorReactorFilter.h"

IMPLEMENT_DYNAMIC(RixUiDlgEditorReactorFilter, AecUiDlgBase)

namespace {
// Bit i of the filter word is bound to check box kBoxes[i].
constexpr UINT kBoxes[RixUiDlgEditorReactorFilter::kCategories] = {
    RixDialog::kEditorCommands,  RixDialog::kEditorLisp,       RixDialog::kEditorDxf,
    RixDialog::kEditorOpenClose, RixDialog::kEditorDatabase,   RixDialog::kEditorInsert,
    RixDialog::kEditorWblock,    RixDialog::kEditorDeepClone,  RixDialog::kEditorSysVars,
    RixDialog::kEditorXrefs,     RixDialog::kEditorUndo,       RixDialog::kEditorOther,
    RixDialog::kEditorDocuments,
};
}  // namespace

RixUiDlgEditorReactorFilter::RixUiDlgEditorReactorFilter(RixEditorReactorFilter* filter)
    : AecUiDlgBase(RixDialog::kEditorReactorFilter, nullptr, aecResourceHandle(resourceModuleName())),
      m_filter(filter) {}

// Clicks reach `filter` while the dialog is open, so false does not mean that it is unchanged.
bool RixUiDlgEditorReactorFilter::edit(RixEditorReactorFilter& filter) {
    RixUiDlgEditorReactorFilter dialog(&filter);
    return dialog.DoModal() == IDOK;
}

// Gives 0 for a bit outside 0 to 12.
UINT RixUiDlgEditorReactorFilter::checkBoxOf(int bit) { return bit >= 0 && bit < kCategories ? kBoxes[bit] : 0; }

void RixUiDlgEditorReactorFilter::DoDataExchange(CDataExchange* dx) {
    AecUiDlgBase::DoDataExchange(dx);
    for (int i = 0; i < kCategories; ++i) DDX_Check(dx, static_cast<int>(kBoxes[i]), m_checks[i]);
}

BOOL RixUiDlgEditorReactorFilter::OnInitDialog() {
    AecUiDlgBase::OnInitDialog();
    // The checks must be loaded before UpdateData(FALSE) copies them to the boxes, or the boxes
    // would show the zeros m_checks starts with.
    loadChecks();
    UpdateData(FALSE);
    return TRUE;
}

BOOL RixUiDlgEditorReactorFilter::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED)
        for (UINT box : kBoxes)
            if (LOWORD(wParam) == box) {
                // The store reads m_checks, not the windows, so the boxes are fetched first.
                UpdateData(TRUE);
                storeChecks();
                return TRUE;
            }
    return AecUiDlgBase::OnCommand(wParam, lParam);
}

void RixUiDlgEditorReactorFilter::loadChecks() {
    const std::uint32_t flags = m_filter ? m_filter->flags : 0;
    // The mask leaves 0 or 1, the values a check box takes for clear and checked.
    for (int i = 0; i < kCategories; ++i) m_checks[i] = (flags >> i) & 1u;
}

void RixUiDlgEditorReactorFilter::storeChecks() {
    if (!m_filter) return;
    // Bits above the categories keep their values.
    std::uint32_t flags = m_filter->flags;
    // With only m_checks[1] set, 0x2003 becomes 0x2002: bit 0 is cleared, and bit 13 lies above
    // the categories.
    for (int i = 0; i < kCategories; ++i) {
        if (m_checks[i])
            flags |= 1u << i;
        else
            flags &= ~(1u << i);
    }
    m_filter->flags = flags;
}
