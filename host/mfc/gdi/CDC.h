#pragma once
// A device context for measuring text in a font and for the colours a
// window's owner chooses for it (WM_CTLCOLOR...).
#include "host/mfc/core/CObject.h"
#include "host/mfc/gdi/CSize.h"
#include "host/win32/DeviceContext.h"

class CFont;

class CDC : public CObject {
    DECLARE_DYNCREATE(CDC)
public:
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    BOOL CreateCompatibleDC(CDC* reference);
    BOOL DeleteDC();
    BOOL Attach(HDC dc);
    HDC Detach();

    // Returns the font it replaces (a wrapper that stays valid).
    CFont* SelectObject(CFont* font);
    HGDIOBJ SelectObject(HGDIOBJ object);
    CSize GetTextExtent(const char* text, int length) const;
    CSize GetTextExtent(const char* text) const;
    BOOL GetTextMetrics(TEXTMETRICA* metrics) const;
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);
    int GetBkMode() const;
    int GetDeviceCaps(int index) const;
};
