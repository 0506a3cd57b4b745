#pragma once
// The windows that modules have open: every visible top-level window of the
// window layer but the host's main window, and the lookup of one of them
// by its title as a user types it.
#include <string>
#include <vector>

#include "host/win32/Win32Types.h"

class HostWindowList {
public:
    // By title, then by class name.
    static std::vector<HWND> windows();
    static std::string title(HWND window);
    // The run-time class of the window's object ("CWnd" for a window no
    // object of its own wraps).
    static std::string className(HWND window);
    // The window whose title is `answer` (letter case ignored) or, when no
    // title is, the one window whose title starts with it; null with a
    // one-line reason otherwise.
    static HWND find(const std::string& answer, std::string& error);
    // Text fit for one line of the command line: control characters as
    // blanks, and cut to `limit` bytes with "..." when longer.
    static std::string printable(const std::string& text, std::size_t limit = 4096);
};
