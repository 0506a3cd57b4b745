#pragma once
#include "host/aec/AecRmCString.h"
#include "host/win32/Win32Types.h"

// Makes a module's resources current for dialogs, menus and string loads
// while it lives: the resource manager's current module and the window
// layer's resource instance; its destruction restores what was current
// before.
class AecResourceOverride {
public:
    explicit AecResourceOverride(const char* moduleName);
    ~AecResourceOverride();
    AecResourceOverride(const AecResourceOverride&) = delete;
    AecResourceOverride& operator=(const AecResourceOverride&) = delete;

private:
    AecRmCString m_previous;
    HINSTANCE m_previousInstance;
    bool m_instanceChanged;
};
