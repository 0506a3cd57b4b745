/*
 * Joins parallel arrays of ids and kinds into one text and shows it in a single control that
 * follows the dialog's size. Title, ids and kinds must be set before the dialog runs, since
 * OnInitDialog reads them once.
 */
#include "ui/RixUiDlgShowRelations.h"

#include <algorithm>

#include "host/aec/AecUiResourceHandle.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "ui/RixDialogLayout.h"
#include "views/RixRelationText.h"

IMPLEMENT_DYNAMIC(RixUiDlgShowRelations, AecUiDlgBase)

RixUiDlgShowRelations::RixUiDlgShowRelations(CWnd* parent)
    : AecUiDlgBase(RixDialog::kShowRelations, parent, aecResourceHandle(resourceModuleName())),
      m_title(rixResourceString(RixString::kRelationsTitle)) {}

AecRmCString RixUiDlgShowRelations::relationsText() const {
    AecRmCString text;
    // With 5 ids and 3 kinds the count is 3, so neither array is read past its end.
    const int count = std::min(m_ids.length(), m_kinds.length());
    for (int i = 0; i < count; ++i) {
        // The break comes first, so the text opens with an empty line; without pairs it is empty.
        text += "\r\n";
        text += RixRelationText::line(m_ids[i], m_kinds[i]);
    }
    return text;
}

BOOL RixUiDlgShowRelations::OnInitDialog() {
    AecUiDlgBase::OnInitDialog();
    SetWindowText(m_title);
    SetDlgItemText(RixDialog::kDescriptionText, relationsText());
    return TRUE;
}

void RixUiDlgShowRelations::OnSize(UINT type, int cx, int cy) {
    AecUiDlgBase::OnSize(type, cx, cy);
    if (cx == 0 || cy == 0 || !m_hWnd) return;
    sizeControlToDialog(this, GetDlgItem(RixDialog::kDescriptionText), cx, cy);
}
