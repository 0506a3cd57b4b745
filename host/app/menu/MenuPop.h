#pragma once
#include "host/app/menu/MenuItem.h"

#include <string>
#include <vector>

// A pull-down menu of a menu group: a ***POPn section.
struct MenuPop {
    std::string section;               // "POP1"
    std::vector<std::string> aliases;  // the section's "**name" lines
    MenuItem title;                    // the first line: the name on the menu bar
    std::vector<MenuItem> items;
    int line = 0;  // of the section header

    // Whether `name` (case-insensitive) is the section or one of its aliases.
    bool isNamed(const std::string& name) const;
    // Item `index` counted from 1 over every line after the title, submenu
    // items included, as menucmd numbers them; null when there is none.
    MenuItem* itemAt(int index);
    const MenuItem* itemAt(int index) const;
    // The first item (at any depth) whose name tag is `id`, case-insensitive.
    MenuItem* findItem(const std::string& id);
};
