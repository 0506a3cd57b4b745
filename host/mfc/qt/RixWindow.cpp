/*
 * Gives Qt widgets the behaviour of message-driven windows. An event filter turns Qt events into
 * messages, which go to the CWnd wrapper's WindowProc if there is one and otherwise to classProc
 * for default handling; classProc can hand a mouse event back to Qt. Two registries, one of live
 * windows and one from widget to window, are filled by create and emptied on destruction, and
 * handle look-ups depend on them. Destruction may start from either side, the window or its
 * widget, and puts off deleting objects while a dispatch is in progress.
 */
#include "host/mfc/qt/RixWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEventLoop>
#include <QLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimerEvent>
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "host/mfc/windows/CWnd.h"
#include "host/win32/GdiQt.h"
#include "host/win32/SystemMetrics.h"

namespace {

// Holds windows from create until forgetWindow. A handle is checked against this set before it is
// dereferenced, so a stale one does no harm.
std::unordered_set<RixWindow*>& liveWindows() {
    static std::unordered_set<RixWindow*> windows;
    return windows;
}

// Messages come in runs to one window (a log's lines, a tree's nodes): the
// window last found is known live without a look-up until it leaves.
RixWindow* g_lastFound = nullptr;

void forgetWindow(RixWindow* window) {
    liveWindows().erase(window);
    // fromHandle skips the set for this pointer, so leaving it would make a deleted window look
    // alive.
    if (g_lastFound == window) g_lastFound = nullptr;
}

// One window may have several entries, one for each widget in its event list. They must go when
// the widget does, since a later widget could get the same address.
std::unordered_map<const QWidget*, RixWindow*>& windowsByWidget() {
    static std::unordered_map<const QWidget*, RixWindow*> windows;
    return windows;
}

// Above zero while a RixDispatchScope exists, meaning that callers up the stack may still use a
// window or its widget.
int g_dispatchDepth = 0;

// Messages made from Qt events that are being handled, innermost last; a
// handler's Default() marks its entry so Qt handles the event after all.
struct QtMessage {
    UINT message;
    bool passToQt;
};
// A stack, because a handler may cause another message before it returns.
std::vector<QtMessage>& qtMessages() {
    static std::vector<QtMessage> messages;
    return messages;
}

// The window whose WM_SETCURSOR is being handled (see SetCursor).
RixWindow* g_cursorWindow = nullptr;

// Where the mouse was at the last mouse event the window layer saw.
bool g_haveMousePosition = false;
QPoint g_mousePosition;

// Each coordinate keeps its low 16 bits, so -1 becomes 0xFFFF and a reader must sign-extend it for
// positions left of or above the origin.
LPARAM packPoint(const QPoint& p) { return MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y())); }

UINT keyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

// Offers a message to the wrappers of the window and its parents.
bool preTranslate(RixWindow* window, MSG& msg) {
    // Walks from the innermost window outwards and stops after the first top-level one, so an
    // owner does not see its dialog's messages. The first wrapper to return true ends the walk.
    for (RixWindow* w = window; w; w = w->parentWindow()) {
        if (CWnd* wrapper = w->wrapper())
            if (wrapper->PreTranslateMessage(&msg)) return true;
        if (w->isTopLevel()) break;
    }
    return false;
}

}  // namespace

QPoint rixMousePosition() { return g_haveMousePosition ? g_mousePosition : QCursor::pos(); }

RixDispatchScope::RixDispatchScope() { ++g_dispatchDepth; }
RixDispatchScope::~RixDispatchScope() { --g_dispatchDepth; }
int RixWindow::dispatchDepth() { return g_dispatchDepth; }

RixWindow::RixWindow(const char* className) : m_className(className ? className : "") {}

// Also covers a window deleted without finishDestroy; forgetting it twice is harmless.
RixWindow::~RixWindow() { forgetWindow(this); }

