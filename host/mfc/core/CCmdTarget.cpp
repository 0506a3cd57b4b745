/*
 * Supplies the end of command routing: the base answers FALSE for every command, so overrides can
 * fall back on it.
 */
#include "host/mfc/core/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

BOOL CCmdTarget::OnCmdMsg(UINT, int, void*, AFX_CMDHANDLERINFO*) { return FALSE; }
