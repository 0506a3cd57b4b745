/*
 * Runs a menu command in two passes. The first turns the answer, a label path or a command id,
 * into the list of labels from the bar down to the item, and sends nothing. The second walks the
 * menus again by those labels, sends WM_INITMENUPOPUP for each pull-down on the way and ends with
 * WM_COMMAND. Labels carry the choice between the passes because a handler may rebuild a pull-down
 * as it opens, which makes earlier positions and handles stale.
 */
#include "host/app/automation/HostWindowMenu.h"

#include <strings.h>
#include <vector>

#include "host/app/automation/HostLabelPath.h"
#include "host/app/automation/HostWindowList.h"
#include "host/mfc/windows/CMenu.h"
#include "host/mfc/windows/CWnd.h"
#include "host/win32/WindowMessages.h"

namespace {

// A snapshot of one item. Its position and handles hold only until a handler changes the menu, so
// the list is read again after every message that may do so.
struct Item {
    HMENU menu = nullptr;  // the menu that holds the item
    int position = 0;
    HMENU popup = nullptr; // its pull-down, for a pull-down
    UINT id = 0;
};

// Separators are left out of the list but still counted in `position`, so that an item's position
// stays usable with MF_BYPOSITION. A null or unknown menu gives an empty list.
std::vector<Item> itemsOf(HMENU menu) {
    std::vector<Item> items;
    CMenu* m = CMenu::FromHandle(menu);
    if (!m) return items;
    for (int i = 0, n = m->GetMenuItemCount(); i < n; ++i) {
        UINT state = m->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        // GetMenuState answers -1 for an item it cannot find. That value has every bit set, so it
        // is tested before any flag is trusted.
        if (state == static_cast<UINT>(-1) || (state & MF_SEPARATOR)) continue;
        CMenu* sub = m->GetSubMenu(i);
        items.push_back({menu, i, sub ? sub->GetSafeHmenu() : nullptr, sub ? 0 : m->GetMenuItemID(i)});
    }
    return items;
}

std::string labelAt(const Item& item) {
    CMenu* m = CMenu::FromHandle(item.menu);
    return m ? HostWindowMenu::label(m->GetMenuString(static_cast<UINT>(item.position), MF_BYPOSITION)) : std::string();
}

// The labels on the way to the first item with the command id, depth first.
bool pathOfId(HMENU menu, UINT id, std::vector<std::string>& labels, int depth) {
    // The bar is depth 0. The limit ends the search should a menu contain itself, directly or
    // through its pull-downs.
    if (depth > 64) return false;
    for (const Item& item : itemsOf(menu)) {
        labels.push_back(labelAt(item));
        // On success the labels pushed so far stay in place at every level and form the path. Only
        // a branch without the id takes its label off again.
        if (!item.popup && item.id == id) return true;
        if (item.popup && pathOfId(item.popup, id, labels, depth + 1)) return true;
        labels.pop_back();
    }
    return false;
}

// The labels of the item a path names.
bool pathOfText(HMENU bar, const std::string& path, std::vector<std::string>& labels) {
    // Node 0 is the bar; node n the item items[n - 1].
    std::vector<Item> items;
    // Nodes are numbered in the order they are handed out. With File and Edit on the bar these are
    // nodes 1 and 2, and the first item listed below File is node 3, kept in items[2]. A command
    // has no pull-down and so no children.
    auto children = [&items, bar](HostLabelPath::Node parent) {
        std::vector<HostLabelPath::Child> list;
        HMENU menu = parent == 0 ? bar : items[parent - 1].popup;
        if (!menu) return list;
        for (const Item& item : itemsOf(menu)) {
            items.push_back(item);
            list.push_back({labelAt(item), static_cast<HostLabelPath::Node>(items.size())});
        }
        return list;
    };
    HostLabelPath::Result r = HostLabelPath::resolve(path, 0, children, HostLabelPath::Match::kIgnoreCase);
    if (!r.found) return false;
    labels = r.labels;
    return true;
}

// The item a path's label names: the first with that label, else for
// "label#n" the n-th with "label".
const Item* findLabel(const std::vector<Item>& items, const std::string& label) {
    // The whole label is tried first, so an item whose own text ends in "#2" is found before the
    // suffix is read as a count.
    for (const Item& item : items)
        if (strcasecmp(labelAt(item).c_str(), label.c_str()) == 0) return &item;
    std::size_t hash = label.rfind('#');
    // The suffix must be one to nine digits, which keeps std::stoul within range.
    if (hash == std::string::npos || hash + 1 == label.size() || label.size() - hash > 10 ||
        label.find_first_not_of("0123456789", hash + 1) != std::string::npos)
        return nullptr;
    // For "Layer#2" `wanted` starts at 2, the first "Layer" brings it to 1 and the second to 0,
    // which is the match.
    std::size_t wanted = std::stoul(label.substr(hash + 1));
    std::string plain = label.substr(0, hash);
    for (const Item& item : items)
        if (strcasecmp(labelAt(item).c_str(), plain.c_str()) == 0 && --wanted == 0) return &item;
    return nullptr;
}

}  // namespace

