#include "ui/controls/RixUiCrtlHListBox.h"

#include "host/mfc/gdi/CClientDC.h"
#include "host/mfc/gdi/CFont.h"
#include "host/win32/SystemMetrics.h"

IMPLEMENT_DYNCREATE(RixUiCrtlHListBox, CListBox)

int RixUiCrtlHListBox::AddString(const char* text) {
    const int index = CListBox::AddString(text);
    if (index >= 0) updateExtent(text);
    return index;
}

void RixUiCrtlHListBox::ResetContent() {
    CListBox::ResetContent();
    m_maxExtent = 0;
}

void RixUiCrtlHListBox::updateExtent(const char* text) {
    // Measured in the list's own font; a client context starts with the
    // system font.
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(GetFont());
    const int extent = dc.GetTextExtent(text ? text : "").cx + 3 * GetSystemMetrics(SM_CXBORDER);
    if (previous) dc.SelectObject(previous);
    if (extent > m_maxExtent) {
        m_maxExtent = extent;
        SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent));
    }
}
