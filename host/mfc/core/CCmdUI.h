#pragma once
// The state of one command as its handler reports it (CN_UPDATE_COMMAND_UI):
// enabled, checked, text. For a menu item the changes go to the menu.
#include "host/win32/Win32Types.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);  // 0 unchecked, 1 checked
    virtual void SetRadio(BOOL on = TRUE);
    virtual void SetText(const char* text);
    // Routes the state query to `target`; TRUE when a handler answered.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;  // position in m_pMenu
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;
    CWnd* m_pOther = nullptr;  // a control whose state this is, when not a menu item
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
