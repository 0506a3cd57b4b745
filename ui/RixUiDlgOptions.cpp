/*
 * Shows two preferences as combo boxes and writes the picked rows back on OK. A row index is the
 * preference value in both directions, so the order of the string tables has to follow the
 * registry's enums. Without a registry both boxes start at row 0 and OK stores nothing.
 */
#include "ui/RixUiDlgOptions.h"

#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/controls/CComboBox.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "ui/RixUiDwgProbixFrame.h"

IMPLEMENT_DYNAMIC(RixUiDlgOptions, AecUiDlgBase)

namespace {
// The choices, in the order of the preferences' values.
constexpr RixString::Id kIntegerChoices[] = {RixString::kIntHexadecimal, RixString::kIntDecimal};
constexpr RixString::Id kObjectChoices[] = {RixString::kRefNameAndHandle, RixString::kRefNameAndId,
                                            RixString::kRefNameOnly};

// N comes from the array, so tables of two and three entries share this code. A `current` beyond
// the last row leaves the combo without a selection, which OnOK later reads as nothing chosen.
template <std::size_t N>
void fill(CWnd* control, const RixString::Id (&choices)[N], int current) {
    auto* combo = static_cast<CComboBox*>(control);
    if (!combo) return;
    combo->ResetContent();
    for (RixString::Id id : choices) combo->AddString(rixResourceString(id));
    combo->SetCurSel(current);
}
}  // namespace

RixUiDlgOptions::RixUiDlgOptions(CWnd* parent)
    : AecUiDlgBase(RixDialog::kOptions, parent, aecResourceHandle(resourceModuleName())) {}

BOOL RixUiDlgOptions::OnInitDialog() {
    AecUiDlgBase::OnInitDialog();
    RixDwgProbix* registry = RixDwgProbix::instance();
    fill(GetDlgItem(RixDialog::kOptionsIntegers), kIntegerChoices, registry ? registry->intDisplay() : 0);
    fill(GetDlgItem(RixDialog::kOptionsObjects), kObjectChoices, registry ? registry->objectDisplay() : 0);
    return TRUE;
}

void RixUiDlgOptions::OnOK() {
    if (RixDwgProbix* registry = RixDwgProbix::instance()) {
        // The message returns the row, or CB_ERR (-1) for no selection. Picking the second integer
        // row gives 1, which is cast straight to the enum.
        const int integers = static_cast<int>(SendDlgItemMessage(RixDialog::kOptionsIntegers, CB_GETCURSEL));
        const int objects = static_cast<int>(SendDlgItemMessage(RixDialog::kOptionsObjects, CB_GETCURSEL));
        // Nothing chosen keeps the preference as it is.
        if (integers >= 0) registry->setIntDisplay(static_cast<RixDwgProbix::IntDisplayType>(integers));
        if (objects >= 0) registry->setObjectDisplay(static_cast<RixDwgProbix::ObjectDisplayType>(objects));
    }
    // Comes after the setters, so that the panes are rewritten with the new preferences.
    if (RixUiDwgProbixFrame* frame = RixUiDwgProbixFrame::instance()) frame->updateAllViews();
    AecUiDlgBase::OnOK();
}
