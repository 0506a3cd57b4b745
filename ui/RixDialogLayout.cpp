/*
 * Fits child controls to a dialog whose size changes. Both functions do nothing for a control that
 * is null or has no window yet.
 */
#include "ui/RixDialogLayout.h"

#include <algorithm>

#include "host/mfc/windows/CWnd.h"

void moveControlBy(CWnd* control, int dx, int dy, int dw, int dh) {
    if (!control || !control->m_hWnd) return;
    CWnd* parent = control->GetParent();
    CRect rect;
    control->GetWindowRect(&rect);
    // MoveWindow takes the parent's client coordinates, GetWindowRect gives screen ones.
    if (parent) parent->ScreenToClient(&rect);
    control->MoveWindow(rect.left + dx, rect.top + dy, rect.Width() + dw, rect.Height() + dh, TRUE);
}

void sizeControlToDialog(CWnd* dialog, CWnd* control, int cx, int cy, bool keepWidth) {
    if (!dialog || !control || !control->m_hWnd) return;
    constexpr int kMinimum = 50;
    CRect outer, inner;
    dialog->GetWindowRect(&outer);
    control->GetWindowRect(&inner);
    // With the control 10 pixels in, cx = 300 gives 290; cx = 40 gives 30, raised to 50.
    const int width = keepWidth ? inner.Width() : std::max(kMinimum, cx - (inner.left - outer.left));
    const int height = std::max(kMinimum, cy - (inner.top - outer.top));
    control->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}
