/*
 * Ties C++ window objects to the RixWindow objects that hold the Qt widgets. Methods turn m_hWnd
 * into its RixWindow through window() and fall back to a plain result such as 0, FALSE or null
 * when there is none. WindowProc puts the message on a stack and calls its On... handler;
 * Default() replays the top of that stack through DefWindowProc into the window's classProc.
 * CreateEx joins object and window, and Detach parts them. When the window goes, PostNcDestroy may
 * free the object, so a self-deleting object must not be used after a failed create or a
 * DestroyWindow.
 */
#include "host/mfc/windows/CWnd.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QVariant>
#include <QScreen>
#include <QWidget>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/mfc/modal/AfxMessageBox.h"
#include "host/mfc/core/AfxResourceHandle.h"
#include "host/mfc/controls/CButton.h"
#include "host/mfc/gdi/CClientDC.h"
#include "host/mfc/core/CDataExchange.h"
#include "host/mfc/gdi/CFont.h"
#include "host/mfc/windows/CFrameWnd.h"
#include "host/mfc/windows/CMenu.h"
#include "host/mfc/core/CCmdUI.h"
#include "host/mfc/qt/RixFrameWindow.h"
#include "host/mfc/qt/RixWindow.h"
#include "host/win32/ModuleInstance.h"

// Gives the icon handle type a body, so an HICON here is a pointer to a QIcon. LoadIconA creates
// and owns them.
struct HICON__ {
    QIcon icon;
};

namespace {
// The window classes registered with an icon, named after it.
std::map<std::string, HICON>& iconClasses() {
    // A static inside the function is built at first use, whatever the order in which global
    // objects start up.
    static std::map<std::string, HICON> classes;
    return classes;
}

// Where a window keeps its icons: properties of its widget, gone with it.
const char* iconProperty(bool big) { return big ? "rixBigIcon" : "rixSmallIcon"; }
}  // namespace

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

// Messages being processed by WindowProc, innermost last (for Default()).
std::vector<MSG>& currentMessages() {
    // This is a stack because a handler may send another message before its own is finished.
    static std::vector<MSG> messages;
    return messages;
}

// The shared way from a handle to its window; callers test for null.
RixWindow* window(HWND h) { return RixWindow::fromHandle(h); }

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // Deleting the object ends its window too, so Detach must come first to keep the window. The
    // derived part is already gone here, so virtual calls on this object reach CWnd's versions.
    if (RixWindow* w = window(m_hWnd)) w->destroy();
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    RixWindow* w = window(hWnd);
    // Gives null for a window without a wrapper, where FromHandle would make one.
    return w ? w->wrapper() : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    RixWindow* w = window(hWnd);
    if (!w) return nullptr;
    if (!w->wrapper()) {
        // A window nobody wraps gets a plain wrapper that lives as long as it.
        auto* wrapper = new CWnd;
        // The mark makes PostNcDestroy free the wrapper, and also lets SubclassWindow and Attach
        // replace it.
        wrapper->m_deleteWithWindow = true;
        wrapper->m_hWnd = hWnd;
        w->setWrapper(wrapper);
    }
    return w->wrapper();
}

