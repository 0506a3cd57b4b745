/*
 * Builds a dialog window and its controls from a template, and gives it the keyboard and close
 * behaviour of a Win32 dialog. build() makes the template font first, since dialog units depend on
 * it, then the window, then the controls in template order. Escape and WM_CLOSE become a
 * WM_COMMAND with IDCANCEL, and Return presses the default button. The controls share the window's
 * font, so a built window keeps it until its destructor.
 */
#include "host/mfc/qt/RixDialogWindow.h"

#include <QKeyEvent>
#include <cstring>

#include "host/mfc/controls/CButton.h"
#include "host/mfc/controls/CComboBox.h"
#include "host/mfc/controls/CEdit.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/controls/CStatic.h"
#include "host/mfc/controls/CTreeCtrl.h"
#include "host/mfc/qt/RixButtonWindow.h"
#include "host/win32/DeviceContext.h"
#include "host/win32/MessageBoxFlags.h"
#include "host/win32/WindowStyles.h"

RixDialogWindow::RixDialogWindow() : RixWindow("#32770") {}

RixDialogWindow::~RixDialogWindow() {
    if (m_ownFont) DeleteObject(m_ownFont);
}

namespace {

CWnd* wrapperFor(const char* className) {
    // Class names are compared without regard to letter case; a null or unknown name gets a plain
    // CWnd.
    auto is = [className](const char* name) { return className && qstricmp(className, name) == 0; };
    if (is("BUTTON")) return new CButton;
    if (is("EDIT")) return new CEdit;
    if (is("STATIC")) return new CStatic;
    if (is("LISTBOX")) return new CListBox;
    if (is("COMBOBOX")) return new CComboBox;
    if (is("SysTreeView32")) return new CTreeCtrl;
    return new CWnd;
}

HFONT templateFont(const RixDialogResource& dialog) {
    if (!dialog.fontName || dialog.fontSize <= 0) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    DeleteDC(dc);
    LOGFONTA lf;
    // A negative height asks for the character height, not the cell height: 8 points at 96 dpi is
    // 8 * 96 / 72, rounded to 11, so -11.
    lf.lfHeight = -MulDiv(dialog.fontSize, dpi, 72);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, dialog.fontName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

// Dialog units to pixels with the base units of `font`.
RECT toPixels(HFONT font, int x, int y, int cx, int cy) {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size;
    GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &size);
    DeleteDC(dc);
    // Rounded average width of the 52 letters: a total of 312 gives 312 / 26 = 12, then (12 + 1) /
    // 2 = 6. A horizontal unit is a quarter of that, so 50 units are 50 * 6 / 4 = 75 pixels; a
    // vertical unit is an eighth of the height.
    int baseX = (size.cx / 26 + 1) / 2, baseY = size.cy;
    RECT r;
    r.left = MulDiv(x, baseX, 4);
    r.top = MulDiv(y, baseY, 8);
    r.right = r.left + MulDiv(cx, baseX, 4);
    r.bottom = r.top + MulDiv(cy, baseY, 8);
    return r;
}

}  // namespace

bool RixDialogWindow::build(CWnd& wrapper, const RixDialogResource& dialog, CWnd* parent, bool child,
                            const RECT* rect) {
    HFONT font = templateFont(dialog);
    // Without a template font the stock font measures the units, but font stays null, so the stock
    // object is not taken over and deleted.
    HFONT used = font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    RECT r = toPixels(used, dialog.x, dialog.y, dialog.cx, dialog.cy);
    // The window starts hidden and enabled whatever the template says, so it can be shown once its
    // controls exist.
    DWORD style = dialog.style & ~(WS_VISIBLE | WS_DISABLED);
    if (child) {
        style = (style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU)) | WS_CHILD;
        if (rect) r = *rect;
    } else {
        style = (style & ~WS_CHILD) | WS_POPUP;
        // A top-level dialog keeps only its size. Width and height are taken before left and top
        // are zeroed: 30 to 230 becomes 0 to 200.
        r.right -= r.left;
        r.bottom -= r.top;
        r.left = r.top = 0;
    }
    if (!wrapper.CreateEx(0, "#32770", dialog.caption ? dialog.caption : "", style, r.left, r.top, r.right - r.left,
                          r.bottom - r.top, parent ? parent->m_hWnd : nullptr, nullptr)) {
        if (font) DeleteObject(font);
        return false;
    }
    auto* window = dynamic_cast<RixDialogWindow*>(RixWindow::fromHandle(wrapper.m_hWnd));
    // From here the window owns the font; when creation fails, build() deletes it itself.
    if (window) window->m_ownFont = font;
    wrapper.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (unsigned i = 0; i < dialog.count && dialog.controls; ++i) {
        const RixDialogControlResource& c = dialog.controls[i];
        RECT cr = toPixels(used, c.x, c.y, c.cx, c.cy);
        CWnd* control = wrapperFor(c.className);
        control->m_deleteWithWindow = true;
        if (!control->CreateEx(c.exStyle, c.className, c.text ? c.text : "", c.style | WS_CHILD, cr.left, cr.top,
                               cr.right - cr.left, cr.bottom - cr.top, wrapper.m_hWnd,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(c.id)))) {
            // No window exists to take the wrapper along, so it is deleted here. The other
            // controls are still built, and build() returns true.
            delete control;
            continue;
        }
        control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // Template controls are shown with their dialog unless hidden.
        if (!(c.style & WS_VISIBLE)) control->ShowWindow(SW_HIDE);
    }
    return true;
}

UINT RixDialogWindow::defaultId() const {
    // An id already set wins, then the first child of type BS_DEFPUSHBUTTON, then IDOK, even if no
    // such button exists.
    if (m_defaultId) return m_defaultId;
    for (RixWindow* w : childWindows()) {
        auto* button = dynamic_cast<RixButtonWindow*>(w);
        if (button && button->buttonType() == BS_DEFPUSHBUTTON) return w->id();
    }
    return IDOK;
}

LRESULT RixDialogWindow::classProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Closing a dialog is its Cancel.
        RixWindow* cancel = childById(IDCANCEL);
        // A disabled Cancel button blocks closing. A dialog without one still gets IDCANCEL, with
        // a null control handle.
        if (cancel && cancel->widget() && !cancel->widget()->isEnabled()) return 0;
        send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel ? cancel->handle() : nullptr));
        return 0;
    }
    return RixWindow::classProc(message, wParam, lParam);
}

bool RixDialogWindow::translateEvent(QWidget* target, QEvent* event) {
    if (event->type() == QEvent::KeyPress && target == widget() && isTopLevel()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (RixWindow::translateEvent(target, event)) return true;
        if (key->key() == Qt::Key_Escape) {
            RixWindow* cancel = childById(IDCANCEL);
            if (cancel && cancel->widget() && !cancel->widget()->isEnabled()) return true;
            send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(cancel ? cancel->handle() : nullptr));
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            UINT id = defaultId();
            RixWindow* button = childById(id);
            // A disabled default button swallows Return. An enabled one gets BM_CLICK, so it takes
            // the same path as a mouse click; with no such child the id is sent as a command.
            if (button && button->widget() && !button->widget()->isEnabled()) return true;
            if (button)
                button->send(BM_CLICK, 0, 0);
            else
                send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
            return true;
        }
    }
    return RixWindow::translateEvent(target, event);
}
