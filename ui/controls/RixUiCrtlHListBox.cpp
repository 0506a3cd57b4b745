/*
 * Adds lines to a list box and widens its horizontal scroll range to fit them. Once the list
 * accepts a line, AddString hands it to updateExtent, which gets the width from textWidth and
 * sends a new extent only when it beats the maximum so far.
 */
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

int RixUiCrtlHListBox::textWidth(const char* text) {
    const WPARAM font = static_cast<WPARAM>(SendMessage(WM_GETFONT));
    // A change of font makes the cached widths stale, so they are all reset to -1 and measured
    // again on demand.
    if (!m_widthsKnown || font != m_measuredFont) {
        m_charWidths.fill(-1);
        m_measuredFont = font;
        m_widthsKnown = true;
    }
    // From the widths known; a context is made only for what is not.
    int width = 0;
    const char* p = text;
    for (; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 128 || m_charWidths[c] < 0) break;
        width += m_charWidths[c];
    }
    if (!*p) return width;
    // Measured in the list's own font; a client context starts with the
    // system font.
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(GetFont());
    bool ascii = true;
    for (const char* q = p; *q; ++q)
        if (static_cast<unsigned char>(*q) >= 128) ascii = false;
    if (ascii) {
        // Continues from the first character of unknown width: with a and b cached, measuring
        // "abc" keeps their sum and asks the context for c alone.
        for (; *p; ++p) {
            int& advance = m_charWidths[static_cast<unsigned char>(*p)];
            if (advance < 0) advance = dc.GetTextExtent(p, 1).cx;
            width += advance;
        }
    } else {
        width = dc.GetTextExtent(text).cx;
    }
    if (previous) dc.SelectObject(previous);
    return width;
}

void RixUiCrtlHListBox::updateExtent(const char* text) {
    const int extent = textWidth(text ? text : "") + 3 * GetSystemMetrics(SM_CXBORDER);
    if (extent > m_maxExtent) {
        m_maxExtent = extent;
        SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent));
    }
}
