/*
 * Turns a static text control into a link with hover and visited colours, an underline, a tooltip
 * and a hand cursor. PreSubclassWindow does the set-up once a window is attached: it settles text
 * and target, creates both fonts and fits the window to its text. The first mouse move starts the
 * hover state, and a timer ends it by polling the cursor position. A click hands the target to the
 * shell and either marks the link visited or reports the error.
 */
#include "ui/controls/RixHyperlink.h"

#include <cstdio>

#include "host/mfc/gdi/CClientDC.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "host/win32/GdiObjects.h"
#include "host/win32/ShellExecute.h"
#include "host/win32/WindowPlacement.h"

IMPLEMENT_DYNAMIC(RixHyperlink, CStatic)

namespace {
// AddTool and UpdateTipText must use the same id to reach the same tip.
constexpr UINT kToolId = 1;
// Milliseconds between two checks whether the cursor has left the link.
constexpr UINT kHoverPeriod = 100;

struct OpenError {
    int code;
    const char* text;
};
const OpenError kOpenErrors[] = {
    {0, "The operating system is out\nof memory or resources."},
    {SE_ERR_FNF, "The specified file was not found."},
    {SE_ERR_PNF, "The specified path was not found."},
    {SE_ERR_ACCESSDENIED, "The operating system denied\naccess to the specified file."},
    {SE_ERR_OOM, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {SE_ERR_SHARE, "A sharing violation occurred. "},
    {SE_ERR_ASSOCINCOMPLETE, "The filename association is\nincomplete or invalid."},
    {SE_ERR_DDETIMEOUT, "The DDE transaction could not\nbe completed because the request timed out."},
    {SE_ERR_DDEFAIL, "The DDE transaction failed."},
    {SE_ERR_DDEBUSY,
     "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {SE_ERR_NOASSOC, "There is no application associated\nwith the given filename extension."},
    {SE_ERR_DLLNOTFOUND, "The specified dynamic-link library was not found."},
};
}  // namespace

RixHyperlink::RixHyperlink() = default;

RixHyperlink::~RixHyperlink() = default;

// Before the window exists only the target is stored, and PreSubclassWindow picks it up from
// there.
void RixHyperlink::setTarget(const char* address) {
    m_target = address ? address : "";
    if (!m_hWnd) return;
    fitToText();
    m_tip.UpdateTipText(m_target.c_str(), this, kToolId);
}

void RixHyperlink::markVisited(bool visited) {
    m_wasVisited = visited;
    if (m_hWnd) Invalidate();
}

// Mode 1 keeps the underline on, -1 shows it only while the cursor is over the link, and other
// values leave it off. PreSubclassWindow sets -1, so a different mode has to be chosen after the
// control is attached.
void RixHyperlink::setUnderlineMode(int mode) {
    if (m_hWnd) {
        SetFont(mode == 1 ? &m_fontUnderlined : &m_fontPlain, TRUE);
        Invalidate();
    }
    m_underlineMode = mode;
}

COLORREF RixHyperlink::textColor() const {
    return m_hovering ? m_colorHover : m_wasVisited ? m_colorVisited : m_colorNormal;
}

void RixHyperlink::PreSubclassWindow() {
    // Without SS_NOTIFY a static control lets mouse input through to its parent, and neither
    // hovering nor clicking would work.
    ModifyStyle(0, SS_NOTIFY);
    const std::string text = GetWindowText();
    // Text and target stand in for each other: a control with text but no target links to its own
    // text, and one with a target but no text displays the target.
    if (m_target.empty()) m_target = text;
    if (text.empty()) SetWindowText(m_target.c_str());
    CFont* font = GetFont();
    // GetFont gives null when the control has had no font set, so stock fonts serve as the pattern
    // instead.
    if (!font) font = CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    if (!font) font = CFont::FromHandle(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    LOGFONTA logFont{};
    if (font) font->GetLogFont(&logFont);
    // The two fonts differ only in the underline flag. Both must exist before fitToText, which
    // measures with the underlined one, and before setUnderlineMode, which selects one of them.
    m_fontPlain.CreateFontIndirect(&logFont);
    logFont.lfUnderline = 1;
    m_fontUnderlined.CreateFontIndirect(&logFont);
    fitToText();
    loadHandCursor();
    setUnderlineMode(-1);
    m_tip.Create(this);
    CRect client;
    GetClientRect(&client);
    m_tip.AddTool(this, m_target.c_str(), &client, kToolId);
    CStatic::PreSubclassWindow();
}

void RixHyperlink::fitToText() {
    if (!m_hWnd || !m_fitToText) return;
    CWnd* parent = GetParent();
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    // SetWindowPos expects a child's position in its parent's client coordinates.
    if (parent) {
        parent->ScreenToClient(&window);
        parent->ScreenToClient(&client);
    }
    CSize needed;
    {
        CClientDC dc(this);
        CFont* previous = dc.SelectObject(&m_fontUnderlined);
        needed = dc.GetTextExtent(GetWindowText().c_str());
        // The old font goes back in before the block ends and releases the device context.
        dc.SelectObject(previous);
    }
    // Adds the window's frame to the text size. A window 104 wide with a client area of 100 turns
    // a text width of 60 into 64.
    needed.cx += window.Width() - client.Width();
    needed.cy += window.Height() - client.Height();
    const DWORD style = GetStyle();
    if (style & SS_CENTERIMAGE) {
        const int shrink = (window.Height() - needed.cy) / 2;
        window.top += shrink;
        window.bottom = window.top + needed.cy;
    } else {
        window.bottom = window.top + needed.cy;
    }
    const DWORD align = style & SS_TYPEMASK;
    if (align == SS_CENTER) {
        // Shrinks evenly from both sides so that the centre stays put. From 10 to 114 with 64
        // needed, shrink is 20 and the window then runs from 30 to 94. The other alignments keep
        // their right or left edge instead.
        const int shrink = (window.Width() - needed.cx) / 2;
        window.left += shrink;
        window.right = window.left + needed.cx;
    } else if (align == SS_RIGHT) {
        window.left = window.right - needed.cx;
    } else {
        window.right = window.left + needed.cx;
    }
    SetWindowPos(nullptr, window.left, window.top, window.Width(), window.Height(), SWP_NOZORDER);
}

void RixHyperlink::loadHandCursor() {
    if (!m_handCursor) m_handCursor = LoadCursor(nullptr, IDC_HAND);
}

BOOL RixHyperlink::DestroyWindow() {
    if (m_hWnd) KillTimer(m_hoverTimerId);
    return CStatic::DestroyWindow();
}

BOOL RixHyperlink::PreTranslateMessage(MSG* msg) {
    // The tooltip learns of mouse movement only through the messages relayed to it.
    m_tip.RelayEvent(msg);
    return CStatic::PreTranslateMessage(msg);
}

HBRUSH RixHyperlink::CtlColor(CDC* dc, UINT) {
    dc->SetTextColor(textColor());
    // Transparent text and a hollow brush let the parent's background show through.
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

BOOL RixHyperlink::OnSetCursor(CWnd*, UINT, UINT) {
    if (!m_handCursor) return FALSE;
    SetCursor(m_handCursor);
    return TRUE;
}

void RixHyperlink::OnMouseMove(UINT flags, CPoint point) {
    // Only the first move over the link sets the font and starts the timer; m_hovering holds back
    // the moves that follow.
    if (!m_hovering) {
        m_hovering = true;
        if (m_underlineMode == -1) SetFont(&m_fontUnderlined, TRUE);
        Invalidate();
        SetTimer(m_hoverTimerId, kHoverPeriod);
    }
    CStatic::OnMouseMove(flags, point);
}

void RixHyperlink::OnTimer(UINT_PTR id) {
    const MSG* message = GetCurrentMessage();
    // The message's pt is the cursor position in screen coordinates, as is the result of
    // GetCursorPos, the fallback; hence the conversion to client coordinates.
    CPoint point = message ? CPoint(message->pt.x, message->pt.y) : CPoint();
    if (!message) GetCursorPos(&point);
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        m_hovering = false;
        KillTimer(m_hoverTimerId);
        if (m_underlineMode != 1) SetFont(&m_fontPlain, TRUE);
        client.bottom += 10;
        InvalidateRect(&client);
    }
    CStatic::OnTimer(id);
}

BOOL RixHyperlink::OnClicked() {
    m_hovering = false;
    const int result = openTarget(m_target.c_str(), SW_SHOWNORMAL);
    // ShellExecute reports success with a value above 32. Anything else is an error code:
    // SE_ERR_FNF, which is 2, leads to the text about a file that was not found.
    if (result > 32) {
        markVisited(true);
    } else {
        m_wasVisited = false;
        MessageBeep(MB_ICONEXCLAMATION);
        showOpenError(result);
    }
    return TRUE;
}

int RixHyperlink::openTarget(const char* address, int showCommand) {
    // The address goes to the desktop's opener as one argument, never
    // through a command line.
    return static_cast<int>(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", address, nullptr, nullptr,
                                                                     showCommand)));
}

std::string RixHyperlink::errorText(int code) {
    for (const OpenError& error : kOpenErrors)
        if (error.code == code) return error.text;
    // The longest result, with an 11-character number, takes 37 characters and the terminator, so
    // it fits the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "Unknown Error (%d) occurred.", code);
    return text;
}

void RixHyperlink::showOpenError(int code) {
    const std::string text = "Unable to open hyperlink:\n\n" + errorText(code);
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION | MB_OK);
}