RixWindow* RixWindow::fromHandle(HWND handle) {
    auto* w = reinterpret_cast<RixWindow*>(handle);
    if (!w) return nullptr;
    if (w != g_lastFound) {
        if (!liveWindows().count(w)) return nullptr;
        g_lastFound = w;
    }
    // Null from the moment m_destroying is set. That happens after WM_DESTROY has been sent, so
    // the handle still works inside that handler.
    return w->m_destroying ? nullptr : w;
}

RixWindow* RixWindow::fromWidget(const QWidget* widget) {
    auto it = windowsByWidget().find(widget);
    return it != windowsByWidget().end() && !it->second->m_destroying ? it->second : nullptr;
}

QWidget* RixWindow::createWidget(QWidget* parent, const CREATESTRUCT&) { return new QWidget(parent); }

// The widgets whose events are filtered: the outer one, plus the client widget when that is
// separate.
std::vector<QWidget*> RixWindow::eventWidgets() const {
    std::vector<QWidget*> widgets{m_widget};
    if (clientWidget() && clientWidget() != m_widget) widgets.push_back(clientWidget());
    return widgets;
}

// Returns false for a child without a live parent or when no widget was made; in both cases
// nothing has been registered yet. The wrapper is stored first, so messages sent from here on
// reach it.
bool RixWindow::create(CWnd* wrapper, const CREATESTRUCT& cs) {
    m_wrapper = wrapper;
    m_style = static_cast<DWORD>(cs.style);
    m_exStyle = cs.dwExStyle;
    RixWindow* parent = fromHandle(cs.hwndParent);
    QWidget* parentWidget = nullptr;
    if (m_style & WS_CHILD) {
        if (!parent) return false;
        // For a child window the menu field carries the control id.
        m_id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(cs.hMenu));
        parentWidget = parent->clientWidget();
    } else if (parent) {
        // The owner's top-level widget becomes the Qt parent, even if the given parent is a
        // control inside it.
        parentWidget = parent->widget()->window();
        m_owner = parent->handle();
    }
    m_widget = createWidget(parentWidget, cs);
    if (!m_widget) return false;
    // A widget with a parent would otherwise be embedded in it instead of being a window of its
    // own.
    if (!(m_style & WS_CHILD)) m_widget->setWindowFlag(Qt::Window, true);
    liveWindows().insert(this);
    m_eventWidgets = eventWidgets();
    for (QWidget* w : m_eventWidgets) {
        windowsByWidget()[w] = this;
        w->installEventFilter(this);
        // Without tracking, Qt reports moves only while a button is held, and hovering would
        // produce no WM_MOUSEMOVE or WM_SETCURSOR.
        w->setMouseTracking(true);
    }
    // For the case where Qt deletes the widget first; finishDestroy disconnects this before it
    // deletes the widget itself.
    connect(m_widget, &QObject::destroyed, this, [this] { onWidgetDestroyed(); });
    applyStyle();
    if (cs.lpszName) setText(cs.lpszName);
    RECT position{cs.x, cs.y, 0, 0};
    SIZE size{std::max(cs.cx, 0), std::max(cs.cy, 0)};
    // The size is applied now, but reportSize sends no WM_SIZE until m_created is set.
    setGeometry(&position, &size);
    return true;
}

void RixWindow::applyStyle() {
    if (m_style & WS_DISABLED) m_widget->setEnabled(false);
}

// The visible and disabled bits come from the widget, as they can change without modifyStyle. Both
// reflect the window's own setting: a child of a hidden or disabled parent does not take on the
// parent's state.
DWORD RixWindow::style() const {
    DWORD s = m_style & ~(WS_VISIBLE | WS_DISABLED);
    if (m_widget && !m_widget->isHidden()) s |= WS_VISIBLE;
    if (m_widget && m_widget->testAttribute(Qt::WA_ForceDisabled)) s |= WS_DISABLED;
    return s;
}

