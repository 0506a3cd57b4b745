#pragma once
#include "host/aec/AecRmCString.h"

// Makes a module's resources current for dialogs, menus and string loads
// while it lives; its destruction restores the module that was current before.
class AecResourceOverride {
public:
    explicit AecResourceOverride(const char* moduleName);
    ~AecResourceOverride();
    AecResourceOverride(const AecResourceOverride&) = delete;
    AecResourceOverride& operator=(const AecResourceOverride&) = delete;

private:
    AecRmCString m_previous;
};
