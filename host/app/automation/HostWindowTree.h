#pragma once
// Selecting a node of a window's tree control by its path of labels
// ("lines.dxf/Layer Table/0"), as a click on it does: the control's
// selection-changed handlers run and its parent hears of the click.
#include <string>

#include "host/win32/Win32Types.h"

class HostWindowTree {
public:
    // Looks in every visible tree control of the window, in creation order;
    // the first that has the path gets the click. False with a one-line
    // reason when none has it or the selection was refused.
    static bool select(HWND window, const std::string& path, std::string& error);
};
