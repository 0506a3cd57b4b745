/*
 * Keeps the loaded menu groups and the row of menus shown from them, and lets menucmd strings
 * query and change both. m_groups owns the groups while m_bar holds plain pointers into them, so a
 * group must be loaded before insertMenu can show its menus, and unloadGroup clears its bar
 * entries before freeing it. menucmd finds an item by position or name tag and passes it to
 * queryOrSet, or hands over to insertMenu or removeMenu. Positions count from 1 and are checked or
 * clamped before they index m_bar.
 */
#include "host/app/menu/MenuBar.h"

#include <algorithm>
#include <charconv>

namespace {

// "~", "!.", both or neither; false for any other text.
bool parseState(std::string_view text, bool& grayed, bool& checked) {
    grayed = checked = false;
    // Each mark is taken once and in either order, so "!.~" reads like "~!." while "~~" fails.
    // Empty text succeeds with both flags clear, which is how a state is reset.
    while (!text.empty()) {
        if (text[0] == '~' && !grayed) {
            grayed = true;
            text.remove_prefix(1);
        } else if (text.substr(0, 2) == "!." && !checked) {
            checked = true;
            text.remove_prefix(2);
        } else {
            return false;
        }
    }
    return true;
}

// Reads a decimal number of at most six digits at the front of `text`.
bool takeNumber(std::string_view& text, int& value) {
    std::size_t digits = 0;
    // Counting goes on to a seventh digit so that a longer number is refused, not cut short:
    // "123456" is read, "1234567" fails. Six digits always fit a 32-bit int.
    while (digits < text.size() && digits < 7 && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0 || digits > 6)
        return false;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return true;
}

// Accepts a null item so that callers can pass a lookup result straight in. Nil comes back for a
// missing item and for every set, whether or not it took effect.
std::optional<std::string> queryOrSet(MenuItem* item, std::string_view action) {
    if (!item)
        return std::nullopt;
    if (action == "?")
        return item->stateText();
    bool grayed, checked;
    // The item is written only after the whole text has parsed, so a bad state leaves it
    // unchanged.
    if (parseState(action, grayed, checked)) {
        item->grayed = grayed;
        item->checked = checked;
    }
    return std::nullopt;
}

void listItems(std::string& out, const std::vector<MenuItem>& items, int depth, int& number) {
    for (const MenuItem& item : items) {
        // The counter is shared by reference through the recursion, so numbers run on into
        // submenus: a head numbered 3 with two items gives them 4 and 5, and its next sibling gets
        // 6.
        ++number;
        std::string line = "      " + std::to_string(number) + std::string(2 + 2 * depth, ' ');
        if (item.kind == MenuItem::kSeparator) {
            line += "--";
        } else {
            line += item.displayLabel();
            if (item.kind == MenuItem::kSubmenu)
                line += " >";
            if (!item.stateText().empty())
                line += "  [" + item.stateText() + "]";
            if (!item.macro.empty())
                line += "  " + item.macro;
        }
        out += line + "\n";
        listItems(out, item.items, depth + 1, number);
    }
}

}  // namespace

MenuBar::MenuBar() = default;
MenuBar::~MenuBar() = default;
// Moving the bar moves only the owning pointers; the groups keep their addresses, so the entries
// in m_bar stay valid.
MenuBar::MenuBar(MenuBar&&) noexcept = default;
MenuBar& MenuBar::operator=(MenuBar&&) noexcept = default;

bool MenuBar::loadGroup(MenuGroup group) {
    if (isGroupLoaded(group.name))
        return false;
    m_groups.push_back(std::make_unique<MenuGroup>(std::move(group)));
    return true;
}

bool MenuBar::unloadGroup(const std::string& name) {
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        if (!menuNameEquals((*it)->name, name))
            continue;
        const MenuGroup* gone = it->get();
        // These entries point into the group, so they must go before the erase below destroys it.
        m_bar.erase(std::remove_if(m_bar.begin(), m_bar.end(), [&](const Shown& s) { return s.group == gone; }),
                    m_bar.end());
        m_groups.erase(it);
        return true;
    }
    return false;
}

bool MenuBar::isGroupLoaded(const std::string& name) const { return group(name) != nullptr; }

const MenuGroup* MenuBar::group(const std::string& name) const {
    for (const auto& each : m_groups)
        if (menuNameEquals(each->name, name))
            return each.get();
    return nullptr;
}

