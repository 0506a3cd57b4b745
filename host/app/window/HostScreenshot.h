#pragma once
#include <string>
#include <vector>

class QWidget;

// Writes the main window and then every other visible top-level window
// (the modules' windows and dialogs) as PNG files: the first to `path`, the
// next ones to `path` with "-1", "-2", ... before its extension.
class HostScreenshot {
public:
    // The files written; on failure error names the file that could not be
    // written and the rest are not attempted.
    static std::vector<std::string> write(QWidget* mainWindow, const std::string& path, std::string& error);
    // "shot.png" and 2 give "shot-2.png"; 0 gives the path itself.
    static std::string numberedPath(const std::string& path, int number);
    // The visible top-level windows: the main window, then the others by title.
    static std::vector<QWidget*> windows(QWidget* mainWindow);
};
