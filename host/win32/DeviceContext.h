#pragma once
// Measuring device contexts: a selected font, text colour and background
// mode, and text measurement with the selected font. A new context has the
// stock SYSTEM_FONT selected, as a window's device context has.
#include "host/win32/GdiObjects.h"

struct TEXTMETRICA {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
};
using TEXTMETRIC = TEXTMETRICA;

constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);
// Selects a font or brush and returns the one it replaces (null on failure).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_FONT = 6;
// Width and height of the first `length` bytes of UTF-8 `text` in the
// selected font.
BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, SIZE* size);
inline BOOL GetTextExtentPoint32(HDC dc, const char* text, int length, SIZE* size) {
    return GetTextExtentPoint32A(dc, text, length, size);
}
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
inline BOOL GetTextMetrics(HDC dc, TEXTMETRICA* metrics) { return GetTextMetricsA(dc, metrics); }
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int GetDeviceCaps(HDC dc, int index);

// Whether the text colour was set since the context was made (for a window
// that paints itself with the colour its owner chose).
bool rixTextColorSet(HDC dc);
