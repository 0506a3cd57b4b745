/*
 * Builds a view from a dialog template: Create finds the template, turns its style into that of a
 * child window and builds the controls, and OnInitialUpdate later fills them.
 */
#include "host/mfc/windows/CFormView.h"

#include "host/mfc/core/AfxResourceHandle.h"
#include "host/mfc/qt/RixDialogWindow.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT templateId) : m_nIDHelp(templateId) {}

RixWindow* CFormView::CreateWindowObject(const char*) { return new RixDialogWindow; }

BOOL CFormView::Create(const char*, const char*, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext*) {
    const RixDialogResource* dialog = rixFindDialog(AfxGetResourceHandle(), m_nIDHelp);
    if (!dialog || !parent) {
        // No window exists whose end would trigger this cleanup, so it is called here.
        PostNcDestroy();
        return FALSE;
    }
    // The changes go into a copy, so the shared template stays as it was. Dropping WS_VISIBLE
    // keeps the view hidden until its id is set.
    RixDialogResource form = *dialog;
    form.style = (form.style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_VISIBLE)) | WS_CHILD |
                 (style & (WS_BORDER | WS_VSCROLL | WS_HSCROLL));
    if (!RixDialogWindow::build(*this, form, parent, true, &rect)) return FALSE;
    SetDlgCtrlID(static_cast<int>(id));
    if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return TRUE;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}