void RixWindow::modifyStyle(DWORD remove, DWORD add) {
    // Starts from the live style, so the comparison below touches the widget only for bits that
    // really change. Removing WS_DISABLED from an enabled window, for example, does nothing to it.
    DWORD before = style();
    m_style = (before & ~remove) | add;
    if (!m_widget) return;
    if ((before ^ m_style) & WS_VISIBLE) m_widget->setVisible((m_style & WS_VISIBLE) != 0);
    if ((before ^ m_style) & WS_DISABLED) m_widget->setEnabled((m_style & WS_DISABLED) == 0);
    applyStyle();
}

RixWindow* RixWindow::parentWindow() const {
    if (!m_widget) return nullptr;
    // Plain Qt containers may lie between a window and its parent window, so the search climbs
    // until a registered widget turns up.
    for (QWidget* p = m_widget->parentWidget(); p; p = p->parentWidget())
        if (RixWindow* w = fromWidget(p)) return w;
    return nullptr;
}

namespace {

// Finds the nearest windows below an object. It passes through plain widgets but does not enter a
// window it has found, so grandchildren are left to their own parent.
void collectWindows(const QObject* object, bool includeTopLevel, std::vector<RixWindow*>& out) {
    for (QObject* child : object->children()) {
        if (!child->isWidgetType()) continue;
        auto* widget = static_cast<QWidget*>(child);
        if (RixWindow* w = RixWindow::fromWidget(widget)) {
            if (w->widget() == widget && (includeTopLevel || !w->isTopLevel())) out.push_back(w);
            // Top-level windows are skipped with their contents even when they are not wanted in
            // the result. A window's secondary widget does not stop the search.
            if (w->widget() == widget) continue;
        }
        collectWindows(widget, includeTopLevel, out);
    }
}

}  // namespace

std::vector<RixWindow*> RixWindow::childWindows() const {
    std::vector<RixWindow*> out;
    if (clientWidget()) collectWindows(clientWidget(), false, out);
    return out;
}

// Searches direct children only; with duplicate ids the first in Qt's child order wins.
RixWindow* RixWindow::childById(UINT id) const {
    for (RixWindow* w : childWindows())
        if (w->m_id == id) return w;
    return nullptr;
}

LRESULT RixWindow::send(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_wrapper) return m_wrapper->WindowProc(message, wParam, lParam);
    return classProc(message, wParam, lParam);
}

// Marks the innermost message, and only if it is the same one. Default handling of some other
// message therefore cannot release an outer mouse event to Qt.
void RixWindow::passToQt(UINT message) {
    auto& messages = qtMessages();
    if (!messages.empty() && messages.back().message == message) messages.back().passToQt = true;
}

LRESULT RixWindow::classProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT:
        setText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0) return 0;
        std::string t = text();
        // wParam is the buffer size including the terminator: with size 5 the text "window" is cut
        // to "wind" and 4 is returned.
        size_t n = std::min(t.size(), static_cast<size_t>(wParam) - 1);
        std::memcpy(buffer, t.data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(text().size());
    case WM_SETFONT:
        setFont(reinterpret_cast<HFONT>(wParam), lParam != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case WM_CLOSE:
        destroy();
        return 0;
    case WM_CONTEXTMENU:
        // Unhandled requests climb through the parents and end at the top-level window.
        if (!isTopLevel())
            if (RixWindow* parent = parentWindow()) return parent->send(message, wParam, lParam);
        return 0;
    case WM_SETCURSOR:
        // Parents get the first say, outermost first in effect, since each asks its own parent
        // before acting. TRUE means a cursor was chosen and must stay.
        if (!isTopLevel())
            if (RixWindow* parent = parentWindow())
                if (parent->send(message, wParam, lParam)) return TRUE;
        // Nobody chose a cursor, so one set by an earlier SetCursor is removed from the window
        // under the mouse, which need not be this one.
        if (g_cursorWindow && g_cursorWindow->m_cursorSet && g_cursorWindow->clientWidget()) {
            g_cursorWindow->clientWidget()->unsetCursor();
            g_cursorWindow->m_cursorSet = false;
        }
        return FALSE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        // Default handling of a mouse message is to let Qt process the original event after all.
        passToQt(message);
        return 0;
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    default:
        return 0;
    }
}

