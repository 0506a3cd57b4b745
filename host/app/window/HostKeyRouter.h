#pragma once
#include <QObject>
#include <functional>
#include <string>

class HostCommandLineWidget;
class QKeyEvent;
class QWidget;

// The main window's keyboard as a CAD program has it: what is typed over
// the drawing (or anywhere that takes no text) goes to the command line;
// Escape cancels the command and clears the selection; Enter and Space
// there end the input (Enter alone repeats the last command); and the
// shortcuts: Ctrl+Z undo, Ctrl+Y redo, Ctrl+O open, Ctrl+S save, Ctrl+N
// new, Ctrl+Tab / Ctrl+PgDn the next drawing, Ctrl+Shift+Tab / Ctrl+PgUp
// the previous one, F1 help, F2 the text window, Delete erases the
// selection. Watches every widget of the window (an application event
// filter), taking the keys before Qt's own shortcuts do.
class HostKeyRouter : public QObject {
public:
    struct Actions {
        std::function<void(const std::string& macro)> runMacro;  // a menu macro
        std::function<void(int step)> nextDrawing;              // +1 or -1
        std::function<void()> escape;
        std::function<void()> toggleTextWindow;
    };
    HostKeyRouter(QWidget* window, HostCommandLineWidget* commandLine, Actions actions);
    ~HostKeyRouter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Shortcut { kNone, kUndo, kRedo, kOpen, kSave, kNew, kNext, kPrevious, kHelp, kText, kErase, kEscape };
    Shortcut shortcutOf(const QKeyEvent* key, QWidget* target) const;
    void perform(Shortcut s);
    // Whether the widget takes typed text itself (another edit, an item
    // view's editor); keys there stay there.
    bool takesText(QWidget* widget) const;
    void forward(QKeyEvent* key);

    QWidget* m_window;
    HostCommandLineWidget* m_commandLine;
    Actions m_actions;
    bool m_forwarding = false;
};
