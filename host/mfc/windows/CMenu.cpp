/*
 * Keeps menus as trees of items behind HMENU handles, with CMenu objects as their owners and QMenu
 * as their display. A set of live handles backs the validity checks, so a stale handle can be
 * tested without being followed. Edits find an item through rixFindMenuItem, change the tree and
 * then call the menu's `changed` callback. TrackPopupMenu notifies the owner, runs the popup
 * through the modal driver and checks the answer before sending the command.
 */
#include "host/mfc/windows/CMenu.h"

#include <QAction>
#include <QMenu>
#include <cstring>
#include <unordered_set>

#include "host/mfc/core/AfxResourceHandle.h"
#include "host/mfc/modal/CModalDriver.h"
#include "host/mfc/windows/CWnd.h"
#include "host/mfc/qt/RixMenu.h"
#include "host/mfc/qt/RixWindow.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

// The one register of valid handles: newMenu adds to it, destroyMenu removes from it, and
// rixIsMenu looks only here.
std::unordered_set<HMENU>& liveMenus() {
    static std::unordered_set<HMENU> menus;
    return menus;
}

HMENU newMenu() {
    auto* menu = new HMENU__;
    liveMenus().insert(menu);
    return menu;
}

void destroyMenu(HMENU menu) {
    if (!rixIsMenu(menu)) return;
    // Removed before the recursion, so a menu that is reached again through its own sub-menus is
    // no longer live and is not deleted twice.
    liveMenus().erase(menu);
    for (RixMenuItem& item : menu->items)
        if (item.popup) destroyMenu(item.popup);
    // The owning CMenu may outlive the menu, for example when a parent menu is destroyed, so its
    // handle is cleared instead of left dangling.
    if (menu->wrapper) menu->wrapper->m_hMenu = nullptr;
    if (menu->temporary) menu->temporary->m_hMenu = nullptr;
    delete menu;
}

void changed(HMENU menu) {
    if (menu && menu->changed) menu->changed();
}

RixMenuItem makeItem(UINT flags, UINT_PTR idOrPopup, const char* text) {
    RixMenuItem item;
    // Only bits that describe the item are stored; selectors such as MF_BYPOSITION are dropped.
    item.flags = flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT |
                          MF_MENUBARBREAK | MF_MENUBREAK);
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        item.id = static_cast<UINT>(-1);
    } else if (!(flags & MF_SEPARATOR)) {
        item.id = static_cast<UINT>(idOrPopup);
    }
    if (text && !(flags & MF_SEPARATOR)) item.text = text;
    return item;
}

}  // namespace

bool rixIsMenu(HMENU menu) { return menu && liveMenus().count(menu) != 0; }

// Finds an item by index in this menu alone, or by command id depth first through all sub-menus.
// Sub-menu entries and separators do not match by id. `owner` receives the menu that holds the
// item, which callers need for inserting or erasing. The returned pointer is valid only until that
// menu's item list changes.
RixMenuItem* rixFindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* owner) {
    if (!rixIsMenu(menu)) return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size()) return nullptr;
        if (owner) *owner = menu;
        return &menu->items[item];
    }
    for (RixMenuItem& i : menu->items) {
        if (!(i.flags & (MF_POPUP | MF_SEPARATOR)) && i.id == item) {
            if (owner) *owner = menu;
            return &i;
        }
        if (i.popup)
            if (RixMenuItem* found = rixFindMenuItem(i.popup, item, flags, owner)) return found;
    }
    return nullptr;
}

void rixFillQMenu(QMenu* target, HMENU menu, const std::function<void(HMENU, int)>& aboutToShow) {
    // clear() removes the actions but leaves the sub-menu objects, so without this each refill
    // would add more of them. Deletion is deferred because a refill can run inside a sub-menu's
    // own signal.
    for (QMenu* sub : target->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) sub->deleteLater();
    target->clear();
    if (!rixIsMenu(menu)) return;
    for (size_t pos = 0; pos < menu->items.size(); ++pos) {
        const RixMenuItem& item = menu->items[pos];
        if (item.flags & MF_SEPARATOR) {
            target->addSeparator();
            continue;
        }
        // Qt shows mnemonics and the shortcut after a tab as Windows does.
        QString text = QString::fromUtf8(item.text.c_str());
        if (item.popup) {
            QMenu* sub = target->addMenu(text);
            sub->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            HMENU popup = item.popup;
            int position = static_cast<int>(pos);
            // Each opening runs the callback first and then refills, so items the callback adds,
            // checks or greys show up at once. If the menu has been destroyed by then,
            // rixFillQMenu leaves the sub-menu empty.
            QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, popup, position, aboutToShow] {
                if (aboutToShow) aboutToShow(popup, position);
                rixFillQMenu(sub, popup, aboutToShow);
            });
            rixFillQMenu(sub, popup, aboutToShow);
            continue;
        }
        QAction* action = target->addAction(text);
        // The command id travels with the action, so a triggered action can be traced back to its
        // menu item.
        action->setData(item.id);
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        action->setCheckable((item.flags & MF_CHECKED) != 0);
        action->setChecked((item.flags & MF_CHECKED) != 0);
        if (item.flags & MF_DEFAULT) {
            QFont f = action->font();
            f.setBold(true);
            action->setFont(f);
        }
    }
}

CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!rixIsMenu(menu)) return nullptr;
    if (menu->wrapper) return menu->wrapper;
    if (!menu->temporary) {
        menu->temporary = std::make_unique<CMenu>();
        // The handle is set directly, not through Attach, so `wrapper` stays null and a real owner
        // can still attach later.
        menu->temporary->m_hMenu = menu;
    }
    return menu->temporary.get();
}

BOOL CMenu::Attach(HMENU menu) {
    // A menu has at most one owner. Attach refuses a dead handle, a menu that is already owned,
    // and an object that already holds one.
    if (m_hMenu || !rixIsMenu(menu) || menu->wrapper) return FALSE;
    m_hMenu = menu;
    menu->wrapper = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    // After this the menu has no owner, and whoever takes the returned handle must attach or
    // destroy it.
    if (rixIsMenu(menu) && menu->wrapper == this) menu->wrapper = nullptr;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::CreateMenu() { return Attach(newMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(newMenu()); }

BOOL CMenu::LoadMenu(UINT id) { return LoadMenu(AfxGetResourceHandle(), id); }

BOOL CMenu::LoadMenu(HINSTANCE instance, UINT id) { return LoadMenuIndirect(rixFindMenu(instance, id)); }

// Turns a flat list with nesting levels into a tree. `open[n]` is the menu that takes items of
// level n. For levels 0 (popup), 1, 1, 0, the popup makes `open` {root, popup}, both level 1 items
// go into the popup, and the last item cuts `open` back to {root}.
BOOL CMenu::LoadMenuIndirect(const RixMenuResource* resource) {
    if (m_hMenu || !resource || (resource->count && !resource->items)) return FALSE;
    HMENU root = newMenu();
    std::vector<HMENU> open{root};
    for (unsigned i = 0; i < resource->count; ++i) {
        const RixMenuItemResource& r = resource->items[i];
        // A level may be at most one deeper than the last popup: level 1 straight after a plain
        // level 0 item finds one open menu and fails. Destroying the root also frees the popups
        // already hung in it.
        if (r.level < 0 || static_cast<size_t>(r.level) >= open.size()) {
            destroyMenu(root);
            return FALSE;
        }
        open.resize(static_cast<size_t>(r.level) + 1);
        if (r.flags & MF_POPUP) {
            HMENU popup = newMenu();
            open.back()->items.push_back(makeItem(r.flags, reinterpret_cast<UINT_PTR>(popup), r.text));
            open.push_back(popup);
        } else {
            open.back()->items.push_back(makeItem(r.flags, r.id, r.text));
        }
    }
    return Attach(root);
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    HMENU menu = Detach();
    if (!rixIsMenu(menu)) return FALSE;
    destroyMenu(menu);
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, const char* text) {
    if (!rixIsMenu(m_hMenu)) return FALSE;
    // The popup must be live, because the new item takes it over and destroys it together with
    // this menu.
    if ((flags & MF_POPUP) && !rixIsMenu(reinterpret_cast<HMENU>(idOrPopup))) return FALSE;
    m_hMenu->items.push_back(makeItem(flags, idOrPopup, text));
    changed(m_hMenu);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const char* text) {
    if (!rixIsMenu(m_hMenu)) return FALSE;
    if ((flags & MF_POPUP) && !rixIsMenu(reinterpret_cast<HMENU>(idOrPopup))) return FALSE;
    HMENU owner = m_hMenu;
    // The default is the end of this menu, used when a position is too large or a command id is
    // not found. With 3 items, position 1 inserts before the second one and position 9 appends. A
    // command id found in a sub-menu inserts there, before that item.
    size_t index = m_hMenu->items.size();
    if (flags & MF_BYPOSITION) {
        if (position < index) index = position;
    } else if (RixMenuItem* before = rixFindMenuItem(m_hMenu, position, MF_BYCOMMAND, &owner)) {
        index = static_cast<size_t>(before - owner->items.data());
    }
    owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(index),
                        makeItem(flags & ~MF_BYPOSITION, idOrPopup, text));
    changed(m_hMenu);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const char* text) {
    RixMenuItem* item = rixFindMenuItem(m_hMenu, position, flags & MF_BYPOSITION);
    if (!item) return FALSE;
    // Saved before the item is overwritten. The old sub-menu is destroyed unless the same one is
    // passed in again.
    HMENU oldPopup = item->popup;
    *item = makeItem(flags & ~MF_BYPOSITION, idOrPopup, text);
    if (oldPopup && oldPopup != item->popup) destroyMenu(oldPopup);
    changed(m_hMenu);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    HMENU owner = nullptr;
    RixMenuItem* item = rixFindMenuItem(m_hMenu, position, flags & MF_BYPOSITION, &owner);
    if (!item) return FALSE;
    // Read before the erase, which invalidates `item`. A plain item gives null here, which
    // destroyMenu ignores.
    HMENU popup = item->popup;
    owner->items.erase(owner->items.begin() + (item - owner->items.data()));
    destroyMenu(popup);
    changed(m_hMenu);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    HMENU owner = nullptr;
    RixMenuItem* item = rixFindMenuItem(m_hMenu, position, flags & MF_BYPOSITION, &owner);
    if (!item) return FALSE;
    // The sub-menu is not destroyed and no longer has a parent, so the caller must keep its handle
    // to reuse or destroy it.
    owner->items.erase(owner->items.begin() + (item - owner->items.data()));
    changed(m_hMenu);
    return TRUE;
}

int CMenu::GetMenuItemCount() const { return rixIsMenu(m_hMenu) ? static_cast<int>(m_hMenu->items.size()) : -1; }

UINT CMenu::GetMenuItemID(int position) const {
    if (!rixIsMenu(m_hMenu) || position < 0 || position >= static_cast<int>(m_hMenu->items.size())) return 0;
    const RixMenuItem& item = m_hMenu->items[static_cast<size_t>(position)];
    if (item.popup) return static_cast<UINT>(-1);
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    const RixMenuItem* i = rixFindMenuItem(m_hMenu, item, flags & MF_BYPOSITION);
    if (!i) return static_cast<UINT>(-1);
    UINT state = i->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_DEFAULT);
    // For a sub-menu the item count replaces everything above the low byte: MF_POPUP (0x10) with 3
    // items gives 0x310.
    if (i->popup && rixIsMenu(i->popup)) state = (state & 0xFF) | (static_cast<UINT>(i->popup->items.size()) << 8);
    return state;
}

