/*
 * Makes dialogs from templates, modal through DoModal or modeless through Create and
 * CreateIndirect. Both paths build the window and then send WM_INITDIALOG, which WindowProc hands
 * to OnInitDialog. Button clicks arrive in OnCommand and go to OnOK or OnCancel, which meet in
 * EndDialog; there m_bModal decides between ending the modal loop and hiding the window.
 */
#include "host/mfc/windows/CDialog.h"

#include "host/mfc/core/AfxResourceHandle.h"
#include "host/mfc/modal/CModalDriver.h"
#include "host/mfc/qt/RixDialogWindow.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

RixWindow* CDialog::CreateWindowObject(const char*) { return new RixDialogWindow; }

const RixDialogResource* CDialog::FindTemplate() const {
    if (m_lpDialogTemplate) return m_lpDialogTemplate;
    return rixFindDialog(AfxGetResourceHandle(), m_nIDHelp);
}

BOOL CDialog::InitModalIndirect(const RixDialogResource* dialog, CWnd* parent) {
    if (!dialog) return FALSE;
    // The pointer is kept, not a copy, so the resource must live until the dialog is built.
    m_lpDialogTemplate = dialog;
    if (parent) m_pParentWnd = parent;
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    const RixDialogResource* dialog = FindTemplate();
    if (!dialog || m_hWnd) return -1;
    if (!RixDialogWindow::build(*this, *dialog, m_pParentWnd, false)) return -1;
    RixWindow* window = RixWindow::fromHandle(m_hWnd);
    // Set before WM_INITDIALOG so that EndDialog called from OnInitDialog ends the modal loop; the
    // driver is then skipped.
    m_bModal = TRUE;
    window->beginModal();
    SendMessage(WM_INITDIALOG, 0, 0);
    if (ContinueModal()) CModalDriver::current().runDialog(*this);
    // A driver that returns without ending the dialog cancels it.
    if (ContinueModal()) EndModalLoop(IDCANCEL);
    // Handlers may have destroyed the window, so it is looked up again, and a lost window counts
    // as IDCANCEL.
    window = RixWindow::fromHandle(m_hWnd);
    int result = window ? window->modalResult() : IDCANCEL;
    DestroyWindow();
    m_bModal = FALSE;
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDHelp = templateId;
    // Clears an earlier indirect template, which FindTemplate would prefer to the id.
    m_lpDialogTemplate = nullptr;
    return CreateIndirect(FindTemplate(), parent);
}

BOOL CDialog::CreateIndirect(const RixDialogResource* dialog, CWnd* parent) {
    if (!dialog || m_hWnd) return FALSE;
    if (parent) m_pParentWnd = parent;
    bool child = (dialog->style & (WS_CHILD | DS_CONTROL)) != 0;
    if (!RixDialogWindow::build(*this, *dialog, m_pParentWnd, child)) return FALSE;
    // The handle is saved because OnInitDialog may destroy the window; the result is then FALSE.
    HWND self = m_hWnd;
    SendMessage(WM_INITDIALOG, 0, 0);
    if (IsWindow(self) && (dialog->style & WS_VISIBLE)) ShowWindow(SW_SHOW);
    return IsWindow(self);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnInitDialog() {
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    // BN_CLICKED is 0, so a menu command, whose high word is 0, passes this test too.
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
    }
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
    if (m_bModal)
        EndModalLoop(result);
    else
        ShowWindow(SW_HIDE);
}

void CDialog::SetDefID(UINT id) {
    if (auto* w = dynamic_cast<RixDialogWindow*>(RixWindow::fromHandle(m_hWnd))) w->setDefaultId(id);
}

DWORD CDialog::GetDefID() const {
    auto* w = dynamic_cast<RixDialogWindow*>(RixWindow::fromHandle(m_hWnd));
    // The id fills the low word: id 1 gives 0x534B0001, while 0 means there is no dialog window.
    return w ? MAKELONG(static_cast<WORD>(w->defaultId()), 0x534B) : 0;
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) control->SetFocus();
}
