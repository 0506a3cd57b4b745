#pragma once
#include "host/aec/AecUiDlgBase.h"
#include "host/mfc/gdi/CRect.h"

// The database report of the working drawing, as text in an edit box that
// grows and shrinks with the dialog.
class RixUiDlgDisplayReport : public AecUiDlgBase {
    DECLARE_DYNAMIC(RixUiDlgDisplayReport)
public:
    explicit RixUiDlgDisplayReport(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    CRect m_initialClient;
    bool m_initialized = false;  // sizes before the initial update change nothing
};
