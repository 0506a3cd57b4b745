/*
 * Shows a text read-only, unwrapped and in the system's fixed-width font, so that columns line up,
 * with the editor filling the whole window.
 */
#include "host/app/window/HostTextWindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

HostTextWindow::HostTextWindow(QWidget* owner) : QWidget(owner, Qt::Window), m_text(new QPlainTextEdit(this)) {
    setObjectName("textWindow");
    setWindowTitle("rixhost Text Window");
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(760, 480);
}

void HostTextWindow::setHistory(const QString& text) {
    // Unchanged text is left alone, because setting it again would lose the reader's scroll
    // position and selection.
    if (m_text->toPlainText() == text) return;
    m_text->setPlainText(text);
    m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
}

QString HostTextWindow::text() const { return m_text->toPlainText(); }