RixWindow* CWnd::CreateWindowObject(const char* className) { return rixMakeWindow(className); }

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, CCreateContext* context) {
    // WS_CHILD is added whatever the caller passes, and the id travels in the menu slot. The
    // rectangle becomes position and size: (10, 20, 110, 70) gives 100 x 50 at (10, 20).
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), context);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param) {
    // An object wraps one window at a time.
    if (m_hWnd) return FALSE;
    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = AfxGetResourceHandle();
    cs.hMenu = idOrMenu;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // PreCreateWindow may change the fields of cs, so the code below reads cs and not the
    // arguments.
    if (!PreCreateWindow(cs)) {
        // No window will ever go away for this object, so PostNcDestroy is called by hand to let a
        // self-deleting one free itself.
        PostNcDestroy();
        return FALSE;
    }
    RixWindow* w = CreateWindowObject(cs.lpszClass);
    // Set before create() so that m_hWnd is already valid for code that runs during creation.
    m_hWnd = w->handle();
    if (!w->create(this, cs)) {
        // Cleared before the window is deleted, so the object is not left with a dead handle.
        m_hWnd = nullptr;
        delete w;
        PostNcDestroy();
        return FALSE;
    }
    // A result of -1 from OnCreate cancels the creation.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        // The window goes, and with it possibly this object (PostNcDestroy).
        w->destroy();
        return FALSE;
    }
    w->markCreated();
    w->reportSize();
    if (cs.lpszClass) {
        // Class names made by AfxRegisterWndClass with an icon are found here; other names have no
        // entry.
        auto it = iconClasses().find(cs.lpszClass);
        if (it != iconClasses().end()) SetIcon(it->second, TRUE);
    }
    if (w->widget()) {
        // A child without WS_VISIBLE stays hidden when its parent shows.
        if (static_cast<DWORD>(cs.style) & WS_VISIBLE) w->widget()->show();
        else if (static_cast<DWORD>(cs.style) & WS_CHILD) w->widget()->hide();
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    RixWindow* w = window(m_hWnd);
    if (!w) return FALSE;
    // This can free the object through PostNcDestroy, so no member may be used after it.
    w->destroy();
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {
    // Must be the last thing done with the object. An override that does more work has to do it
    // before calling this.
    if (m_deleteWithWindow) delete this;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    RixWindow* w = window(hWnd);
    // The object must be free and the window must exist.
    if (m_hWnd || !w) return FALSE;
    CWnd* old = w->wrapper();
    // A wrapper that does not go with its window is held by other code and must not be replaced.
    if (old && !old->m_deleteWithWindow) return FALSE;
    if (old) {
        // Without this the old wrapper's destructor would destroy the window that is being taken
        // over.
        old->m_hWnd = nullptr;
        delete old;
    }
    w->setWrapper(this);
    m_hWnd = hWnd;
    // Called with m_hWnd set, so an override can already send messages to the window.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) return FALSE;
    RixWindow* p = window(parent->m_hWnd);
    // A missing parent window and a missing control both end in FALSE.
    RixWindow* item = p ? p->childById(id) : nullptr;
    return item ? SubclassWindow(item->handle()) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

// Takes over a window by the same rules as SubclassWindow, but without calling PreSubclassWindow.
BOOL CWnd::Attach(HWND hWnd) {
    RixWindow* w = window(hWnd);
    if (m_hWnd || !w) return FALSE;
    CWnd* old = w->wrapper();
    if (old && !old->m_deleteWithWindow) return FALSE;
    if (old) {
        old->m_hWnd = nullptr;
        delete old;
    }
    w->setWrapper(this);
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    // The link is removed only if it still points here. The window lives on, and the next
    // FromHandle gives it a plain wrapper.
    if (RixWindow* w = window(h))
        if (w->wrapper() == this) w->setWrapper(nullptr);
    m_hWnd = nullptr;
    return h;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    RixWindow* w = window(m_hWnd);
    // The 0 for a missing window looks the same as a real answer of 0.
    return w ? w->send(message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    RixWindow* w = window(m_hWnd);
    if (!w) return FALSE;
    // The queued call keeps the handle and not this object, since the object may be gone when it
    // runs. The handle is then looked up again, and Qt drops the call if w has been deleted.
    HWND h = m_hWnd;
    QMetaObject::invokeMethod(
        w,
        [h, message, wParam, lParam] {
            if (RixWindow* target = RixWindow::fromHandle(h)) {
                RixDispatchScope scope;
                target->send(message, wParam, lParam);
            }
        },
        Qt::QueuedConnection);
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Pops the message on every way out, exceptions included. It keeps no pointer to the window
    // object, so it still works if the handler deleted that object.
    struct Scope {
        Scope(const MSG& m) { currentMessages().push_back(m); }
        ~Scope() { currentMessages().pop_back(); }
    } scope(MSG{m_hWnd, message, wParam, lParam, 0, {}});
    switch (message) {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_SIZE:
        // The size comes packed, width low and height high: 0x00C80140 gives 320 x 200.
        OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)),
               HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(lParam));
        return 0;
    case WM_COMMAND:
        // A control's notification goes to the control's own handlers first.
        if (CWnd* control = FromHandlePermanent(reinterpret_cast<HWND>(lParam)))
            if (control->OnChildNotify(message, wParam, lParam, nullptr)) return 0;
        // Here TRUE means handled, and the message result is then 0; otherwise the window's class
        // gets the message.
        if (OnCommand(wParam, lParam)) return 0;
        return DefWindowProc(message, wParam, lParam);
    case WM_NOTIFY: {
        LRESULT result = 0;
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // The control may answer its own notification first, and its result goes back to the
        // sender. Without a header no control is asked.
        if (CWnd* control = header ? FromHandlePermanent(header->hwndFrom) : nullptr)
            if (control->OnChildNotify(message, wParam, lParam, &result)) return result;
        if (OnNotify(wParam, lParam, &result)) return result;
        return DefWindowProc(message, wParam, lParam);
    }
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_SETCURSOR:
        return OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(static_cast<DWORD_PTR>(lParam)),
                           HIWORD(static_cast<DWORD_PTR>(lParam)));
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(static_cast<DWORD_PTR>(lParam)),
                        HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case WM_CTLCOLORSTATIC: {
        CDC dc;
        // The DC is lent by the sender, so it is detached again before the local wrapper goes out
        // of scope.
        dc.Attach(reinterpret_cast<HDC>(wParam));
        HBRUSH brush = OnCtlColor(&dc, FromHandle(reinterpret_cast<HWND>(lParam)), CTLCOLOR_STATIC);
        dc.Detach();
        return reinterpret_cast<LRESULT>(brush);
    }
    default:
        return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    RixWindow* w = window(m_hWnd);
    // Goes to the built-in behaviour behind the handlers, so calling it from a handler does not
    // enter that handler again.
    return w ? w->classProc(message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
    auto& messages = currentMessages();
    if (messages.empty()) return 0;
    // Copied because handling it may push more messages, which can move the vector's contents. The
    // original parameters are replayed, so a handler's changes to its arguments have no effect
    // here.
    MSG m = messages.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

const MSG* CWnd::GetCurrentMessage() {
    // One shared object: the next call overwrites what the pointer shows. With no message in
    // progress it keeps the last one seen here.
    static MSG last;
    auto& messages = currentMessages();
    if (!messages.empty()) last = messages.back();
    // The position is read now and is in screen coordinates; it is not the position at the time of
    // sending.
    QPoint p = rixMousePosition();
    last.pt = POINT{p.x(), p.y()};
    return &last;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    // Menu and accelerator commands have no control.
    int code = lParam ? HIWORD(wParam) : CN_COMMAND;
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return FALSE;
    AFX_NOTIFY notify{result, header};
    // The high word WM_NOTIFY keeps these codes apart from command codes in the message map. The
    // cast keeps the low 16 bits, so code -2 becomes 0xFFFE.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(static_cast<WORD>(header->code), WM_NOTIFY)),
                    &notify, nullptr);
}

// FALSE passes the message on to the parent's handlers; a control overrides this to answer for
// itself.
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    return CCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
}

