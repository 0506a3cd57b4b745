#pragma once
// Menu data behind an HMENU, and its conversion to Qt menus. Internal.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/win32/Win32Types.h"

class CMenu;
class QMenu;

struct RixMenuItem {
    UINT id = 0;
    UINT flags = 0;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_DEFAULT
    std::string text;
    HMENU popup = nullptr;
};

struct HMENU__ {
    std::vector<RixMenuItem> items;
    CMenu* wrapper = nullptr;             // the CMenu that owns the handle, if any
    std::unique_ptr<CMenu> temporary;     // wrapper made by CMenu::FromHandle
    std::function<void()> changed;        // a menu bar showing this menu
};

bool rixIsMenu(HMENU menu);
// The item of `menu` at a position (MF_BYPOSITION) or with a command id,
// searched in sub-menus too; null when there is none.
RixMenuItem* rixFindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* owner = nullptr);
// Fills a Qt menu with the items of `menu`. Choosing an item reports its id;
// `aboutToShow` runs before a sub-menu opens (with the sub-menu and its
// position) and may change the items.
void rixFillQMenu(QMenu* target, HMENU menu, const std::function<void(HMENU, int)>& aboutToShow);
