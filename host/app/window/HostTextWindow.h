#pragma once
#include <QWidget>

class QPlainTextEdit;

// The text window (F2): the command line's whole history in a window of
// its own, larger than the docked command line, for reading and copying.
class HostTextWindow : public QWidget {
public:
    explicit HostTextWindow(QWidget* owner);
    // Shows the history, scrolled to its end.
    void setHistory(const QString& text);
    QString text() const;

private:
    QPlainTextEdit* m_text;
};
