/*
 * Shows text in a QLabel that acts as a Win32 static control. The style bits pick the alignment,
 * wrapping, frame and mnemonic handling; the text is kept in m_text, so it can be set before the
 * label exists and applied again when the style changes. A paint event first asks the parent
 * window for colours through a scratch device context, and what the parent set there goes into the
 * label's palette.
 */
#include "host/mfc/qt/RixStaticWindow.h"

#include <QEvent>
#include <QLabel>

#include "host/win32/ControlMessages.h"
#include "host/win32/DeviceContext.h"
#include "host/win32/GdiQt.h"
#include "host/win32/SystemMetrics.h"
#include "host/win32/WindowMessages.h"
#include "host/win32/WindowStyles.h"

RixStaticWindow::RixStaticWindow() : RixWindow("STATIC") {}

QWidget* RixStaticWindow::createWidget(QWidget* parent, const CREATESTRUCT&) {
    m_label = new QLabel(parent);
    m_label->setTextFormat(Qt::PlainText);
    return m_label;
}

void RixStaticWindow::applyStyle() {
    RixWindow::applyStyle();
    DWORD s = style();
    // Types other than centre and right fall to the left: SS_RIGHT with SS_CENTERIMAGE gives
    // AlignRight and AlignVCenter.
    DWORD type = s & SS_TYPEMASK;
    Qt::Alignment h = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    Qt::Alignment v = (s & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    m_label->setAlignment(h | v);
    m_label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    if (type == SS_ETCHEDHORZ)
        m_label->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    else
        m_label->setFrameStyle((s & SS_SUNKEN) || (exStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))
                                   ? (QFrame::StyledPanel | QFrame::Sunken)
                                   : QFrame::NoFrame);
    // SS_NOPREFIX may have changed, and it decides whether mnemonics are stripped from the shown
    // text.
    setText(m_text);
}

void RixStaticWindow::setText(const std::string& text) {
    m_text = text;
    if (!m_label) return;
    m_label->setText((style() & SS_NOPREFIX) ? rixQString(text) : rixStripMnemonics(text));
}

LRESULT RixStaticWindow::classProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (widget() && (style() & SS_NOTIFY)) {
        if (message == WM_LBUTTONDOWN) {
            notifyCommand(STN_CLICKED);
            return 0;
        }
        if (message == WM_LBUTTONDBLCLK) {
            notifyCommand(STN_DBLCLK);
            return 0;
        }
    }
    return RixWindow::classProc(message, wParam, lParam);
}

void RixStaticWindow::askColors() {
    RixWindow* parent = parentWindow();
    if (!parent) return;
    HDC dc = CreateCompatibleDC(nullptr);
    if (font()) SelectObject(dc, font());
    auto brush = reinterpret_cast<HBRUSH>(parent->send(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(handle())));
    // The parent's handler may have destroyed the label; the DC still has to be deleted here.
    if (!widget()) {
        DeleteDC(dc);
        return;
    }
    QPalette palette = m_label->palette();
    if (rixTextColorSet(dc)) palette.setColor(QPalette::WindowText, rixQColor(GetTextColor(dc)));
    COLORREF color = 0;
    // A transparent mode, a brush without a readable colour or the plain dialog face leaves the
    // label unfilled.
    bool fill = GetBkMode(dc) != TRANSPARENT && rixBrushColor(brush, color) && color != GetSysColor(COLOR_3DFACE);
    if (fill) palette.setColor(QPalette::Window, rixQColor(color));
    DeleteDC(dc);
    // Set on a difference only: a new palette schedules another paint, which would come back here
    // and ask again.
    if (palette != m_label->palette()) m_label->setPalette(palette);
    if (m_label->autoFillBackground() != fill) m_label->setAutoFillBackground(fill);
}

bool RixStaticWindow::translateEvent(QWidget* target, QEvent* event) {
    if (event->type() == QEvent::Paint && target == widget()) askColors();
    return RixWindow::translateEvent(target, event);
}

std::string RixStaticWindow::describe() const { return "text \"" + rixString(m_label->text()) + "\""; }
