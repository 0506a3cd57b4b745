/*
 * Answers Win32 metric and colour queries from the running Qt application, or from fixed values
 * when there is none of the needed kind. Screen sizes and palette colours need a QGuiApplication
 * and style metrics a QApplication, so a program with only the former gets live screen values
 * beside fallback widget sizes. No answer is kept here: each call asks Qt again, so a changed
 * theme or screen shows at the next call.
 */
#include "host/win32/SystemMetrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>

namespace {

// Styles belong to widget programs, so a core or GUI-only application yields null here, as does
// having no application.
QStyle* style() { return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr; }

int styleMetric(QStyle::PixelMetric metric, int fallback) {
    QStyle* s = style();
    return s ? s->pixelMetric(metric) : fallback;
}

COLORREF fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace

int GetSystemMetrics(int index) {
    // primaryScreen() can be null even with an application, so the screen cases test this pointer
    // and not the application.
    QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                          ? QGuiApplication::primaryScreen()
                          : nullptr;
    switch (index) {
    case SM_CXSCREEN:
        return screen ? screen->geometry().width() : 1024;
    case SM_CYSCREEN:
        return screen ? screen->geometry().height() : 768;
    // Available geometry leaves out the space the desktop reserves: a screen 1080 high with a
    // panel of 40 gives 1040.
    case SM_CXFULLSCREEN:
        return screen ? screen->availableGeometry().width() : 1024;
    case SM_CYFULLSCREEN:
        return screen ? screen->availableGeometry().height() : 768;
    case SM_CMONITORS:
        return screen ? static_cast<int>(QGuiApplication::screens().size()) : 1;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return styleMetric(QStyle::PM_ScrollBarExtent, 16);
    case SM_CYCAPTION:
        return styleMetric(QStyle::PM_TitleBarHeight, 19);
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return styleMetric(QStyle::PM_SmallIconSize, 16);
    case SM_CYMENU:
        // The application font's height plus 8 pixels: a height of 15 gives 23. style() serves
        // only as the test for a QApplication, whose font is read here.
        return style() ? QFontMetrics(QApplication::font()).height() + 8 : 19;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    // Zero is an answer and not an error signal; callers cannot tell an unsupported index from a
    // metric of zero.
    default:
        return 0;
    }
}

COLORREF GetSysColor(int index) {
    // These colours stand in when no palette can be read. Indexes without a case, COLOR_WINDOWTEXT
    // among them, come out black.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        switch (index) {
        case COLOR_WINDOW: return RGB(255, 255, 255);
        case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
        case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
        case COLOR_GRAYTEXT: return RGB(109, 109, 109);
        case COLOR_BTNFACE: return RGB(240, 240, 240);
        case COLOR_BTNSHADOW: return RGB(160, 160, 160);
        case COLOR_INFOBK: return RGB(255, 255, 225);
        case COLOR_HOTLIGHT: return RGB(0, 102, 204);
        default: return RGB(0, 0, 0);
        }
    }
    const QPalette pal = QGuiApplication::palette();
    // Several system colours share one palette role, so they cannot be told apart by value:
    // COLOR_MENU and COLOR_BTNFACE are both the Button colour.
    switch (index) {
    case COLOR_WINDOW: return fromQColor(pal.color(QPalette::Base));
    case COLOR_WINDOWTEXT:
    case COLOR_MENUTEXT:
    case COLOR_CAPTIONTEXT: return fromQColor(pal.color(QPalette::Text));
    case COLOR_HIGHLIGHT:
    case COLOR_ACTIVECAPTION: return fromQColor(pal.color(QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT: return fromQColor(pal.color(QPalette::HighlightedText));
    // Grey text is the Text role taken from the Disabled group; the other cases leave the group to
    // the palette.
    case COLOR_GRAYTEXT: return fromQColor(pal.color(QPalette::Disabled, QPalette::Text));
    case COLOR_BTNFACE:
    case COLOR_MENU:
    case COLOR_SCROLLBAR:
    case COLOR_INACTIVECAPTION: return fromQColor(pal.color(QPalette::Button));
    case COLOR_BTNTEXT: return fromQColor(pal.color(QPalette::ButtonText));
    case COLOR_BTNSHADOW: return fromQColor(pal.color(QPalette::Mid));
    case COLOR_3DDKSHADOW:
    case COLOR_WINDOWFRAME: return fromQColor(pal.color(QPalette::Shadow));
    case COLOR_BTNHIGHLIGHT: return fromQColor(pal.color(QPalette::Light));
    case COLOR_3DLIGHT: return fromQColor(pal.color(QPalette::Midlight));
    case COLOR_INFOTEXT: return fromQColor(pal.color(QPalette::ToolTipText));
    case COLOR_INFOBK: return fromQColor(pal.color(QPalette::ToolTipBase));
    case COLOR_HOTLIGHT: return fromQColor(pal.color(QPalette::Link));
    case COLOR_BACKGROUND: return fromQColor(pal.color(QPalette::Window));
    default: return fromQColor(pal.color(QPalette::Window));
    }
}
