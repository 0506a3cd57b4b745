/*
 * Keeps device contexts as small heap records of a selected font, a brush and colours, and
 * measures text with Qt's font metrics. CreateCompatibleDC enters each context in a set of live
 * handles, and the other functions ask live() first, so a null or deleted handle gives a failure
 * value instead of being dereferenced. A context does not own what is selected into it, so the
 * text functions test the font again before use.
 */
#include "host/win32/DeviceContext.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <unordered_set>

#include "host/win32/GdiQt.h"
#include "host/win32/WindowMessages.h"

// The defaults are black text on an opaque white background. textColorSet is kept apart from
// textColor because setting black explicitly would otherwise look like the default.
struct HDC__ {
    HFONT font = nullptr;
    HBRUSH brush = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    bool textColorSet = false;
};

namespace {

// A static inside the function exists from the first call on, even when that call comes from
// another file's static initialiser.
std::unordered_set<HDC>& liveDCs() {
    static std::unordered_set<HDC> dcs;
    return dcs;
}

HDC__* live(HDC dc) { return dc && liveDCs().count(dc) ? dc : nullptr; }

}  // namespace

// The reference context is ignored. The initial font and brush are stock objects, which
// DeleteObject refuses to delete.
HDC CreateCompatibleDC(HDC) {
    auto* dc = new HDC__;
    dc->font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    dc->brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    liveDCs().insert(dc);
    return dc;
}

BOOL DeleteDC(HDC dc) {
    if (!live(dc)) return FALSE;
    liveDCs().erase(dc);
    delete dc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    HDC__* d = live(dc);
    if (!d) return nullptr;
    // The kind of the object picks the slot it replaces. A deleted or unknown object matches
    // neither kind and leaves the context unchanged.
    if (rixIsFont(object)) {
        HGDIOBJ old = d->font;
        d->font = static_cast<HFONT>(object);
        return old;
    }
    if (rixIsBrush(object)) {
        HGDIOBJ old = d->brush;
        d->brush = static_cast<HBRUSH>(object);
        return old;
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
    HDC__* d = live(dc);
    if (!d) return nullptr;
    if (kind == OBJ_FONT) return d->font;
    if (kind == OBJ_BRUSH) return d->brush;
    return nullptr;
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, SIZE* size) {
    HDC__* d = live(dc);
    // Null text is accepted when the length is 0; the result is then width 0 with the full line
    // height. The length counts bytes, so "é" in UTF-8 takes 2.
    if (!d || !size || length < 0 || (length > 0 && !text)) return FALSE;
    // A font deleted while selected measures as the default font.
    QFontMetrics metrics(rixQFont(rixIsFont(d->font) ? d->font : nullptr));
    size->cx = length ? metrics.horizontalAdvance(QString::fromUtf8(text, length)) : 0;
    size->cy = metrics.height();
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm) {
    HDC__* d = live(dc);
    if (!d || !tm) return FALSE;
    QFont font = rixQFont(rixIsFont(d->font) ? d->font : nullptr);
    QFontMetrics m(font);
    // Qt's height() is ascent plus descent without leading, so the space between lines appears in
    // tmExternalLeading alone.
    tm->tmHeight = m.height();
    tm->tmAscent = m.ascent();
    tm->tmDescent = m.descent();
    tm->tmInternalLeading = 0;
    tm->tmExternalLeading = m.leading();
    tm->tmAveCharWidth = m.averageCharWidth();
    tm->tmMaxCharWidth = m.maxWidth();
    tm->tmWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    return TRUE;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    HDC__* d = live(dc);
    // An RGB() colour has a zero top byte, so this failure value cannot be a real one.
    if (!d) return 0xFFFFFFFF;
    COLORREF old = d->textColor;
    d->textColor = color;
    d->textColorSet = true;
    return old;
}

COLORREF GetTextColor(HDC dc) {
    HDC__* d = live(dc);
    return d ? d->textColor : 0xFFFFFFFF;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    HDC__* d = live(dc);
    if (!d) return 0xFFFFFFFF;
    COLORREF old = d->bkColor;
    d->bkColor = color;
    return old;
}

COLORREF GetBkColor(HDC dc) {
    HDC__* d = live(dc);
    return d ? d->bkColor : 0xFFFFFFFF;
}

int SetBkMode(HDC dc, int mode) {
    HDC__* d = live(dc);
    // Both Win32 modes are nonzero, which leaves 0 to mean failure here and in GetBkMode.
    if (!d || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    int old = d->bkMode;
    d->bkMode = mode;
    return old;
}

int GetBkMode(HDC dc) {
    HDC__* d = live(dc);
    return d ? d->bkMode : 0;
}

int GetDeviceCaps(HDC dc, int index) {
    if (!live(dc)) return 0;
    if (index != LOGPIXELSX && index != LOGPIXELSY) return 0;
    // There is a screen to ask only under a GUI application. Without one the answer is 96, the
    // Windows resolution at 100% scaling.
    QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                          ? QGuiApplication::primaryScreen()
                          : nullptr;
    if (!screen) return 96;
    return qRound(index == LOGPIXELSX ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY());
}

bool rixTextColorSet(HDC dc) {
    HDC__* d = live(dc);
    return d && d->textColorSet;
}
