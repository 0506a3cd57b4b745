/*
 * Compares menu names without regard to ASCII case and finds a group's pull-down by name, the
 * first match in list order winning.
 */
#include "host/app/menu/MenuGroup.h"

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool menuNameEquals(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

MenuPop* MenuGroup::findPop(const std::string& popName) {
    for (MenuPop& pop : pops)
        if (pop.isNamed(popName))
            return &pop;
    return nullptr;
}

const MenuPop* MenuGroup::findPop(const std::string& popName) const {
    // Shares the search above; the result becomes const again on return.
    return const_cast<MenuGroup*>(this)->findPop(popName);
}
