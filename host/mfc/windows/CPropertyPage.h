#pragma once
// One page of a property sheet, made from a dialog template when the sheet
// first shows it. OnSetActive / OnKillActive (which validates with
// UpdateData(TRUE)) run as the user moves between pages; the sheet's OK and
// Apply call OnApply (then OnOK) on every page that was shown, its Cancel
// calls OnCancel. A page never ends a dialog itself.
#include <string>

#include "host/mfc/windows/CDialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    void OnOK() override;
    void OnCancel() override;
    virtual void OnReset();
    void SetModified(BOOL changed = TRUE);
    BOOL IsModified() const { return m_modified; }

    // The tab caption: the caption string, else the template's caption.
    std::string GetCaption() const;
    CPropertySheet* GetSheet() const { return m_sheet; }

private:
    friend class CPropertySheet;
    UINT m_captionId;
    CPropertySheet* m_sheet = nullptr;
    BOOL m_modified = FALSE;
};
