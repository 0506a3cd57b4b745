/*
 * Shows the text a command line writes and sends back the lines the user enters. Output arrives in
 * pieces through appendOutput(), which splits it into finished history and the prompt beside the
 * input. Keys reach eventFilter() before the input field sees them, and it turns them into
 * submit(), recall() or complete(), or lets them through. Enter, Space and enter() all end in
 * submit(), which also resets the walk through earlier lines and the completion.
 */
#include "host/app/window/HostCommandLineWidget.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextOption>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kHistoryLines = 5000;
}

HostCommandLineWidget::HostCommandLineWidget(QWidget* parent)
    : QWidget(parent),
      m_history(new QPlainTextEdit(this)),
      m_promptLabel(new QLabel(this)),
      m_input(new QLineEdit(this)) {
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_history->setReadOnly(true);
    m_history->setFont(mono);
    m_history->setMaximumBlockCount(kHistoryLines);
    // Keeps a click on the history from taking the keyboard away from the input.
    m_history->setFocusPolicy(Qt::NoFocus);
    m_history->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab-separated output (DBLIST: handle, DXF name, class, owner) lines up
    // in columns wide enough for the longest names drawings have.
    const double digit = QFontMetricsF(mono).horizontalAdvance(QLatin1Char('0'));
    QTextOption option = m_history->document()->defaultTextOption();
    QList<QTextOption::Tab> stops;
    for (int column : {10, 34, 64}) stops.append(QTextOption::Tab(column * digit, QTextOption::LeftTab));
    option.setTabs(stops);
    option.setTabStopDistance(8 * digit);
    m_history->document()->setDefaultTextOption(option);
    m_promptLabel->setFont(mono);
    m_input->setFont(mono);
    m_input->setFrame(false);
    m_input->installEventFilter(this);
    connect(m_input, &QLineEdit::returnPressed, this, [this] { submit(); });

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 2);
    row->setSpacing(0);
    row->addWidget(m_promptLabel);
    row->addWidget(m_input, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_history, 1);
    column->addLayout(row);
    setFocusProxy(m_input);
}

HostCommandLineWidget::~HostCommandLineWidget() = default;

void HostCommandLineWidget::appendOutput(const std::string& text) {
    if (text.empty()) return;
    // Finished lines go to the history; the unfinished one is the prompt.
    QString all = m_partial + QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    // Example: with "Spec" held back, the piece "ify:", a newline and "Pick" sends "Specify:" to
    // the history and leaves "Pick" as the prompt.
    int cut = all.lastIndexOf('\n');
    if (cut >= 0) {
        // The last newline is left out because appendPlainText() starts a new paragraph itself.
        m_history->appendPlainText(all.left(cut));
        m_history->verticalScrollBar()->setValue(m_history->verticalScrollBar()->maximum());
    }
    m_partial = all.mid(cut + 1);
    m_promptLabel->setText(m_partial);
}

QString HostCommandLineWidget::history() const { return m_history->toPlainText() + "\n" + m_partial; }

void HostCommandLineWidget::setCompletions(const QStringList& names) {
    m_names = names;
    m_names.sort(Qt::CaseInsensitive);
    m_completionIndex = -1;
}

QStringList HostCommandLineWidget::completionsOf(const QString& start) const {
    QStringList out;
    if (start.isEmpty()) return out;
    for (const QString& n : m_names)
        if (n.startsWith(start, Qt::CaseInsensitive)) out << n;
    return out;
}

void HostCommandLineWidget::enter(const QString& text) {
    m_input->setText(text);
    submit();
}

void HostCommandLineWidget::submit() {
    QString line = m_input->text();
    // Cleared before the handler runs, so text the handler puts into the input stays.
    m_input->clear();
    m_completionIndex = -1;
    // A line repeated straight away is kept once. An empty line is not kept, but it is still sent,
    // since Enter alone can be an answer.
    if (!line.isEmpty() && (m_entered.empty() || m_entered.back() != line)) m_entered.push_back(line);
    m_recall = static_cast<int>(m_entered.size());
    if (m_onLine) m_onLine(line.toStdString() + "\n");
}

void HostCommandLineWidget::recall(int step) {
    if (m_entered.empty()) return;
    // Example with three lines: Up goes from 3 to 2, the newest, and stops at 0; Down back to 3
    // empties the input.
    m_recall = std::clamp(m_recall + step, 0, static_cast<int>(m_entered.size()));
    m_input->setText(m_recall < static_cast<int>(m_entered.size()) ? m_entered[m_recall] : QString());
}

void HostCommandLineWidget::complete() {
    // Tab again goes on to the next name with the same start.
    if (m_completionIndex < 0) m_completionStart = m_input->text();
    QStringList found = completionsOf(m_completionStart);
    if (found.isEmpty()) return;
    m_completionIndex = (m_completionIndex + 1) % found.size();
    m_input->setText(found[m_completionIndex]);
}

bool HostCommandLineWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_input || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
        // Returning true below keeps Tab from moving the focus to another widget.
        complete();
        return true;
    case Qt::Key_Up:
        recall(-1);
        return true;
    case Qt::Key_Down:
        recall(1);
        return true;
    case Qt::Key_Escape:
        m_input->clear();
        if (m_onCancel) m_onCancel();
        return true;
    case Qt::Key_Space: {
        QString text = m_input->text();
        // A blank belongs inside an expression or an open quote: "my has one quote mark, so Space
        // is typed; "my file" has two, so Space ends the line.
        bool literal = text.startsWith('(') || text.count('"') % 2 == 1;
        if (!m_spaceEnters || literal || key->modifiers() != Qt::NoModifier) return false;
        submit();
        return true;
    }
    default:
        // Another key may change the text, so the next Tab starts from what stands there then.
        m_completionIndex = -1;
        return false;
    }
}
