#pragma once
#include "host/aec/AecResourceOverride.h"

// Makes the module's resource module current for dialogs, menus and string
// loads while it lives.
class ResourceScope {
public:
    ResourceScope();
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    AecResourceOverride m_override;
};
