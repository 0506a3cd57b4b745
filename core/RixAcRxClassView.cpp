/*
 * Supplies do-nothing defaults, so a derived view overrides only the events it handles, and keeps
 * a list of display windows. The list holds plain pointers: removing one, or destroying the view,
 * deletes no window.
 */
#include "core/RixAcRxClassView.h"

RixAcRxClassView::RixAcRxClassView() = default;
RixAcRxClassView::~RixAcRxClassView() = default;

bool RixAcRxClassView::getViewNames(RixStringArray&) const { return false; }
bool RixAcRxClassView::updateView(const AcRxObject*, const char*, CWnd*) const { return false; }
void RixAcRxClassView::pickfirstModified(const char*, CWnd*) {}
void RixAcRxClassView::dwgFileOpened(const char*, CWnd*, AcDbDatabase*) {}
void RixAcRxClassView::dwgFileClosing(const char*, CWnd*, AcDbDatabase*) {}
bool RixAcRxClassView::notify(EventType, const char*, CWnd*, int) { return false; }
CMenu* RixAcRxClassView::getContextMenu(const char*, int&) { return nullptr; }

bool RixAcRxClassView::addWndDisplay(CWnd* wnd) {
    // Refusing a repeat means one removal is enough to forget a window.
    if (m_displays.contains(wnd)) return false;
    m_displays.append(wnd);
    return true;
}

bool RixAcRxClassView::removeWndDisplay(CWnd* wnd) { return m_displays.remove(wnd); }