void RixWindow::setText(const std::string& text) {
    m_text = text;
    // A child keeps the text without showing it here.
    if (m_widget && isTopLevel()) m_widget->setWindowTitle(rixQString(text));
}

void RixWindow::setFont(HFONT font, bool redraw) {
    m_font = font;
    if (!m_widget) return;
    // A null font returns the widget to the default font.
    m_widget->setFont(font ? rixQFont(font) : QFont());
    if (redraw) m_widget->update();
}

void RixWindow::notifyCommand(UINT code) {
    RixWindow* parent = parentWindow();
    if (!parent || isTopLevel()) return;
    // The id is in the low word and the code in the high word: id 100 with code 1 gives 65636.
    parent->send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(handle()));
}

// Fills in the sender and passes the header's address, so the header must stay valid for the whole
// call. The parent's answer is returned, or 0 when there is no parent to ask.
LRESULT RixWindow::notify(NMHDR& header) {
    header.hwndFrom = handle();
    header.idFrom = m_id;
    RixWindow* parent = parentWindow();
    if (!parent || isTopLevel()) return 0;
    return parent->send(WM_NOTIFY, m_id, reinterpret_cast<LPARAM>(&header));
}

RECT RixWindow::windowRect() const {
    RECT r;
    if (!m_widget) return r;
    QRect g = isTopLevel() ? m_widget->frameGeometry()
                           : QRect(m_widget->mapToGlobal(QPoint(0, 0)), m_widget->size());
    r.left = g.left();
    r.top = g.top();
    // Left plus width, because QRect::right() is one less: left 10 and width 100 must give 110.
    r.right = g.left() + g.width();
    r.bottom = g.top() + g.height();
    return r;
}

RECT RixWindow::clientRect() const {
    RECT r;
    if (QWidget* c = clientWidget()) {
        r.right = c->width();
        r.bottom = c->height();
    }
    return r;
}

void RixWindow::setGeometry(const RECT* position, const SIZE* size) {
    if (!m_widget) return;
    QSize oldSize = m_widget->size();
    int dw = 0, dh = 0;
    // The requested size includes the frame while Qt's resize does not. A width of 400 with 16
    // pixels of frame becomes 384. The frame's size can be read only once the window is on screen.
    if (isTopLevel() && m_widget->isVisible()) {
        dw = m_widget->frameGeometry().width() - m_widget->width();
        dh = m_widget->frameGeometry().height() - m_widget->height();
    }
    if (position) m_widget->move(position->left, position->top);
    if (size)
        m_widget->resize(fitSize(QSize(std::max(0, static_cast<int>(size->cx) - dw), std::max(0, static_cast<int>(size->cy) - dh))));
    if (!m_widget->isVisible() && (m_widget->size() != oldSize || m_widget->testAttribute(Qt::WA_PendingResizeEvent))) {
        // Qt delivers a hidden widget's resize on show; windows learn their
        // size at once, so lay the widget out now.
        if (m_widget->layout()) m_widget->layout()->activate();
        QResizeEvent event(m_widget->size(), oldSize);
        QCoreApplication::sendEvent(m_widget, &event);
        // The event has just been delivered by hand; clearing the flag keeps Qt from sending it
        // again on show.
        m_widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    reportSize();
}

// Both setGeometry and the resize event end up here, so one change can arrive twice. The last
// reported size filters out the repeat.
void RixWindow::reportSize() {
    if (!m_created || !clientWidget()) return;
    QSize s = clientWidget()->size();
    if (s.width() == m_reportedSize.cx && s.height() == m_reportedSize.cy) return;
    // Stored before sending, so a handler that leads back here with the same size does not cause
    // another WM_SIZE.
    m_reportedSize = SIZE{s.width(), s.height()};
    UINT kind = SIZE_RESTORED;
    if (isTopLevel() && m_widget->isMaximized()) kind = SIZE_MAXIMIZED;
    if (isTopLevel() && m_widget->isMinimized()) kind = SIZE_MINIMIZED;
    send(WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(s.width()), static_cast<WORD>(s.height())));
}