std::string HostWindowMenu::label(const std::string& text) {
    std::string out;
    // The shortcut text after the tab is dropped. A single '&' marks the mnemonic and vanishes
    // while a doubled one stands for a real '&': "Cut && &Paste\tCtrl+V" gives "Cut & Paste".
    for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&';
            if (i + 1 < text.size() && text[i + 1] == '&') ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

UINT HostWindowMenu::commandId(const std::string& answer) {
    // Five digits make at most 99999, so the sum below cannot overflow. Since 0 means "no id", the
    // answer "0" is refused too.
    if (answer.empty() || answer.size() > 5) return 0;
    UINT id = 0;
    for (char c : answer) {
        if (c < '0' || c > '9') return 0;
        id = id * 10 + static_cast<UINT>(c - '0');
    }
    // WM_COMMAND carries the id in the low 16 bits of its WPARAM, so a larger one could not be
    // sent unchanged.
    return id <= 0xFFFF ? id : 0;
}

bool HostWindowMenu::run(HWND window, const std::string& answer, std::string& error) {
    CWnd* w = CWnd::FromHandle(window);
    std::string title = HostWindowList::printable(HostWindowList::title(window), 200);
    CMenu* bar = w ? w->GetMenu() : nullptr;
    HMENU barMenu = bar ? bar->GetSafeHmenu() : nullptr;
    if (!barMenu || itemsOf(barMenu).empty()) {
        error = "Window \"" + title + "\" has no menu.";
        return false;
    }
    std::string shown = HostWindowList::printable(answer, 200);
    // An answer of digits is read as an id only. "123456" is therefore reported as an unknown
    // command and never looked up as a label.
    bool digits = !answer.empty() && answer.find_first_not_of("0123456789") == std::string::npos;
    std::vector<std::string> labels;
    if (answer.empty()) {
        error = "No menu item given.";
        return false;
    }
    if (digits) {
        UINT id = commandId(answer);
        // The id alone would be enough for WM_COMMAND, but its path is needed to tell the
        // pull-downs above it that they open.
        if (id == 0 || !pathOfId(barMenu, id, labels, 0)) {
            error = "Window \"" + title + "\" has no menu command " + shown + ".";
            return false;
        }
    } else if (!pathOfText(barMenu, answer, labels)) {
        error = "Window \"" + title + "\" has no menu item \"" + shown + "\".";
        return false;
    }
    // Down the menus as the pull-downs open; each may change its items.
    std::string itemName = HostWindowList::printable(HostLabelPath::join(labels), 200);
    HMENU menu = barMenu;
    for (std::size_t level = 0; level < labels.size(); ++level) {
        // Read anew at each level, because the handler called for the level above may have added,
        // removed or renamed items.
        std::vector<Item> items = itemsOf(menu);
        const Item* item = findLabel(items, labels[level]);
        if (!item) {
            error = "Window \"" + title + "\" has no menu item \"" + itemName + "\".";
            return false;
        }
        if (level + 1 < labels.size()) {
            if (!item->popup) {
                error = "Window \"" + title + "\" has no menu item \"" + itemName + "\".";
                return false;
            }
            // The LPARAM holds the pull-down's position in its parent menu and FALSE, which says
            // that it is not the window's system menu.
            HMENU popup = item->popup;
            ::SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                          MAKELPARAM(static_cast<WORD>(item->position), FALSE));
            // The handler may have closed the window, so this is checked before the next message
            // goes to it.
            if (!IsWindow(window)) {
                error = "Window \"" + title + "\" went away.";
                return false;
            }
            menu = popup;
            continue;
        }
        if (item->popup) {
            error = "\"" + itemName + "\" is a menu, not a command.";
            return false;
        }
        // The state is read only now, after the pull-downs' handlers ran, so that an item they
        // have just grayed or enabled is judged rightly.
        UINT state = CMenu::FromHandle(item->menu)->GetMenuState(static_cast<UINT>(item->position), MF_BYPOSITION);
        if (state & (MF_GRAYED | MF_DISABLED)) {
            error = "Menu item \"" + itemName + "\" is disabled.";
            return false;
        }
        ::SendMessage(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(item->id), 0), 0);
        // SendMessage returns once the handler is through, and its result is not looked at: true
        // means the command was delivered, not that it succeeded.
        return true;
    }
    // Reached only with an empty list of labels, since the last level of the loop returns in each
    // of its branches.
    error = "Window \"" + title + "\" has no menu item \"" + itemName + "\".";
    return false;
}
