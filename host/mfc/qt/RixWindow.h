#pragma once
// A window of the window layer: the Qt widget, the window's styles, id, font
// and text, and the behaviour of its window class (list box, edit, ...).
// A window handle (HWND) is a pointer to one; CWnd objects wrap windows and
// see every message first. Internal to the window layer.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "host/win32/Win32Types.h"

class CWnd;
class QEvent;

class RixWindow : public QObject {
public:
    explicit RixWindow(const char* className);
    ~RixWindow() override;

    // The live window of a handle, or null (also for a destroyed window).
    static RixWindow* fromHandle(HWND handle);
    static RixWindow* fromWidget(const QWidget* widget);
    HWND handle() { return reinterpret_cast<HWND>(this); }

    // Creates the widget (the class decides its kind) for `cs`: a child of
    // `parent`'s client area for WS_CHILD, else a top-level window owned by
    // `parent`. Geometry, text, styles and visibility follow `cs`.
    bool create(CWnd* wrapper, const CREATESTRUCT& cs);
    // Tears the window down: WM_DESTROY, the child windows, the widget, then
    // the wrapper's PostNcDestroy. The object deletes itself.
    void destroy();

    QWidget* widget() const { return m_widget; }
    // The widget that holds child windows and defines client coordinates.
    virtual QWidget* clientWidget() const { return m_widget; }
    CWnd* wrapper() const { return m_wrapper; }
    void setWrapper(CWnd* wrapper) { m_wrapper = wrapper; }
    RixWindow* parentWindow() const;
    std::vector<RixWindow*> childWindows() const;
    RixWindow* childById(UINT id) const;
    bool isTopLevel() const { return (m_style & 0x40000000u) == 0; }  // not WS_CHILD

    const std::string& className() const { return m_className; }
    DWORD style() const;
    DWORD exStyle() const { return m_exStyle; }
    void modifyStyle(DWORD remove, DWORD add);
    void setExStyle(DWORD exStyle) { m_exStyle = exStyle; }
    UINT id() const { return m_id; }
    void setId(UINT id) { m_id = id; }
    HWND owner() const { return m_owner; }
    void setOwner(HWND owner) { m_owner = owner; }

    // Sends a message to the window: its wrapper's WindowProc, else the class.
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam);
    // The class's own handling of a message (what DefWindowProc does).
    virtual LRESULT classProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Control notifications to the parent window.
    void notifyCommand(UINT code);
    LRESULT notify(NMHDR& header);

    // Geometry, in the parent's client coordinates for a child and screen
    // coordinates (outer frame) for a top-level window.
    RECT windowRect() const;   // screen coordinates
    RECT clientRect() const;   // (0, 0, width, height) of the client area
    void setGeometry(const RECT* position, const SIZE* size);
    // Sends WM_SIZE when the client size differs from the one last reported.
    void reportSize();

    // Timers of the window (WM_TIMER with the caller's id).
    UINT_PTR setTimer(UINT_PTR id, UINT elapse);
    bool killTimer(UINT_PTR id);

    // Modal loop of a top-level window (dialogs, property sheets).
    void beginModal();
    int runModalLoop();
    void endModalLoop(int result);
    bool continueModal() const { return m_continueModal; }
    int modalResult() const { return m_modalResult; }

    // A one-line description of the control and the application of an
    // answer typed for it, as the console and test drivers use them.
    virtual std::string describe() const;
    virtual bool userInput(const std::string& answer);

    // Text as the class keeps it.
    virtual std::string text() const { return m_text; }
    virtual void setText(const std::string& text);
    HFONT font() const { return m_font; }
    virtual void setFont(HFONT font, bool redraw);

    // How many Qt dispatches into the window layer are running; a window
    // destroyed meanwhile has its widget deleted later.
    static int dispatchDepth();

protected:
    // Makes the class's widget; the default is a plain container.
    virtual QWidget* createWidget(QWidget* parent, const CREATESTRUCT& cs);
    // The size the widget takes for a requested window size (a combo box
    // keeps the height of its closed field).
    virtual QSize fitSize(const QSize& requested) const { return requested; }
    // Applies the styles to the widget after creation and ModifyStyle.
    virtual void applyStyle();
    // Widgets whose Qt events the window translates (the widget and, for
    // scrolled controls, the viewport).
    virtual std::vector<QWidget*> eventWidgets() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // Translates a Qt event into messages; true when Qt must not handle it.
    virtual bool translateEvent(QWidget* target, QEvent* event);
    bool translateMouse(QWidget* target, QEvent* event);
    // The current message, when it came from a Qt event, goes on to Qt.
    static void passToQt(UINT message);
    std::string m_text;

private:
    friend class CWnd;
    friend HCURSOR SetCursor(HCURSOR);
    void markCreated() { m_created = true; }
    void onWidgetDestroyed();
    void finishDestroy(bool deleteWidget);

    QWidget* m_widget = nullptr;
    std::vector<QWidget*> m_eventWidgets;
    CWnd* m_wrapper = nullptr;
    std::string m_className;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    UINT m_id = 0;
    HFONT m_font = nullptr;
    HWND m_owner = nullptr;
    SIZE m_reportedSize{-1, -1};
    std::map<int, UINT_PTR> m_timers;  // Qt timer id -> caller's id
    bool m_destroyStarted = false;
    bool m_destroying = false;
    bool m_created = false;
    bool m_cursorSet = false;
    bool m_continueModal = false;
    int m_modalResult = -1;
    void* m_modalLoop = nullptr;
};

// Counts a dispatch from Qt into the window layer for its lifetime.
class RixDispatchScope {
public:
    RixDispatchScope();
    ~RixDispatchScope();
    RixDispatchScope(const RixDispatchScope&) = delete;
    RixDispatchScope& operator=(const RixDispatchScope&) = delete;
};

// Makes the window object for a window class name (case ignored). Unknown
// names give a plain window.
RixWindow* rixMakeWindow(const char* className);

// The mouse position in screen coordinates: that of the last mouse event
// the window layer handled (the cursor's when there was none).
QPoint rixMousePosition();

// UTF-8 <-> Qt text.
QString rixQString(const std::string& text);
std::string rixString(const QString& text);
// Window text with Win32 line breaks for a Qt text widget and back.
QString rixFromCrLf(const std::string& text);
std::string rixToCrLf(const QString& text);
// A label text without its mnemonic marks ("&&" stays as one "&").
QString rixStripMnemonics(const std::string& text);