UINT_PTR RixWindow::setTimer(UINT_PTR id, UINT elapse) {
    // Setting a timer with an id in use replaces the old one.
    killTimer(id);
    // An interval of 0 is raised to 1 millisecond.
    int qtId = startTimer(static_cast<int>(std::max<UINT>(elapse, 1)));
    if (!qtId) return 0;
    m_timers[qtId] = id;
    return id ? id : 1;
}

bool RixWindow::killTimer(UINT_PTR id) {
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
        if (it->second == id) {
            QObject::killTimer(it->first);
            m_timers.erase(it);
            return true;
        }
    return false;
}

void RixWindow::timerEvent(QTimerEvent* event) {
    auto it = m_timers.find(event->timerId());
    // A timer event may still arrive for a timer that has left the map.
    if (it == m_timers.end() || m_destroying) return;
    // The handler may destroy this window; the scope makes that deletion wait.
    RixDispatchScope scope;
    send(WM_TIMER, it->second, 0);
}

// Must come before runModalLoop. An endModalLoop between the two is respected: the loop is then
// not entered and its result is returned.
void RixWindow::beginModal() {
    m_continueModal = true;
    m_modalResult = -1;
}

int RixWindow::runModalLoop() {
    // The loop lives on this stack frame, and m_modalLoop points to it only while it runs. If exec
    // returns although nobody has ended the modal state, it is started again.
    QEventLoop loop;
    m_modalLoop = &loop;
    while (m_continueModal && !m_destroying) loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    return m_modalResult;
}

void RixWindow::endModalLoop(int result) {
    m_modalResult = result;
    m_continueModal = false;
    if (m_modalLoop) static_cast<QEventLoop*>(m_modalLoop)->quit();
}

std::string RixWindow::describe() const { return "window \"" + text() + "\""; }

bool RixWindow::userInput(const std::string&) { return false; }

// Returning true keeps the event from the widget. The scope covers the whole translation, so a
// window destroyed by its own handler outlives the call.
bool RixWindow::eventFilter(QObject* watched, QEvent* event) {
    if (m_destroying || !watched->isWidgetType()) return false;
    RixDispatchScope scope;
    return translateEvent(static_cast<QWidget*>(watched), event);
}

bool RixWindow::translateEvent(QWidget* target, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        // Only the client area's size counts for WM_SIZE; resizes of an outer widget are passed
        // over.
        if (target == clientWidget()) reportSize();
        return false;
    case QEvent::Close:
        if (target != m_widget || !isTopLevel()) return false;
        // Qt would hide the window on an accepted close. Ignoring it leaves the decision to the
        // WM_CLOSE handler, whose default in classProc is to destroy.
        event->ignore();
        send(WM_CLOSE, 0, 0);
        return true;
    case QEvent::ContextMenu: {
        auto* ce = static_cast<QContextMenuEvent*>(event);
        // A request from the keyboard has no mouse position and is sent as (-1, -1).
        QPoint pos = ce->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : ce->globalPos();
        send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle()), packPoint(pos));
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return translateMouse(target, event);
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        // A key press is offered to PreTranslateMessage only. If no wrapper takes it, Qt handles
        // the key as usual.
        MSG msg{handle(), WM_KEYDOWN, static_cast<WPARAM>(ke->nativeVirtualKey()), 0, 0, {}};
        return preTranslate(this, msg);
    }
    default:
        return false;
    }
}

