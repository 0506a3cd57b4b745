#pragma once
// An object that commands are routed to. OnCmdMsg receives a command id and
// a code: CN_COMMAND (a menu item or button was chosen), CN_UPDATE_COMMAND_UI
// (the state of the command is asked for; `extra` is the CCmdUI to fill) or a
// control notification code. It returns TRUE when it handled the message.
// A non-null `handlerInfo` asks only whether a handler exists.
#include "host/mfc/core/CObject.h"

constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

class CCmdTarget;
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
};
