/*
 * Wraps one device context handle and forwards measuring and colour calls to the matching Win32
 * functions. A handle arrives by creation or Attach, which refuse while one is held, and leaves by
 * Detach or DeleteDC, which the destructor calls.
 */
#include "host/mfc/gdi/CDC.h"

#include <cstring>

#include "host/mfc/gdi/CFont.h"

IMPLEMENT_DYNCREATE(CDC, CObject)

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(CDC* reference) {
    if (m_hDC) return FALSE;
    m_hDC = ::CreateCompatibleDC(reference ? reference->m_hDC : nullptr);
    return m_hDC != nullptr;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    // The member is cleared before the delete, so the destructor finds nothing left to delete.
    HDC dc = Detach();
    return ::DeleteDC(dc);
}

BOOL CDC::Attach(HDC dc) {
    // An attached handle is deleted by the destructor, so a borrowed one must be detached first.
    if (m_hDC || !dc) return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach() {
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

CFont* CDC::SelectObject(CFont* font) {
    if (!font) return nullptr;
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, font->m_hObject)));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }

CSize CDC::GetTextExtent(const char* text, int length) const {
    SIZE size;
    if (!::GetTextExtentPoint32A(m_hDC, text, length, &size)) return CSize(0, 0);
    return CSize(size);
}

CSize CDC::GetTextExtent(const char* text) const {
    // Null text counts as length zero, because strlen must not get a null pointer.
    return GetTextExtent(text, text ? static_cast<int>(std::strlen(text)) : 0);
}

BOOL CDC::GetTextMetrics(TEXTMETRICA* metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }
COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hDC); }
COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hDC); }
int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
