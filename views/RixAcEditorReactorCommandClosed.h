#pragma once
#include "host/ap/AcEditorReactor.h"

// Brings the drawing tree up to date at the end of every command, whatever
// the command and however it ended. It adds itself to the host editor while
// it lives.
class RixAcEditorReactorCommandClosed : public AcEditorReactor {
    ACRX_DECLARE_MEMBERS(RixAcEditorReactorCommandClosed)
public:
    RixAcEditorReactorCommandClosed();
    ~RixAcEditorReactorCommandClosed() override;
    RixAcEditorReactorCommandClosed(const RixAcEditorReactorCommandClosed&) = delete;
    RixAcEditorReactorCommandClosed& operator=(const RixAcEditorReactorCommandClosed&) = delete;

    void commandEnded(const char* cmdStr) override;
    void commandCancelled(const char* cmdStr) override;
    void commandFailed(const char* cmdStr) override;
};
