#pragma once
#include "host/win32/Win32Types.h"

// The window layer's resource instance of a module's resources, as dialogs,
// property pages and menus look their templates up in; null (the module
// name, or the current module of the resource manager, when moduleName is
// null) when the module has no resources loaded.
HINSTANCE aecResourceHandle(const char* moduleName = nullptr);

// Makes a resource instance the window layer's current one while it lives;
// a null instance leaves the current one as it is.
class AecUiResourceHandleScope {
public:
    explicit AecUiResourceHandleScope(HINSTANCE instance);
    ~AecUiResourceHandleScope();
    AecUiResourceHandleScope(const AecUiResourceHandleScope&) = delete;
    AecUiResourceHandleScope& operator=(const AecUiResourceHandleScope&) = delete;

private:
    HINSTANCE m_previous;
    bool m_changed;
};
