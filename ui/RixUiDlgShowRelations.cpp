#include "ui/RixUiDlgShowRelations.h"

#include <algorithm>
#include <string>

#include "host/aec/AecUiResourceHandle.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "tools/RixDatabaseTools.h"
#include "ui/RixDialogLayout.h"

IMPLEMENT_DYNAMIC(RixUiDlgShowRelations, AecUiDlgBase)

RixUiDlgShowRelations::RixUiDlgShowRelations(CWnd* parent)
    : AecUiDlgBase(RixDialog::kShowRelations, parent, aecResourceHandle(resourceModuleName())),
      m_title(rixResourceString(RixString::kRelationsTitle)) {}

AecRmCString RixUiDlgShowRelations::kindText(Adesk::Int32 kind) {
    AecRmCString text;
    if (kind >= 0 && kind <= 5) {
        text = rixResourceString(static_cast<RixString::Id>(RixString::kRelationHardOwnership + kind));
        text += ',';
    } else {
        // The format's "%d" takes the kind; nothing else of it is a format,
        // so no text of the resource module can ask for other arguments.
        const std::string format = rixResourceString(RixString::kRelationUnknown).GetString();
        const std::size_t at = format.find("%d");
        text = (at == std::string::npos ? format
                                        : format.substr(0, at) + std::to_string(kind) + format.substr(at + 2))
                   .c_str();
    }
    return text;
}

AecRmCString RixUiDlgShowRelations::relationsText() const {
    AecRmCString text;
    const AecRmCString prefix = rixResourceString(RixString::kRelationLine);
    AecRmCString reference;
    const int count = std::min(m_ids.length(), m_kinds.length());
    for (int i = 0; i < count; ++i) {
        // The resource texts end without blanks; the line puts them between.
        text += "\r\n";
        text += prefix;
        text += ' ';
        text += kindText(m_kinds[i]);
        text += ' ';
        text += RixDatabaseTools::formatObjectIdRef(m_ids[i], reference);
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
