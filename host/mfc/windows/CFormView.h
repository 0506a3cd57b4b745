#pragma once
// A view whose window and controls come from a dialog template (looked up
// in the current resources when the view is created). Its initial update
// binds and fills the controls (UpdateData(FALSE)).
#include "host/mfc/windows/CView.h"
#include "host/win32/ResourceData.h"

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT templateId);
    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, CCreateContext* context = nullptr) override;
    void OnInitialUpdate() override;
    UINT GetTemplateId() const { return m_nIDHelp; }

protected:
    RixWindow* CreateWindowObject(const char* className) override;
    UINT m_nIDHelp;
};
