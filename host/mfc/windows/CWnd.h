#pragma once
// A window object. It wraps one window (m_hWnd) of the window layer, which is
// a Qt widget with the styles, id, text and font of a Win32 window and the
// behaviour of its window class. Every message sent to the window passes the
// object's WindowProc first; the handlers carry their Win32 names, and each
// one's base behaviour is what the window would do without the object
// (Default()). Control notifications reach the parent's OnCommand/OnNotify
// after the control's own reflected handlers have declined them.
#include <string>

#include "host/mfc/core/CCmdTarget.h"
#include "host/mfc/gdi/CRect.h"
#include "host/win32/ControlMessages.h"
#include "host/win32/WindowMessages.h"
#include "host/win32/WindowPlacement.h"
#include "host/win32/WindowStyles.h"

class CCreateContext;
class CDataExchange;
class CDC;
class CFont;
class CFrameWnd;
class CMenu;
class RixWindow;

// The extra data OnCmdMsg gets for a WM_NOTIFY notification.
struct AFX_NOTIFY {
    LRESULT* pResult = nullptr;
    NMHDR* pNMHDR = nullptr;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    // The object wrapping a window; null when the window has none or is gone.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Creation. The class name picks the window class ("BUTTON", "EDIT",
    // "STATIC", "LISTBOX", "COMBOBOX", "SysTreeView32"); other names give a
    // plain window. For a child the rectangle is in the parent's client
    // coordinates; `id` is the child id.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, CCreateContext* context = nullptr);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, LPVOID param = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called when this object starts wrapping an existing window.
    virtual void PreSubclassWindow();
    // Called after the window is gone; m_hWnd is null by then.
    virtual void PostNcDestroy();
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    BOOL Attach(HWND hWnd);
    HWND Detach();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own handling of the message being processed.
    LRESULT Default();
    static const MSG* GetCurrentMessage();
    // Mouse and key messages pass here (this window, then its parents)
    // before they are dispatched; TRUE swallows the message.
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A notification of this control, before its parent handles it; TRUE
    // when the control handled it itself.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // Message handlers.
    virtual int OnCreate(LPCREATESTRUCT cs);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnContextMenu(CWnd* wnd, CPoint screenPos);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    // Text and font.
    void SetWindowText(const char* text);
    int GetWindowText(char* buffer, int maxCount) const;
    std::string GetWindowText() const;
    template <class STRING>
    void GetWindowText(STRING& text) const { text = GetWindowText().c_str(); }
    int GetWindowTextLength() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // Geometry.
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);

    // State.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    void SetRedraw(BOOL redraw = TRUE);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* callback = nullptr);
    BOOL KillTimer(UINT_PTR id);
    // The window's icon (a top-level window shows it); the previous one.
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

    // Relatives.
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    CFrameWnd* GetParentFrame() const;
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* SetParent(CWnd* newParent);
    BOOL IsChild(const CWnd* wnd) const;
    // The first descendant with `id` (any depth); null when none.
    CWnd* GetDescendantWindow(int id) const;
    // Child windows in creation order.
    int GetChildCount() const;
    CWnd* GetChildAt(int index) const;

    // Dialog items.
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SetDlgItemText(int id, const char* text);
    int GetDlgItemText(int id, char* buffer, int maxCount) const;
    template <class STRING>
    int GetDlgItemText(int id, STRING& text) const {
        CWnd* item = GetDlgItem(id);
        text = item ? item->GetWindowText().c_str() : "";
        return item ? item->GetWindowTextLength() : 0;
    }
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;
    // Dialog units to pixels with this window's dialog font.
    void MapDialogRect(LPRECT rect) const;

    // Data exchange between member variables and controls.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx);

    // Menus and message boxes.
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    void DrawMenuBar();
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = 0);

    // Modal loop (dialogs and property sheets run in it).
    virtual int RunModalLoop(DWORD flags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int result);

    // Device contexts of the window (see CDC).
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

protected:
    // The window class object for a creation; frames and dialogs choose theirs.
    virtual RixWindow* CreateWindowObject(const char* className);
    // Set for wrappers the window layer made itself (dialog items): they are
    // deleted with their window.
    bool m_deleteWithWindow = false;
    friend class RixDialogWindow;
    friend class CPropertySheet;
    friend class RixWindow;
};

// Win32 functions on window handles.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL IsWindow(HWND hWnd);
BOOL GetCursorPos(LPPOINT point);
// Registers a window class with the given styles and returns its name; the
// class behaves as a plain window, and a window made of it takes its icon.
const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                HICON icon = nullptr);
HCURSOR LoadCursorA(HINSTANCE instance, const char* name);
inline HCURSOR LoadCursor(HINSTANCE instance, const char* name) { return LoadCursorA(instance, name); }
// Icon MAKEINTRESOURCE(id) of a module's resources; null when it has none.
// The icon lives as long as the process.
HICON LoadIconA(HINSTANCE instance, const char* name);
inline HICON LoadIcon(HINSTANCE instance, const char* name) { return LoadIconA(instance, name); }
// Sets the cursor shown over the window whose WM_SETCURSOR is being handled.
HCURSOR SetCursor(HCURSOR cursor);
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_HAND MAKEINTRESOURCE(32649)
constexpr UINT HTCLIENT = 1;

// The pane id a frame gives its client (the splitter or the single view).
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;
