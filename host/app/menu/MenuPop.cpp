/*
 * Finds menus and menu items by name or by number. Both item searches go depth first, a line
 * before its submenu, and return pointers into the item vectors, so a later change to those
 * vectors can leave such a pointer dangling.
 */
#include "host/app/menu/MenuPop.h"

#include "host/app/menu/MenuGroup.h"

namespace {

// Walks the items depth first, counting every line.
MenuItem* walk(std::vector<MenuItem>& items, int& remaining) {
    for (MenuItem& item : items) {
        // The recursion shares one countdown: with A (holding A1 and A2) and then B, index 3
        // becomes 2 at A, 1 at A1 and 0 at A2, which is returned.
        if (--remaining == 0)
            return &item;
        if (MenuItem* found = walk(item.items, remaining))
            return found;
    }
    return nullptr;
}

MenuItem* findById(std::vector<MenuItem>& items, const std::string& id) {
    for (MenuItem& item : items) {
        if (!item.id.empty() && menuNameEquals(item.id, id))
            return &item;
        if (MenuItem* found = findById(item.items, id))
            return found;
    }
    return nullptr;
}

}  // namespace

bool MenuPop::isNamed(const std::string& name) const {
    if (menuNameEquals(section, name))
        return true;
    for (const std::string& alias : aliases)
        if (menuNameEquals(alias, name))
            return true;
    return false;
}

MenuItem* MenuPop::itemAt(int index) {
    if (index < 1)
        return nullptr;
    return walk(items, index);
}

const MenuItem* MenuPop::itemAt(int index) const { return const_cast<MenuPop*>(this)->itemAt(index); }

MenuItem* MenuPop::findItem(const std::string& id) {
    if (!title.id.empty() && menuNameEquals(title.id, id))
        return &title;
    return findById(items, id);
}

