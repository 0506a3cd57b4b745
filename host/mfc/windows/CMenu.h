#pragma once
// A menu: a menu bar or popup made of items (command ids, texts, separators,
// sub-menus). LoadMenu builds one from a resource module's menu; a menu
// object destroys its menu with itself. TrackPopupMenu shows a popup
// through the modal driver and sends the chosen command to the owner window
// before it returns.
#include <string>

#include "host/mfc/core/CObject.h"
#include "host/win32/MenuFlags.h"
#include "host/win32/ResourceData.h"

class CWnd;

class CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    // The object of a menu handle: its owner, or a wrapper that lives as
    // long as the menu.
    static CMenu* FromHandle(HMENU menu);
    BOOL Attach(HMENU menu);
    HMENU Detach();

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Menu `id` of the current resources (AfxGetResourceHandle) or of `instance`.
    BOOL LoadMenu(UINT id);
    BOOL LoadMenu(HINSTANCE instance, UINT id);
    // A menu from resource data; FALSE for data whose levels do not nest.
    BOOL LoadMenuIndirect(const RixMenuResource* menu);
    BOOL DestroyMenu();

    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, const char* text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, const char* text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, const char* text = nullptr);
    // Removes an item; DeleteMenu also destroys its sub-menu.
    BOOL DeleteMenu(UINT position, UINT flags);
    BOOL RemoveMenu(UINT position, UINT flags);

    int GetMenuItemCount() const;
    // The command id at a position: 0 for a separator, (UINT)-1 for a sub-menu.
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, char* buffer, int maxCount, UINT flags) const;
    std::string GetMenuString(UINT item, UINT flags) const;
    template <class STRING>
    int GetMenuString(UINT item, STRING& text, UINT flags) const {
        std::string s = GetMenuString(item, flags);
        text = s.c_str();
        return static_cast<int>(s.size());
    }
    CMenu* GetSubMenu(int position) const;
    // Previous state (MF_CHECKED / MF_UNCHECKED), (UINT)-1 when there is no such item.
    UINT CheckMenuItem(UINT item, UINT check);
    // Previous state (MF_ENABLED / MF_GRAYED / MF_DISABLED), (UINT)-1 when none.
    UINT EnableMenuItem(UINT item, UINT enable);

    // Shows the popup at screen point (x, y). The owner gets WM_INITMENUPOPUP
    // first (unless TPM_NONOTIFY) and the chosen command as WM_COMMAND.
    // Returns TRUE, or with TPM_RETURNCMD the chosen id (0: none).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);
};
