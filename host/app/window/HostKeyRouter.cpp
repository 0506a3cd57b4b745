#include "host/app/window/HostKeyRouter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "host/app/window/HostCommandLineWidget.h"

HostKeyRouter::HostKeyRouter(QWidget* window, HostCommandLineWidget* commandLine, Actions actions)
    : QObject(window), m_window(window), m_commandLine(commandLine), m_actions(std::move(actions)) {
    qApp->installEventFilter(this);
}

HostKeyRouter::~HostKeyRouter() { qApp->removeEventFilter(this); }

bool HostKeyRouter::takesText(QWidget* w) const {
    if (!w) return false;
    if (w == m_commandLine->inputLine()) return true;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return true;
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->isEditable();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) return !text->isReadOnly();
    // (An item view's cell editor is one of these too.)
    if (auto* text = qobject_cast<QTextEdit*>(w)) return !text->isReadOnly();
    return false;
}

HostKeyRouter::Shortcut HostKeyRouter::shortcutOf(const QKeyEvent* key, QWidget* target) const {
    Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const int k = key->key();
    if (mods == Qt::ControlModifier) {
        switch (k) {
        case Qt::Key_Z: return Shortcut::kUndo;
        case Qt::Key_Y: return Shortcut::kRedo;
        case Qt::Key_O: return Shortcut::kOpen;
        case Qt::Key_S: return Shortcut::kSave;
        case Qt::Key_N: return Shortcut::kNew;
        case Qt::Key_Tab:
        case Qt::Key_PageDown: return Shortcut::kNext;
        case Qt::Key_PageUp: return Shortcut::kPrevious;
        default: return Shortcut::kNone;
        }
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && (k == Qt::Key_Backtab || k == Qt::Key_Tab))
        return Shortcut::kPrevious;
    if (mods != Qt::NoModifier) return Shortcut::kNone;
    switch (k) {
    case Qt::Key_F1: return Shortcut::kHelp;
    case Qt::Key_F2: return Shortcut::kText;
    case Qt::Key_Escape:
        // A cell being edited takes Escape back from its editor.
        return takesText(target) && target != m_commandLine->inputLine() ? Shortcut::kNone : Shortcut::kEscape;
    case Qt::Key_Delete:
        // In a line with text Delete deletes a character.
        if (target == m_commandLine->inputLine() && !m_commandLine->inputLine()->text().isEmpty())
            return Shortcut::kNone;
        return takesText(target) && target != m_commandLine->inputLine() ? Shortcut::kNone : Shortcut::kErase;
    default: return Shortcut::kNone;
    }
}

void HostKeyRouter::perform(Shortcut s) {
    auto macro = [this](const char* m) {
        if (m_actions.runMacro) m_actions.runMacro(m);
    };
    switch (s) {
    case Shortcut::kUndo: macro("^C^C_U"); break;
    case Shortcut::kRedo: macro("^C^C_REDO"); break;
    case Shortcut::kOpen: macro("^C^C_OPEN"); break;
    case Shortcut::kSave: macro("^C^C_QSAVE"); break;
    case Shortcut::kNew: macro("^C^C_NEW"); break;
    case Shortcut::kHelp: macro("^C^C_HELP;;"); break;
    case Shortcut::kErase: macro("^C^C_ERASE"); break;
    case Shortcut::kNext:
    case Shortcut::kPrevious:
        if (m_actions.nextDrawing) m_actions.nextDrawing(s == Shortcut::kNext ? 1 : -1);
        break;
    case Shortcut::kText:
        if (m_actions.toggleTextWindow) m_actions.toggleTextWindow();
        break;
    case Shortcut::kEscape:
        m_commandLine->inputLine()->clear();
        if (m_actions.escape) m_actions.escape();
        break;
    case Shortcut::kNone: break;
    }
}

void HostKeyRouter::forward(QKeyEvent* key) {
    QLineEdit* input = m_commandLine->inputLine();
    input->setFocus(Qt::ShortcutFocusReason);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   static_cast<ushort>(key->count()));
    m_forwarding = true;
    QApplication::sendEvent(input, &copy);
    m_forwarding = false;
}

bool HostKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    Shortcut s = shortcutOf(key, widget);
    if (s != Shortcut::kNone) {
        // Taken before the focus widget's own meaning (a line edit's undo).
        event->accept();
        if (event->type() == QEvent::KeyPress) perform(s);
        return true;
    }
    // The command line itself, and what its input line leaves to its
    // parents (a line edit passes Enter on), keep their keys.
    if (event->type() != QEvent::KeyPress || takesText(widget) || m_forwarding || widget == m_commandLine ||
        m_commandLine->isAncestorOf(widget))
        return false;
    // A key the focus widget left to its parents (a line edit passes Enter
    // on) was typed there, not over the drawing.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != widget && widget->isAncestorOf(focus)) return false;
    // Over the drawing and the panels' lists typing goes to the command
    // line: text, Backspace, and Enter or Space to end it; over the
    // drawing also Up and Down for the lines entered before.
    bool overItems = false;
    for (QWidget* p = widget; p && !overItems; p = p->parentWidget())
        overItems = qobject_cast<QAbstractItemView*>(p) != nullptr;
    const int k = key->key();
    bool navigation = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Return || k == Qt::Key_Enter ||
                      k == Qt::Key_Space;
    bool text = !key->text().isEmpty() && key->text()[0].isPrint() && k != Qt::Key_Space &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (text || k == Qt::Key_Backspace || (navigation && !overItems)) {
        forward(key);
        return true;
    }
    return false;
}