std::vector<std::string> MenuBar::groupNames() const {
    std::vector<std::string> names;
    for (const auto& each : m_groups)
        names.push_back(each->name);
    return names;
}

int MenuBar::menuCount() const { return static_cast<int>(m_bar.size()); }

const MenuPop* MenuBar::menuAt(int position) const {
    if (position < 1 || position > menuCount())
        return nullptr;
    return m_bar[static_cast<std::size_t>(position - 1)].pop;
}

std::string MenuBar::groupAt(int position) const {
    if (position < 1 || position > menuCount())
        return {};
    return m_bar[static_cast<std::size_t>(position - 1)].group->name;
}

bool MenuBar::insertMenu(int position, const std::string& groupName, const std::string& popName) {
    MenuGroup* target = const_cast<MenuGroup*>(group(groupName));
    MenuPop* pop = target ? target->findPop(popName) : nullptr;
    if (!pop)
        return false;
    // Compares addresses, not names, so a menu already shown under its section name is also
    // refused under an alias.
    for (const Shown& shown : m_bar)
        if (shown.pop == pop)
            return false;
    // With three menus, position 9 clamps to 4 and gives index 3, the end; position 0 clamps to 1
    // and gives index 0, the front.
    const int index = std::clamp(position, 1, menuCount() + 1) - 1;
    m_bar.insert(m_bar.begin() + index, Shown{target, pop});
    return true;
}

bool MenuBar::removeMenu(int position) {
    if (position < 1 || position > menuCount())
        return false;
    m_bar.erase(m_bar.begin() + (position - 1));
    return true;
}

MenuItem* MenuBar::itemOf(int position, int index) {
    if (position < 1 || position > menuCount())
        return nullptr;
    return m_bar[static_cast<std::size_t>(position - 1)].pop->itemAt(index);
}

std::optional<std::string> MenuBar::menucmd(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const char kind = text[0];
    text.remove_prefix(1);
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view target = text.substr(0, equals);
    const std::string_view action = text.substr(equals + 1);

    if (kind == 'G' || kind == 'g') {
        const auto dot = target.find('.');
        if (dot == std::string_view::npos)
            return std::nullopt;
        MenuGroup* owner = const_cast<MenuGroup*>(group(std::string(target.substr(0, dot))));
        if (!owner)
            return std::nullopt;
        // The split is at the first dot, so later dots stay in the tag: "A.B.C" means group A and
        // tag "B.C". The first match in menu order wins.
        const std::string tag(target.substr(dot + 1));
        for (MenuPop& pop : owner->pops)
            if (MenuItem* item = pop.findItem(tag))
                return queryOrSet(item, action);
        return std::nullopt;
    }
    if (kind != 'P' && kind != 'p')
        return std::nullopt;

    std::string_view rest = target;
    int position = 0;
    // takeNumber removes what it reads from the front of rest: "4.12" gives position 4 and leaves
    // ".12", from which index 12 is read. Anything left after that makes the command invalid.
    if (!takeNumber(rest, position))
        return std::nullopt;
    if (!rest.empty()) {
        int index = 0;
        if (rest[0] != '.')
            return std::nullopt;
        rest.remove_prefix(1);
        if (!takeNumber(rest, index) || !rest.empty())
            return std::nullopt;
        // An unknown menu gives a null item here, which queryOrSet answers with nil.
        return queryOrSet(itemOf(position, index), action);
    }
    if (action == "?") {
        const MenuPop* pop = menuAt(position);
        if (!pop)
            return std::nullopt;
        // The state of a menu as a whole is that of its title item.
        return pop->title.stateText();
    }
    if (action == "-") {
        removeMenu(position);
        return std::nullopt;
    }
    if (!action.empty() && action[0] == '+') {
        const std::string_view name = action.substr(1);
        const auto dot = name.find('.');
        if (dot != std::string_view::npos)
            insertMenu(position, std::string(name.substr(0, dot)), std::string(name.substr(dot + 1)));
    }
    return std::nullopt;
}

std::string MenuBar::listing(bool items) const {
    std::string out;
    for (int position = 1; position <= menuCount(); ++position) {
        const Shown& shown = m_bar[static_cast<std::size_t>(position - 1)];
        out += "P" + std::to_string(position) + "  " + shown.pop->title.displayLabel() + "  (" +
               shown.group->name + "." + shown.pop->section + ")\n";
        if (items) {
            // Item numbers start again for each menu.
            int number = 0;
            listItems(out, shown.pop->items, 0, number);
        }
    }
    return out;
}
