#pragma once
#include "host/app/menu/MenuGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The host's pull-down menu bar: the loaded menu groups and the menus shown
// on the bar, left to right. Positions count from 1 as menucmd's "Pn" does.
// A loaded group shows no menu until one is inserted; unloading a group
// takes its menus off the bar.
class MenuBar {
public:
    MenuBar();
    ~MenuBar();
    MenuBar(MenuBar&&) noexcept;
    MenuBar& operator=(MenuBar&&) noexcept;

    // False when a group of that name (case-insensitive) is loaded already.
    bool loadGroup(MenuGroup group);
    bool unloadGroup(const std::string& name);
    bool isGroupLoaded(const std::string& name) const;
    const MenuGroup* group(const std::string& name) const;
    std::vector<std::string> groupNames() const;  // in load order

    int menuCount() const;
    // The menu at `position`, or null.
    const MenuPop* menuAt(int position) const;
    // The name of the group that owns the menu at `position`, or "".
    std::string groupAt(int position) const;
    // Puts the group's menu `popName` ("POP1" or an alias) on the bar before
    // `position`: at the end when `position` is beyond the last menu, at the
    // front when it is below 1. False when the group or menu is unknown or
    // the menu is on the bar already.
    bool insertMenu(int position, const std::string& groupName, const std::string& popName);
    bool removeMenu(int position);

    // A menu command string, case-insensitive:
    //   "Pn=?"            the menu's state ("" or "~") when there is a menu n, else nil
    //   "Pn.i=?"          the state of item i of menu n ("", "~", "!.", "~!."), else nil
    //   "Pn.i=STATE"      sets the item's state ("~" grayed, "!." checked, "" neither)
    //   "Pn=+GROUP.NAME"  inserts the group's menu before position n
    //   "Pn=-"            takes menu n off the bar
    //   "GGROUP.TAG=?"    the state of the group's item with that name tag
    //   "GGROUP.TAG=STATE"
    // Queries answer a string or nil; the other commands answer nil.
    std::optional<std::string> menucmd(std::string_view text);

    // The bar as text, one line per menu ("P4  RixProbix  (RIXPROBIX.POP1)"),
    // with `items` each menu's items below it, indented by cascade depth.
    std::string listing(bool items) const;

private:
    struct Shown {
        MenuGroup* group;
        MenuPop* pop;
    };
    MenuItem* itemOf(int position, int index);

    std::vector<std::unique_ptr<MenuGroup>> m_groups;  // stable addresses for m_bar
    std::vector<Shown> m_bar;
};
