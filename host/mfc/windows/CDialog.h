#pragma once
// A dialog made from a dialog template of a resource module. DoModal builds
// the window and controls, sends WM_INITDIALOG (OnInitDialog, which binds
// and fills the controls through UpdateData(FALSE)), and runs the dialog
// through the current modal driver until EndDialog; it returns the value
// given to EndDialog (IDOK 1, IDCANCEL 2), or -1 when the dialog could not
// be made. OK (IDOK, Enter) validates with UpdateData(TRUE) and ends with
// IDOK; Cancel (IDCANCEL, Escape, closing) ends with IDCANCEL.
#include "host/mfc/windows/CWnd.h"
#include "host/win32/MessageBoxFlags.h"
#include "host/win32/ResourceData.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    // The template is looked up when the dialog is made, in the resources
    // current then (AfxGetResourceHandle).
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Uses `dialog` as the template of the next DoModal.
    BOOL InitModalIndirect(const RixDialogResource* dialog, CWnd* parent = nullptr);
    virtual INT_PTR DoModal();
    // A modeless dialog (shown when its template has WS_VISIBLE).
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const RixDialogResource* dialog, CWnd* parent = nullptr);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void GotoDlgCtrl(CWnd* control);

    UINT GetTemplateId() const { return m_nIDHelp; }
    const RixDialogResource* GetTemplate() const { return m_lpDialogTemplate; }
    BOOL IsModal() const { return m_bModal; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    RixWindow* CreateWindowObject(const char* className) override;
    // The template for the next window: the indirect one or the id's.
    const RixDialogResource* FindTemplate() const;

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;
    const RixDialogResource* m_lpDialogTemplate = nullptr;
    BOOL m_bModal = FALSE;
};