// The plain handlers replay the current message, so an override can call the base at the point
// where it wants the built-in action. For this one a result of -1 stops CreateEx.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
// TRUE tells the sender that the cursor has been set.
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }

void CWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu) {
    // Every item of the popup asks this window for its state.
    if (!popup || sysMenu) return;
    CCmdUI state;
    state.m_pMenu = popup;
    state.m_nIndexMax = static_cast<UINT>(popup->GetMenuItemCount());
    // The loop counts in the state's own field, so an update handler can see the position of its
    // item.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        UINT id = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        // Separators have id 0 and submenus -1; neither stands for a command.
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        state.m_nID = id;
        state.DoUpdate(this, FALSE);
    }
}

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT) {
    // The control gets the first say (reflection), then the window's class.
    if (wnd) {
        LRESULT result = 0;
        // The result must also be non-zero: a control that handles this but gives no brush still
        // gets the default one.
        if (wnd->OnChildNotify(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc->m_hDC),
                               reinterpret_cast<LPARAM>(wnd->m_hWnd), &result) && result)
            return reinterpret_cast<HBRUSH>(result);
    }
    return reinterpret_cast<HBRUSH>(Default());
}

// Null text is sent as an empty string, which clears the title or contents.
void CWnd::SetWindowText(const char* text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")); }

int CWnd::GetWindowText(char* buffer, int maxCount) const {
    if (!buffer || maxCount <= 0) return 0;
    // The buffer is ended first, so it holds an empty string even without a window. maxCount
    // includes the ending zero.
    buffer[0] = '\0';
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                                                 reinterpret_cast<LPARAM>(buffer)));
}

std::string CWnd::GetWindowText() const {
    int length = GetWindowTextLength();
    // One extra character leaves room for the ending zero. For "abc" the length is 3, the buffer
    // 4, and the resize brings it back to what was copied.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int n = GetWindowText(text.data(), length + 1);
    text.resize(static_cast<size_t>(n));
    return text;
}

int CWnd::GetWindowTextLength() const {
    // The cast is needed because SendMessage is not const, though this query changes nothing in
    // the object.
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH));
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    // A null font sends a null handle.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(const_cast<CWnd*>(this)->SendMessage(WM_GETFONT)));
}

void CWnd::GetClientRect(LPRECT rect) const {
    if (!rect) return;
    // Without a window the caller gets a zero rectangle and not its old contents.
    RixWindow* w = window(m_hWnd);
    *rect = w ? w->clientRect() : RECT{};
}

void CWnd::GetWindowRect(LPRECT rect) const {
    if (!rect) return;
    RixWindow* w = window(m_hWnd);
    *rect = w ? w->windowRect() : RECT{};
}

