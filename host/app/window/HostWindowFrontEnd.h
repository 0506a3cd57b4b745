#pragma once
#include <memory>
#include <string>

#include "host/app/frontend/HostFrontEnd.h"

class HostMainWindow;
class HostRecentFiles;
class HostWindowInput;
class CModalDriver;
class MenuBar;
class QApplication;
class QEventLoop;

// The desktop: rixhost's main window with its command line. The command
// loop runs as on the console; whenever it waits for the user the window
// runs its events, and what is typed, picked from the menus or clicked in a
// drawing goes to the command line. With a screenshot path the session
// ends once the scripts and --command texts are done, or when a command
// shows a dialog, after writing the windows to PNG files. Without a display Qt's offscreen platform is used.
class HostWindowFrontEnd : public HostFrontEnd {
public:
    explicit HostWindowFrontEnd(MenuBar& menus, std::string screenshotPath = std::string());
    ~HostWindowFrontEnd() override;
    HostWindowFrontEnd(const HostWindowFrontEnd&) = delete;
    HostWindowFrontEnd& operator=(const HostWindowFrontEnd&) = delete;

    std::unique_ptr<AcEdInputSource> interactiveInput() override;
    int run() override;
    CWnd* mainFrame() override;
    int fileDialog(const char* title, const char* defaultName, const char* extensions, int flags,
                   std::string& result) override;

    // Null when the window could not be made.
    HostMainWindow* mainWindow() const { return m_frame; }
    // Input as if typed on the command line ("\n" is Enter).
    void type(const std::string& text);
    // Cancels the command that waits for input.
    void cancel();
    // The Escape key: cancels, and clears the current drawing's selection.
    void escape();
    // Opens a drawing (a recent file, a dropped one) when the command
    // prompt waits; otherwise nothing.
    void openDrawing(const std::string& path);
    // What picking a menu item with this macro does.
    void runMacro(const std::string& macro);
    // A QApplication when none exists yet (offscreen without a display);
    // null when there is one.
    static std::unique_ptr<QApplication> makeApplication();

private:
    class Reactors;
    bool waitForInput(int mode);
    bool inputAlive() const;
    bool takeScreenshots();
    void refreshWindow(bool atCommandPrompt);

    std::unique_ptr<QApplication> m_ownApplication;
    HostMainWindow* m_frame = nullptr;  // deletes itself with its window
    HostWindowInput* m_input = nullptr; // owned by the command line
    QEventLoop* m_loop = nullptr;
    std::unique_ptr<HostRecentFiles> m_recent;
    std::unique_ptr<Reactors> m_reactors;
    std::string m_screenshot;
    std::unique_ptr<CModalDriver> m_screenshotDriver;  // answers the dialogs of a screenshot run
    CModalDriver* m_previousDriver = nullptr;
    bool m_ended = false;
    int m_status = 0;
};
