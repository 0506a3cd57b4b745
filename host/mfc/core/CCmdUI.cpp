/*
 * Applies a command's reported state to a menu item, found by position, or else to a control; the
 * menu wins when both are set. DoUpdate drives it by sending this object to the target's handler,
 * which calls the setters.
 */
#include "host/mfc/core/CCmdUI.h"

#include "host/mfc/controls/CButton.h"
#include "host/mfc/core/CCmdTarget.h"
#include "host/mfc/windows/CMenu.h"

void CCmdUI::Enable(BOOL on) {
    if (m_pMenu)
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    else if (m_pOther)
        m_pOther->EnableWindow(on);
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check) {
    if (m_pMenu)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    else if (auto* button = DYNAMIC_DOWNCAST(CButton, m_pOther))
        button->SetCheck(check);
}

void CCmdUI::SetRadio(BOOL on) { SetCheck(on ? 1 : 0); }

void CCmdUI::SetText(const char* text) {
    if (m_pMenu) {
        // ModifyMenu replaces the item's flags along with its text, so the grayed, disabled and
        // checked bits are read first and passed back in.
        UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
                            m_nID, text);
    } else if (m_pOther) {
        m_pOther->SetWindowText(text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    if (!target) return FALSE;
    m_bEnableChanged = FALSE;
    BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // Disables the command only if no update handler answered, Enable was not called, and the
    // second query, which merely asks because `info` is passed, finds no command handler either.
    if (!handled && disableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        if (!target->OnCmdMsg(m_nID, CN_COMMAND, this, &info)) Enable(FALSE);
    }
    return handled;
}
