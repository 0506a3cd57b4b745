#pragma once
#include <string>
#include <vector>

// One line of a pull-down menu: a command item, a separator, or the head of
// a cascading submenu holding its own items.
struct MenuItem {
    enum Kind { kCommand, kSeparator, kSubmenu };

    Kind kind = kCommand;
    std::string id;     // name tag before the label, e.g. "ID_Inspector"; may be empty
    std::string label;  // without cascade and state marks; "&" mnemonics kept
    std::string macro;  // e.g. "^C^Crix_rixprobix"
    bool grayed = false;
    bool checked = false;
    std::vector<MenuItem> items;  // a submenu's items
    int line = 0;                 // in the menu file

    // The label as shown: "&" marks the mnemonic and "&&" stands for "&".
    std::string displayLabel() const;
    // The state text menucmd reports and takes: "~" grayed, "!." checked.
    std::string stateText() const;
};
