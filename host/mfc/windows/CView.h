#pragma once
// A view: a child window of a frame (or of a splitter pane) that is told
// once when its frame is complete (OnInitialUpdate, WM_INITIALUPDATE).
// Views are heap objects that delete themselves with their window.
#include "host/mfc/windows/CWnd.h"

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    virtual void OnInitialUpdate();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
};