std::string CMenu::GetMenuString(UINT item, UINT flags) const {
    const RixMenuItem* i = rixFindMenuItem(m_hMenu, item, flags & MF_BYPOSITION);
    return i ? i->text : std::string();
}

int CMenu::GetMenuString(UINT item, char* buffer, int maxCount, UINT flags) const {
    std::string text = GetMenuString(item, flags);
    if (!buffer || maxCount <= 0) return static_cast<int>(text.size());
    // Leaves room for the terminator: "Open file" with maxCount 5 copies "Open" and returns 4.
    // Without a buffer the full length is returned instead.
    size_t n = std::min(text.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

CMenu* CMenu::GetSubMenu(int position) const {
    if (!rixIsMenu(m_hMenu) || position < 0 || position >= static_cast<int>(m_hMenu->items.size())) return nullptr;
    // A plain item has a null popup, for which FromHandle returns null.
    return FromHandle(m_hMenu->items[static_cast<size_t>(position)].popup);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    RixMenuItem* i = rixFindMenuItem(m_hMenu, item, check & MF_BYPOSITION);
    if (!i) return static_cast<UINT>(-1);
    UINT previous = i->flags & MF_CHECKED;
    i->flags = (i->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    changed(m_hMenu);
    return previous;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    RixMenuItem* i = rixFindMenuItem(m_hMenu, item, enable & MF_BYPOSITION);
    if (!i) return static_cast<UINT>(-1);
    UINT previous = i->flags & (MF_GRAYED | MF_DISABLED);
    // MF_ENABLED is 0, so passing it clears both bits and enables the item.
    i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    changed(m_hMenu);
    return previous;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
    if (!rixIsMenu(m_hMenu)) return FALSE;
    // Saved now because the owner's window may be destroyed while the popup is open; the handle is
    // tested before the command is sent.
    HWND ownerHandle = owner ? owner->m_hWnd : nullptr;
    if (owner && !(flags & TPM_NONOTIFY))
        owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), MAKELPARAM(0, FALSE));
    // Checked again because the owner's WM_INITMENUPOPUP handler may have destroyed the menu.
    if (!rixIsMenu(m_hMenu)) return FALSE;
    UINT id = CModalDriver::current().runPopupMenu(*this, flags, CPoint(x, y), owner);
    // A chosen id must name an enabled command of this menu.
    RixMenuItem* item = id ? rixFindMenuItem(m_hMenu, id, MF_BYCOMMAND) : nullptr;
    // Looked up only after the popup has closed, so an item greyed or removed in the meantime
    // counts as no choice. The search covers sub-menus as well.
    if (!item || (item->flags & (MF_GRAYED | MF_DISABLED))) id = 0;
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(id);
    // Only the low 16 bits of the id fit into the message; the zero high word marks a menu
    // command.
    if (id && IsWindow(ownerHandle)) owner->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
    return TRUE;
}
