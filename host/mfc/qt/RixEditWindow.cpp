/*
 * Runs an edit control on top of one of two Qt editors and translates the EM_ messages and ES_
 * styles for it. createWidget picks the editor and sets either m_line or m_area; the other methods
 * branch on these pointers. Edits by the user come back through Qt's textChanged as EN_CHANGE.
 * Multi-line text passes through the CR LF conversions on its way in and out, and messages not
 * handled here go on to RixWindow.
 */
#include "host/mfc/qt/RixEditWindow.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <climits>

#include "host/win32/ControlMessages.h"
#include "host/win32/WindowStyles.h"

RixEditWindow::RixEditWindow() : RixWindow("EDIT") {}

// ES_MULTILINE counts only here: applyStyle adjusts the chosen editor but does not exchange it.
QWidget* RixEditWindow::createWidget(QWidget* parent, const CREATESTRUCT& cs) {
    if (static_cast<DWORD>(cs.style) & ES_MULTILINE) {
        m_area = new QPlainTextEdit(parent);
        QObject::connect(m_area, &QPlainTextEdit::textChanged, this, [this] {
            // setText on a multi-line edit raises m_settingText, so text set by the program sends
            // no EN_CHANGE. The single-line handler has no such test and reports every change, as
            // Windows does.
            if (m_settingText) return;
            RixDispatchScope scope;
            notifyCommand(EN_CHANGE);
        });
        return m_area;
    }
    m_line = new QLineEdit(parent);
    QObject::connect(m_line, &QLineEdit::textChanged, this, [this] {
        RixDispatchScope scope;
        notifyCommand(EN_CHANGE);
    });
    return m_line;
}

// A QPlainTextEdit is a scroll area whose text is painted in its viewport, so that is the client
// area; a QLineEdit has none and stands for itself.
QWidget* RixEditWindow::clientWidget() const {
    if (m_area) return m_area->viewport();
    return widget();
}

