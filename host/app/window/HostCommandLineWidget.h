#pragma once
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStringListModel;
class QCompleter;

// The main window's command line: the history of what the command line
// wrote, the current prompt, and the input line. Up and Down walk through
// the lines entered before; at the command prompt Tab completes command
// names; Space ends the input as Enter does where a CAD program's command
// line does; Escape cancels. Each entered line goes to the line handler.
class HostCommandLineWidget : public QWidget {
public:
    explicit HostCommandLineWidget(QWidget* parent = nullptr);
    ~HostCommandLineWidget() override;

    // Text the command line writes; the unfinished last line is the prompt.
    void appendOutput(const std::string& text);
    QString history() const;
    QString prompt() const { return m_partial; }

    void setLineHandler(std::function<void(const std::string&)> handler) { m_onLine = std::move(handler); }
    void setCancelHandler(std::function<void()> handler) { m_onCancel = std::move(handler); }
    // The names Tab completes; none turns completion off (prompts other
    // than the command prompt).
    void setCompletions(const QStringList& names);
    // Whether Space ends the input as Enter does: at prompts that take no
    // text with blanks, unless the line is an expression or a quoted name.
    void setSpaceEnters(bool on) { m_spaceEnters = on; }
    // The completions of a typed start, sorted, letter case ignored.
    QStringList completionsOf(const QString& start) const;

    QLineEdit* inputLine() const { return m_input; }
    // Enters `text` as if typed and Enter pressed.
    void enter(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void submit();
    void recall(int step);
    void complete();

    QPlainTextEdit* m_history;
    QLabel* m_promptLabel;
    QLineEdit* m_input;
    QString m_partial;
    QStringList m_names;
    std::vector<QString> m_entered;
    int m_recall = 0;  // position in m_entered while walking; size() when not
    QString m_completionStart;
    int m_completionIndex = -1;
    std::function<void(const std::string&)> m_onLine;
    std::function<void()> m_onCancel;
    bool m_spaceEnters = true;
};
