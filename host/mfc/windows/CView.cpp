/*
 * Defines a child window that turns WM_INITIALUPDATE into OnInitialUpdate and deletes itself once
 * its window is gone.
 */
#include "host/mfc/windows/CView.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

void CView::OnInitialUpdate() { Invalidate(); }

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITIALUPDATE) {
        OnInitialUpdate();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CView::PostNcDestroy() { delete this; }
