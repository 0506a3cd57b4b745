#pragma once
#include "host/app/menu/MenuPop.h"

#include <map>
#include <string>
#include <vector>

// A menu group as a .mnu file defines it: its name and its pull-down menus.
struct MenuGroup {
    std::string name;  // from ***MENUGROUP=
    std::string fileName;
    std::vector<MenuPop> pops;
    std::map<std::string, std::string> helpStrings;  // ***HELPSTRINGS: name tag -> text
    std::vector<std::string> warnings;               // "line N: ..." for lines skipped on reading

    // The pull-down named `name` ("POP1" or an alias), case-insensitive.
    MenuPop* findPop(const std::string& name);
    const MenuPop* findPop(const std::string& name) const;
};

// ASCII case-insensitive equality of menu names.
bool menuNameEquals(const std::string& a, const std::string& b);