void CWnd::ClientToScreen(LPPOINT point) const {
    RixWindow* w = window(m_hWnd);
    if (!point || !w || !w->clientWidget()) return;
    // Client coordinates start at the client widget, which need not be the outer widget. Without
    // one the point stays unchanged.
    QPoint p = w->clientWidget()->mapToGlobal(QPoint(point->x, point->y));
    point->x = p.x();
    point->y = p.y();
}

void CWnd::ClientToScreen(LPRECT rect) const {
    if (!rect) return;
    // left, top and right, bottom lie next to each other in a RECT, so each pair can be used as a
    // point.
    ClientToScreen(reinterpret_cast<LPPOINT>(&rect->left));
    ClientToScreen(reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::ScreenToClient(LPPOINT point) const {
    RixWindow* w = window(m_hWnd);
    if (!point || !w || !w->clientWidget()) return;
    QPoint p = w->clientWidget()->mapFromGlobal(QPoint(point->x, point->y));
    point->x = p.x();
    point->y = p.y();
}

void CWnd::ScreenToClient(LPRECT rect) const {
    if (!rect) return;
    ScreenToClient(reinterpret_cast<LPPOINT>(&rect->left));
    ScreenToClient(reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    for (UINT i = 0; i < count; ++i) {
        // Goes through screen coordinates; with a null target the points stay in them.
        ClientToScreen(&points[i]);
        if (to) to->ScreenToClient(&points[i]);
    }
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
    // The rectangle is passed as its two corner points.
    if (rect) MapWindowPoints(to, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    RixWindow* w = window(m_hWnd);
    if (!w) return;
    // Only left and top carry the position; the size travels separately.
    RECT position{x, y, 0, 0};
    SIZE size{width, height};
    w->setGeometry(&position, &size);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    RixWindow* w = window(m_hWnd);
    if (!w || !w->widget()) return FALSE;
    QWidget* widget = w->widget();
    RECT position{x, y, 0, 0};
    SIZE size{cx, cy};
    // A null pointer tells setGeometry to leave that part alone.
    w->setGeometry(flags & SWP_NOMOVE ? nullptr : &position, flags & SWP_NOSIZE ? nullptr : &size);
    if (!(flags & SWP_NOZORDER)) {
        // The z-order positions come as window pointers of their handle values.
        const HWND zOrder = reinterpret_cast<HWND>(const_cast<CWnd*>(insertAfter));
        // The special values are not real objects, so they must be ruled out before
        // insertAfter->m_hWnd is read.
        if (zOrder == HWND_TOPMOST || zOrder == HWND_NOTOPMOST) {
            widget->setWindowFlag(Qt::WindowStaysOnTopHint, zOrder == HWND_TOPMOST);
        } else if (zOrder == HWND_BOTTOM) {
            widget->lower();
        } else if (RixWindow* a = window(insertAfter ? insertAfter->m_hWnd : nullptr); a && a->widget()) {
            // insertAfter names the window that ends up just above this one.
            widget->stackUnder(a->widget());
        } else {
            // A null insertAfter, which is also HWND_TOP, brings the window to the front.
            widget->raise();
        }
    }
    if (flags & SWP_SHOWWINDOW) widget->show();
    if (flags & SWP_HIDEWINDOW) widget->hide();
    if (!(flags & SWP_NOREDRAW)) widget->update();
    return TRUE;
}

BOOL CWnd::ShowWindow(int command) {
    RixWindow* w = window(m_hWnd);
    if (!w || !w->widget()) return FALSE;
    QWidget* widget = w->widget();
    // isHidden looks at the window's own state, so a child in a hidden parent can still count as
    // shown.
    BOOL wasVisible = !widget->isHidden();
    bool top = w->isTopLevel();
    switch (command) {
    case SW_HIDE: widget->hide(); break;
    // Maximizing and minimizing are for top-level windows; a child is plainly shown in the first
    // case and hidden in the second.
    case SW_SHOWMAXIMIZED: top ? widget->showMaximized() : widget->show(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: top ? widget->showMinimized() : widget->hide(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: top ? widget->showNormal() : widget->show(); break;
    default: widget->show(); break;
    }
    // Hiding, child windows and the no-activate commands leave the active window as it is.
    if (command != SW_HIDE && top && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
        command != SW_SHOWMINNOACTIVE)
        widget->activateWindow();
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    RixWindow* w = window(m_hWnd);
    // Unlike the state ShowWindow returns, this is false while a parent is hidden.
    return w && w->widget() && w->widget()->isVisible();
}

BOOL CWnd::IsIconic() const {
    RixWindow* w = window(m_hWnd);
    return w && w->widget() && w->widget()->isMinimized();
}

BOOL CWnd::IsZoomed() const {
    RixWindow* w = window(m_hWnd);
    return w && w->widget() && w->widget()->isMaximized();
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    RixWindow* w = window(m_hWnd);
    if (!w || !w->widget()) return;
    RECT mine = w->windowRect();
    QRect area;
    // Centres on the given owner, else on the parent, else on the free area of the main screen.
    CWnd* owner = alternateOwner ? alternateOwner : GetParent();
    if (RixWindow* o = owner ? window(owner->m_hWnd) : nullptr) {
        RECT r = o->windowRect();
        area = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    int width = mine.right - mine.left, height = mine.bottom - mine.top;
    // Qt counts to the last pixel: an owner from x 100 to 500 has its centre at 299, so a window
    // 200 wide starts at 199.
    QPoint topLeft(area.center().x() - width / 2, area.center().y() - height / 2);
    if (!w->isTopLevel()) {
        // A child is placed relative to its parent, while the rectangles above are in screen
        // coordinates.
        topLeft = w->widget()->parentWidget()->mapFromGlobal(topLeft);
    }
    RECT position{topLeft.x(), topLeft.y(), 0, 0};
    w->setGeometry(&position, nullptr);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const {
    RixWindow* w = window(m_hWnd);
    if (!placement || !w || !w->widget()) return FALSE;
    QWidget* widget = w->widget();
    *placement = WINDOWPLACEMENT{};
    // Minimized and maximized are tested first, so these states are reported even for a hidden
    // window.
    placement->showCmd = widget->isMinimized()   ? SW_SHOWMINIMIZED
                         : widget->isMaximized() ? SW_SHOWMAXIMIZED
                         : widget->isHidden()    ? SW_HIDE
                                                 : SW_SHOWNORMAL;
    RECT r = w->windowRect();
    // A minimized or maximized window reports the rectangle it will return to, if Qt knows one.
    if (w->isTopLevel() && (widget->isMinimized() || widget->isMaximized()) && widget->normalGeometry().isValid()) {
        QRect n = widget->normalGeometry();
        // normalGeometry leaves out the frame, so its width and height are added: 400 inside with
        // 8 of frame gives 408.
        int dw = widget->frameGeometry().width() - widget->width();
        int dh = widget->frameGeometry().height() - widget->height();
        r = RECT{n.left(), n.top(), n.left() + n.width() + dw, n.top() + n.height() + dh};
    }
    if (!w->isTopLevel()) {
        // A child's rectangle is relative to its parent, which is what MoveWindow expects back.
        QPoint p = widget->pos();
        r = RECT{p.x(), p.y(), p.x() + widget->width(), p.y() + widget->height()};
    }
    placement->rcNormalPosition = r;
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement) {
    RixWindow* w = window(m_hWnd);
    if (!placement || !w || !w->widget()) return FALSE;
    const RECT& r = placement->rcNormalPosition;
    // The rectangle is the outer frame, known once the window is shown.
    if (w->widget()->isMaximized() || w->widget()->isMinimized()) w->widget()->showNormal();
    if (placement->showCmd != SW_HIDE && w->widget()->isHidden()) ShowWindow(SW_SHOWNORMAL);
    // Moved while in the normal state, before it is maximized or minimized below, so this becomes
    // the rectangle to return to.
    MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    switch (placement->showCmd) {
    case SW_SHOWMAXIMIZED:
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: ShowWindow(static_cast<int>(placement->showCmd)); break;
    default: break;
    }
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    RixWindow* w = window(m_hWnd);
    if (!w || !w->widget()) return FALSE;
    // This attribute is set when the widget itself was disabled, not when just its parent was. The
    // old state is read before the change and returned.
    BOOL wasDisabled = w->widget()->testAttribute(Qt::WA_ForceDisabled);
    w->widget()->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    RixWindow* w = window(m_hWnd);
    return w && w->widget() && !w->widget()->testAttribute(Qt::WA_ForceDisabled);
}

CWnd* CWnd::SetFocus() {
    // Read first, because the call below changes the answer.
    CWnd* previous = GetFocus();
    if (RixWindow* w = window(m_hWnd); w && w->widget()) w->widget()->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus() {
    // The focus may be on an inner Qt widget of a control, so the search climbs to the nearest
    // widget that has a RixWindow.
    for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
        if (RixWindow* w = RixWindow::fromWidget(f)) return FromHandle(w->handle());
    return nullptr;
}

void CWnd::Invalidate(BOOL) {
    // Schedules a repaint; UpdateWindow is the call that paints at once.
    if (RixWindow* w = window(m_hWnd); w && w->widget()) w->widget()->update();
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    RixWindow* w = window(m_hWnd);
    if (!w || !w->clientWidget()) return;
    if (!rect) {
        Invalidate(erase);
        return;
    }
    // The rectangle is in client coordinates, so it goes to the client widget; a null one repaints
    // the whole window.
    w->clientWidget()->update(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
}

void CWnd::UpdateWindow() {
    // A hidden window is skipped, as there is nothing to paint yet.
    if (RixWindow* w = window(m_hWnd); w && w->widget() && w->widget()->isVisible()) w->widget()->repaint();
}

void CWnd::SetRedraw(BOOL redraw) {
    // While this is off, update requests paint nothing; a caller must turn it on again.
    if (RixWindow* w = window(m_hWnd); w && w->widget()) w->widget()->setUpdatesEnabled(redraw != FALSE);
}

DWORD CWnd::GetStyle() const {
    RixWindow* w = window(m_hWnd);
    return w ? w->style() : 0;
}

DWORD CWnd::GetExStyle() const {
    RixWindow* w = window(m_hWnd);
    return w ? w->exStyle() : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    RixWindow* w = window(m_hWnd);
    if (!w) return FALSE;
    DWORD before = w->style();
    w->modifyStyle(remove, add);
    // The zeros for position and size are ignored because of the added flags; just the caller's
    // flags take effect.
    if (flags) SetWindowPos(nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    // Tells whether the style really changed, so adding a bit that was already set gives FALSE.
    return before != w->style();
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    RixWindow* w = window(m_hWnd);
    if (!w) return FALSE;
    DWORD before = w->exStyle();
    // Bits are removed before others are added, so a bit named in both ends up set: 0x5 without
    // 0x1 and with 0x2 gives 0x6.
    w->setExStyle((before & ~remove) | add);
    return before != w->exStyle();
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
    RixWindow* w = window(m_hWnd);
    return w ? w->setTimer(id, elapse) : 0;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    RixWindow* w = window(m_hWnd);
    return w && w->killTimer(id);
}


int CWnd::GetDlgCtrlID() const {
    RixWindow* w = window(m_hWnd);
    return w ? static_cast<int>(w->id()) : 0;
}

int CWnd::SetDlgCtrlID(int id) {
    RixWindow* w = window(m_hWnd);
    if (!w) return 0;
    int old = static_cast<int>(w->id());
    w->setId(static_cast<UINT>(id));
    return old;
}

CWnd* CWnd::GetDlgItem(int id) const {
    RixWindow* w = window(m_hWnd);
    RixWindow* item = w ? w->childById(static_cast<UINT>(id)) : nullptr;
    // A control nobody wraps gets a wrapper here, so null means there is no such control.
    return item ? FromHandle(item->handle()) : nullptr;
}

CWnd* CWnd::GetParent() const {
    RixWindow* w = window(m_hWnd);
    RixWindow* p = w ? w->parentWindow() : nullptr;
    return p ? FromHandle(p->handle()) : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
    // Starts at the window itself, so a top-level window is its own answer.
    RixWindow* w = window(m_hWnd);
    while (w && !w->isTopLevel()) w = w->parentWindow();
    return w ? FromHandle(w->handle()) : nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const {
    // Starts at the parent, so a frame does not find itself.
    for (CWnd* p = GetParent(); p; p = p->GetParent())
        if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, p)) return frame;
    return nullptr;
}

CWnd* CWnd::GetOwner() const {
    RixWindow* w = window(m_hWnd);
    // An owner set with SetOwner wins over the parent.
    if (w && w->owner()) return FromHandle(w->owner());
    return GetParent();
}

void CWnd::SetOwner(CWnd* owner) {
    if (RixWindow* w = window(m_hWnd)) w->setOwner(owner ? owner->m_hWnd : nullptr);
}

CWnd* CWnd::SetParent(CWnd* newParent) {
    RixWindow* w = window(m_hWnd);
    RixWindow* p = newParent ? window(newParent->m_hWnd) : nullptr;
    // A null newParent makes the window top-level, but a parent object without a window is refused
    // before anything changes.
    if (!w || !w->widget() || (newParent && !p)) return nullptr;
    CWnd* old = GetParent();
    // Qt hides a widget when its parent changes, so the state is noted here and restored
    // afterwards. The window flags are passed on because they would be reset otherwise.
    bool visible = !w->widget()->isHidden();
    w->widget()->setParent(p ? p->clientWidget() : nullptr, w->widget()->windowFlags());
    if (visible) w->widget()->show();
    return old;
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
    if (!wnd) return FALSE;
    // Finds indirect children too; a window is not a child of itself.
    for (CWnd* p = wnd->GetParent(); p; p = p->GetParent())
        if (p == this) return TRUE;
    return FALSE;
}

CWnd* CWnd::GetDescendantWindow(int id) const {
    RixWindow* w = window(m_hWnd);
    if (!w) return nullptr;
    // Goes deep first: a match anywhere below the first child is found before the second child is
    // looked at.
    for (RixWindow* child : w->childWindows()) {
        if (child->id() == static_cast<UINT>(id)) return FromHandle(child->handle());
        if (CWnd* found = FromHandle(child->handle())->GetDescendantWindow(id)) return found;
    }
    return nullptr;
}

int CWnd::GetChildCount() const {
    RixWindow* w = window(m_hWnd);
    return w ? static_cast<int>(w->childWindows().size()) : 0;
}

CWnd* CWnd::GetChildAt(int index) const {
    RixWindow* w = window(m_hWnd);
    if (!w || index < 0) return nullptr;
    // One list serves both the range check and the access.
    auto children = w->childWindows();
    return index < static_cast<int>(children.size()) ? FromHandle(children[static_cast<size_t>(index)]->handle())
                                                     : nullptr;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* item = GetDlgItem(id);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SetDlgItemText(int id, const char* text) {
    if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, char* buffer, int maxCount) const {
    CWnd* item = GetDlgItem(id);
    if (!item) {
        // Without the control the caller still gets a valid empty string.
        if (buffer && maxCount > 0) buffer[0] = '\0';
        return 0;
    }
    return item->GetWindowText(buffer, maxCount);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    // Set at once so that each early return reports failure; a returned 0 alone could also be a
    // real value.
    if (translated) *translated = FALSE;
    CWnd* item = GetDlgItem(id);
    if (!item) return 0;
    std::string text = item->GetWindowText();
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    // The parsing functions set errno on overflow but do not clear it, so an old value could look
    // like an error.
    errno = 0;
    long long value = isSigned ? std::strtoll(p, &end, 10) : static_cast<long long>(std::strtoull(p, &end, 10));
    if (end == p || errno == ERANGE) return 0;
    while (*end == ' ' || *end == '\t') ++end;
    // Spaces may follow the number but nothing else: "12 " is 12, while "12px" fails.
    if (*end) return 0;
    // Parsed with 64 bits and then checked against 32: 3000000000 passes as unsigned but is too
    // big for a signed value.
    if (isSigned ? (value < INT32_MIN || value > INT32_MAX) : (value < 0 || value > UINT32_MAX)) return 0;
    // strtoull accepts a minus sign and wraps round, so "-18446744073709551615" would come out as
    // 1 without this test.
    if (!isSigned && *p == '-') return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(value);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    // The longest text, "-2147483648", needs 12 characters with its ending zero.
    char text[16];
    // The same bits print differently: 4294967295 shows as -1 when signed.
    std::snprintf(text, sizeof text, isSigned ? "%d" : "%u", isSigned ? static_cast<int>(value) : value);
    SetDlgItemText(id, text);
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check); }

UINT CWnd::IsDlgButtonChecked(int id) const {
    return static_cast<UINT>(const_cast<CWnd*>(this)->SendDlgItemMessage(id, BM_GETCHECK));
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    // Both ends belong to the group and missing ids are skipped. A checkId outside the range
    // clears the whole group.
    for (int id = firstId; id <= lastId; ++id)
        if (GetDlgItem(id)) SendDlgItemMessage(id, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (GetDlgItem(id) && IsDlgButtonChecked(id) == BST_CHECKED) return id;
    // 0 stands for no button checked.
    return 0;
}

void CWnd::MapDialogRect(LPRECT rect) const {
    if (!rect) return;
    HDC dc = CreateCompatibleDC(nullptr);
    RixWindow* w = window(m_hWnd);
    // The window's font must be selected before measuring, since the units depend on its letters.
    if (w && w->font()) SelectObject(dc, w->font());
    SIZE size;
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32A(dc, kAlphabet, 52, &size);
    DeleteDC(dc);
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it. A width of 312 gives 12, then 13 / 2 = 6.
    int baseX = (size.cx / 26 + 1) / 2;
    int baseY = size.cy;
    // Four horizontal units make one average letter and eight vertical units one line. With a base
    // of 6 x 13, 50 across becomes 75 pixels and 14 down becomes 23.
    rect->left = MulDiv(rect->left, baseX, 4);
    rect->right = MulDiv(rect->right, baseX, 4);
    rect->top = MulDiv(rect->top, baseY, 8);
    rect->bottom = MulDiv(rect->bottom, baseY, 8);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    // A failed check throws Failure to leave the exchange at once; other exceptions pass through
    // to the caller.
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchange::Failure&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

CMenu* CWnd::GetMenu() const {
    // Just frame windows carry a menu. The cast also gives null for a null window, so no separate
    // test is needed.
    auto* frame = dynamic_cast<RixFrameWindow*>(window(m_hWnd));
    return frame ? CMenu::FromHandle(frame->menu()) : nullptr;
}

BOOL CWnd::SetMenu(CMenu* menu) {
    auto* frame = dynamic_cast<RixFrameWindow*>(window(m_hWnd));
    if (!frame) return FALSE;
    frame->setMenu(menu ? menu->m_hMenu : nullptr);
    return TRUE;
}

void CWnd::DrawMenuBar() {
    if (auto* frame = dynamic_cast<RixFrameWindow*>(window(m_hWnd))) frame->rebuildMenuBar();
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    return AfxRunMessageBox(this, text, caption, type);
}

int CWnd::RunModalLoop(DWORD) {
    RixWindow* w = window(m_hWnd);
    // -1 means that there was no window to run the loop for.
    return w ? w->runModalLoop() : -1;
}

BOOL CWnd::ContinueModal() {
    RixWindow* w = window(m_hWnd);
    return w && w->continueModal();
}

void CWnd::EndModalLoop(int result) {
    if (RixWindow* w = window(m_hWnd)) w->endModalLoop(result);
}

// The caller owns the new DC and must hand it back through ReleaseDC, which deletes it.
CDC* CWnd::GetDC() { return new CClientDC(this); }

int CWnd::ReleaseDC(CDC* dc) {
    delete dc;
    return 1;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    RixWindow* w = RixWindow::fromHandle(hWnd);
    return w ? w->send(message, wParam, lParam) : 0;
}

BOOL IsWindow(HWND hWnd) { return RixWindow::fromHandle(hWnd) != nullptr; }

BOOL GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    QPoint p = rixMousePosition();
    point->x = p.x();
    point->y = p.y();
    return TRUE;
}

const char* AfxRegisterWndClass(UINT, HCURSOR, HBRUSH, HICON icon) {
    // Without an icon the plain class name is enough, and nothing is recorded.
    if (!icon) return "RixWnd";
    // The name is built from the icon's handle value, so the same icon gives the same name and the
    // existing entry is reused. CreateEx later finds the icon by this name.
    const std::string name = "RixWnd:" + std::to_string(reinterpret_cast<std::uintptr_t>(icon));
    // Map keys stay where they are: the name outlives the call.
    return iconClasses().try_emplace(name, icon).first->first.c_str();
}

HICON LoadIconA(HINSTANCE instance, const char* name) {
    // Icons are looked up by number, so a name given as text finds nothing.
    if (!IS_INTRESOURCE(name)) return nullptr;
    const RixIconResource* resource = rixFindIcon(instance, static_cast<UINT>(reinterpret_cast<UINT_PTR>(name)));
    if (!resource) return nullptr;
    // Each resource is converted once, and later calls return the same handle. The map keeps the
    // icons until the program ends, so callers must not free them.
    static std::map<const RixIconResource*, std::unique_ptr<HICON__>> loaded;
    std::unique_ptr<HICON__>& icon = loaded[resource];
    if (!icon) {
        QImage image(resource->width, resource->height, QImage::Format_ARGB32);
        // Pixels are stored row by row: (3, 2) in an image 16 wide is element 2 * 16 + 3 = 35.
        for (int y = 0; y < resource->height; ++y)
            for (int x = 0; x < resource->width; ++x)
                image.setPixel(x, y, resource->pixels[y * resource->width + x]);
        icon = std::make_unique<HICON__>();
        icon->icon = QIcon(QPixmap::fromImage(image));
    }
    return icon.get();
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    RixWindow* w = window(m_hWnd);
    if (!w || !w->widget()) return nullptr;
    // Read before the property is overwritten, so the caller gets the old icon back.
    HICON previous = GetIcon(bigIcon);
    // Stored as void*, the same type GetIcon asks for. The icon is not copied, so its handle must
    // stay valid while it is set.
    w->widget()->setProperty(iconProperty(bigIcon != FALSE), QVariant::fromValue(static_cast<void*>(icon)));
    // The big icon of a top-level window becomes Qt's window icon, and a null one clears it; a
    // small icon is just remembered.
    if (bigIcon && w->isTopLevel()) w->widget()->setWindowIcon(icon ? icon->icon : QIcon());
    return previous;
}

HICON CWnd::GetIcon(BOOL bigIcon) const {
    RixWindow* w = window(m_hWnd);
    if (!w || !w->widget()) return nullptr;
    // A property that was not set gives a null pointer, meaning no icon.
    return static_cast<HICON>(w->widget()->property(iconProperty(bigIcon != FALSE)).value<void*>());
}