bool RixWindow::translateMouse(QWidget* target, QEvent* event) {
    // Positions are relative to the client widget, so mouse events on another widget of this
    // window stay with Qt.
    if (target != clientWidget()) return false;
    auto* me = static_cast<QMouseEvent*>(event);
    UINT message = 0;
    switch (event->type()) {
    case QEvent::MouseMove: message = WM_MOUSEMOVE; break;
    case QEvent::MouseButtonPress:
        message = me->button() == Qt::LeftButton ? WM_LBUTTONDOWN : me->button() == Qt::RightButton ? WM_RBUTTONDOWN : 0;
        break;
    case QEvent::MouseButtonRelease:
        message = me->button() == Qt::LeftButton ? WM_LBUTTONUP : me->button() == Qt::RightButton ? WM_RBUTTONUP : 0;
        break;
    case QEvent::MouseButtonDblClick:
        message = me->button() == Qt::LeftButton ? WM_LBUTTONDBLCLK : me->button() == Qt::RightButton ? WM_RBUTTONDBLCLK : 0;
        break;
    default: break;
    }
    // Buttons other than left and right have no message here and go straight to Qt.
    if (!message) return false;
    QPoint pos = me->position().toPoint();
    QPoint global = me->globalPosition().toPoint();
    g_haveMousePosition = true;
    g_mousePosition = global;
    UINT flags = keyFlags(me->buttons(), me->modifiers());
    MSG msg{handle(), message, flags, packPoint(pos), 0, {global.x(), global.y()}};
    if (preTranslate(this, msg)) return true;
    // A handler may run its own event loop in which this window is deleted, so `self` is checked
    // before members are used again.
    QPointer<RixWindow> self(this);
    if (message == WM_MOUSEMOVE) {
        // Saved and restored because a cursor handler can lead to another mouse move being handled
        // inside this one.
        RixWindow* previous = g_cursorWindow;
        g_cursorWindow = this;
        send(WM_SETCURSOR, reinterpret_cast<WPARAM>(handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        g_cursorWindow = previous;
        if (!self || m_destroying) return true;
    }
    qtMessages().push_back({message, false});
    send(message, flags, packPoint(pos));
    // Read before the entry is popped; classProc will have set it if the message reached default
    // handling.
    bool toQt = qtMessages().back().passToQt;
    qtMessages().pop_back();
    // Qt sees the event only if default handling asked for it and the window is still there to
    // receive it.
    return !toQt || !self || m_destroying;
}

// WM_DESTROY goes out while the widget and the children still exist, so the handler can read them.
// Only then is the window closed to look-ups. A second call, including one from that handler,
// returns at once.
void RixWindow::destroy() {
    if (m_destroyStarted) return;
    m_destroyStarted = true;
    send(WM_DESTROY, 0, 0);
    m_destroying = true;
    // Children first, owned top-level windows with them.
    std::vector<RixWindow*> children;
    // Searches from the outer widget and includes top-level windows, unlike childWindows, so that
    // owned dialogs are destroyed properly before their Qt parent goes.
    if (m_widget) collectWindows(m_widget, true, children);
    for (RixWindow* child : children) child->destroy();
    finishDestroy(true);
}

void RixWindow::onWidgetDestroyed() {
    // The widget went away under us (its Qt parent was deleted).
    if (m_destroyStarted) return;
    m_destroyStarted = true;
    // The pointers serve only as keys here, as the widgets may already be partly or wholly
    // destroyed.
    for (QWidget* w : m_eventWidgets) windowsByWidget().erase(w);
    m_eventWidgets.clear();
    // Cleared before WM_DESTROY is sent, so members that test m_widget do nothing instead of
    // touching the dying widget.
    m_widget = nullptr;
    send(WM_DESTROY, 0, 0);
    m_destroying = true;
    finishDestroy(false);
}

void RixWindow::finishDestroy(bool deleteWidget) {
    // Lets a waiting runModalLoop return. A result of zero or more set earlier is kept.
    if (m_continueModal) endModalLoop(m_modalResult >= 0 ? m_modalResult : -1);
    for (auto& timer : m_timers) QObject::killTimer(timer.first);
    m_timers.clear();
    if (g_cursorWindow == this) g_cursorWindow = nullptr;
    if (m_widget) {
        for (QWidget* w : m_eventWidgets) {
            w->removeEventFilter(this);
            windowsByWidget().erase(w);
        }
        m_eventWidgets.clear();
        // Otherwise deleting the widget below would call onWidgetDestroyed on this window.
        disconnect(m_widget, &QObject::destroyed, this, nullptr);
        QWidget* widget = m_widget;
        m_widget = nullptr;
        if (deleteWidget) {
            if (g_dispatchDepth > 0) {
                // During a dispatch Qt may still be inside one of this widget's event functions,
                // so it vanishes from the screen now and is deleted later.
                widget->hide();
                widget->deleteLater();
            } else {
                delete widget;
            }
        }
    }
    forgetWindow(this);
    // The link is cut on both sides before PostNcDestroy, where a wrapper commonly deletes itself.
    // The wrapper must not be used after that call.
    CWnd* wrapper = m_wrapper;
    m_wrapper = nullptr;
    if (wrapper) {
        wrapper->m_hWnd = nullptr;
        wrapper->PostNcDestroy();
    }
    // Nothing may touch this object after this point; callers up the stack are why it waits during
    // a dispatch.
    if (g_dispatchDepth > 0)
        deleteLater();
    else
        delete this;
}

namespace {

struct CursorShape {
    int id;
    Qt::CursorShape shape;
};
constexpr CursorShape kCursors[] = {{32512, Qt::ArrowCursor}, {32513, Qt::IBeamCursor}, {32514, Qt::WaitCursor},
                                    {32515, Qt::CrossCursor}, {32644, Qt::SizeHorCursor}, {32645, Qt::SizeVerCursor},
                                    {32649, Qt::PointingHandCursor}};

}  // namespace

struct HCURSOR__ {
    Qt::CursorShape shape;
};

HCURSOR LoadCursorA(HINSTANCE instance, const char* name) {
    // One static slot per table entry, so the same id gives the same handle on each call and
    // nobody has to free it.
    static HCURSOR__ cursors[std::size(kCursors)] = {};
    // Only integer ids without a module are looked up; a string name or a module handle gives
    // null, as does an id missing from the table.
    if (instance || !IS_INTRESOURCE(name)) return nullptr;
    int id = static_cast<int>(reinterpret_cast<UINT_PTR>(name));
    for (size_t i = 0; i < std::size(kCursors); ++i)
        if (kCursors[i].id == id) {
            cursors[i].shape = kCursors[i].shape;
            return &cursors[i];
        }
    return nullptr;
}

// Changes a widget only while WM_SETCURSOR is being handled. At other times the handle is merely
// remembered and returned by the next call.
HCURSOR SetCursor(HCURSOR cursor) {
    static HCURSOR current = nullptr;
    HCURSOR previous = current;
    current = cursor;
    if (RixWindow* w = g_cursorWindow) {
        if (QWidget* client = w->clientWidget()) {
            if (cursor)
                client->setCursor(cursor->shape);
            else
                client->setCursor(Qt::BlankCursor);
            // Tells classProc that there is a cursor to take back when a later WM_SETCURSOR goes
            // unanswered.
            w->m_cursorSet = true;
        }
    }
    return previous;
}

QString rixQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

std::string rixString(const QString& text) { return text.toStdString(); }

// Turns CR LF pairs into the single newline Qt uses; a CR or LF on its own stays.
QString rixFromCrLf(const std::string& text) {
    QString s = rixQString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

// Expects bare newlines, as rixFromCrLf produces. A CR LF already in the text would come out as CR
// CR LF.
std::string rixToCrLf(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return rixString(s);
}

// Drops the ampersands that mark access keys: "&File" becomes "File" and "A && B" becomes "A & B".
// A single one at the end is dropped too.
QString rixStripMnemonics(const std::string& text) {
    QString in = rixQString(text), out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == QLatin1Char('&')) {
            if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}
