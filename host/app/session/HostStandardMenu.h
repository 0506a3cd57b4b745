#pragma once

class MenuBar;

// The host's own pull-down menus (group "RIXHOST"): File, Edit, View, Draw,
// Modify, Tools, Window and Help, on the bar from the start.
class HostStandardMenu {
public:
    static void install(MenuBar& bar);
};