void RixEditWindow::applyStyle() {
    RixWindow::applyStyle();
    DWORD s = style();
    bool framed = (s & WS_BORDER) || (exStyle() & WS_EX_CLIENTEDGE);
    Qt::Alignment align = (s & ES_RIGHT) ? Qt::AlignRight : (s & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (m_line) {
        m_line->setReadOnly(s & ES_READONLY);
        m_line->setFrame(framed);
        m_line->setAlignment(align | Qt::AlignVCenter);
        m_line->setEchoMode((s & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
        // applyStyle can run again, so the test keeps a second validator from being made. The line
        // edit owns the validator.
        if ((s & ES_NUMBER) && !m_line->validator())
            m_line->setValidator(new QIntValidator(0, INT_MAX, m_line));
    } else if (m_area) {
        m_area->setReadOnly(s & ES_READONLY);
        m_area->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
        // Either horizontal scrolling style turns wrapping off, since lines wrapped to the width
        // leave nothing to scroll to.
        m_area->setLineWrapMode((s & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
        m_area->setVerticalScrollBarPolicy((s & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        m_area->setHorizontalScrollBarPolicy((s & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
}

std::string RixEditWindow::text() const {
    if (!widget()) return std::string();
    return m_line ? rixString(m_line->text()) : rixToCrLf(m_area->toPlainText());
}

void RixEditWindow::setText(const std::string& text) {
    if (m_line) {
        m_line->setText(rixQString(text));
    } else if (m_area) {
        // Qt emits textChanged from within setPlainText, so the counter must be up before the call
        // and come down only after it.
        ++m_settingText;
        m_area->setPlainText(rixFromCrLf(text));
        --m_settingText;
    }
}

LRESULT RixEditWindow::classProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!widget()) return RixWindow::classProc(message, wParam, lParam);
    switch (message) {
    case EM_SETREADONLY:
        // The flag is kept in the window style, where applyStyle, describe and userInput look for
        // it.
        modifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0);
        return TRUE;
    case EM_GETSEL: {
        int start = 0, end = 0;
        if (m_line) {
            // With nothing selected, start and end are both the cursor position.
            start = m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
            end = m_line->hasSelectedText() ? m_line->selectionEnd() : start;
        } else {
            QTextCursor c = m_area->textCursor();
            start = c.selectionStart();
            end = c.selectionEnd();
        }
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        // The packed result keeps 16 bits of each position: 70000 comes back as 4464. The pointers
        // receive the full values.
        return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    case EM_SETSEL: {
        int start = static_cast<int>(static_cast<INT_PTR>(wParam));
        int end = static_cast<int>(lParam);
        // characterCount includes the final paragraph mark: "abc" counts 4, so the length is 3.
        int length = m_line ? static_cast<int>(m_line->text().size()) : m_area->document()->characterCount() - 1;
        if (start < 0) {  // -1 removes the selection
            start = end = m_line ? m_line->cursorPosition() : m_area->textCursor().position();
        }
        // An end of -1 means the end of the text: 0 and -1 on five characters select 0 to 5.
        if (end < 0 || end > length) end = length;
        start = std::min(start, length);
        if (m_line) {
            m_line->setSelection(start, end - start);
        } else {
            // textCursor returns a copy, so the selection takes effect only with setTextCursor.
            QTextCursor c = m_area->textCursor();
            c.setPosition(start);
            c.setPosition(end, QTextCursor::KeepAnchor);
            m_area->setTextCursor(c);
        }
        return TRUE;
    }
    case EM_REPLACESEL: {
        // Both editors replace the selected text on insertion; a null pointer counts as empty text
        // and so just deletes the selection.
        QString t = rixFromCrLf(lParam ? reinterpret_cast<const char*>(lParam) : "");
        if (m_line)
            m_line->insert(t);
        else
            m_area->insertPlainText(t);
        return 0;
    }
    case EM_GETLINECOUNT:
        return m_line ? 1 : std::max(1, m_area->document()->blockCount());
    case EM_LINESCROLL:
        if (m_area) {
            m_area->verticalScrollBar()->setValue(m_area->verticalScrollBar()->value() + static_cast<int>(lParam));
            // wParam is signed, and each unit moves the bar by 8: 3 gives 24, -1 goes back by 8.
            m_area->horizontalScrollBar()->setValue(m_area->horizontalScrollBar()->value() +
                                                    static_cast<int>(static_cast<INT_PTR>(wParam)) * 8);
        }
        return TRUE;
    case EM_SCROLLCARET:
        if (m_area) m_area->ensureCursorVisible();
        return TRUE;
    case EM_LIMITTEXT:
        // Zero selects the limit 32767. Qt cuts text that is already longer than the new limit.
        if (m_line) m_line->setMaxLength(wParam ? static_cast<int>(wParam) : 32767);
        return 0;
    default:
        return RixWindow::classProc(message, wParam, lParam);
    }
}

std::string RixEditWindow::describe() const {
    std::string t = text();
    if (m_area) {
        constexpr size_t kShown = 2000;
        if (t.size() > kShown) {
            t.resize(kShown);
            t += "...";
        }
        std::string indented;
        // Drops each CR and indents after each LF, so "a\r\nb" puts b four spaces in, below a.
        for (char c : t) {
            if (c == '\r') continue;
            indented += c;
            if (c == '\n') indented += "    ";
        }
        return std::string("text") + ((style() & ES_READONLY) ? " (read-only)" : "") + ":\n    " + indented;
    }
    return std::string("edit") + ((style() & ES_READONLY) ? " (read-only)" : "") + " \"" + t + "\"";
}

bool RixEditWindow::userInput(const std::string& answer) {
    if ((style() & ES_READONLY) || !widget()->isEnabled()) return false;
    if (m_line) {
        m_line->setText(rixQString(answer));  // sends EN_CHANGE
        return true;
    }
    // setText silences the multi-line handler, so EN_CHANGE is sent here by hand, even if the
    // answer equals the old text.
    setText(answer);
    notifyCommand(EN_CHANGE);
    return true;
}
