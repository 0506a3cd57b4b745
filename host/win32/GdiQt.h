#pragma once
// Conversions between the GDI objects of this service and Qt, for the window
// layer's implementation only.
#include <QColor>
#include <QFont>

#include "host/win32/GdiObjects.h"

// The Qt font of a GDI font; the application's font for null or a non-font.
QFont rixQFont(HFONT font);
// A LOGFONTA describing a Qt font.
LOGFONTA rixLogFont(const QFont& font);
inline QColor rixQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF rixColorRef(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
