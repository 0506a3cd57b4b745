#pragma once
// Running a command of a window's menu bar as a click on its item does: the
// pull-downs on the way are told they open (WM_INITMENUPOPUP, so their
// handlers can gray or check items), a grayed item is refused, and the
// window gets the item's WM_COMMAND. The item is named by its path of
// labels ("File/Write Tree...", mnemonics and shortcut texts left out,
// letter case ignored) or by its command id (an answer of digits only).
#include <string>

#include "host/win32/Win32Types.h"

class HostWindowMenu {
public:
    // False with a one-line reason when the window has no such item or the
    // item is a pull-down or grayed; nothing is sent then.
    static bool run(HWND window, const std::string& item, std::string& error);
    // A menu item's label as the path names it: "&Write Tree...\tCtrl+W"
    // gives "Write Tree...".
    static std::string label(const std::string& text);
    // The command id of an answer of one to five digits up to 65535, else 0.
    static UINT commandId(const std::string& answer);
};
