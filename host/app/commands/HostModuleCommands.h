#pragma once
#include <string>

class MenuBar;

// ARXLOAD and ARXUNLOAD (application modules), MENULOAD, MENUUNLOAD and
// MENUBAR (the pull-down menu bar, listed on the command line).
class HostModuleCommands {
public:
    static void registerCommands(MenuBar& menuBar);
    // Loads a module and says on the command line how it went.
    static bool loadModule(const std::string& path);
};
