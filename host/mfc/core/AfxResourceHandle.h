#pragma once
// The resource instance that dialogs, form views, property pages, menus and
// string loads without an explicit instance take their templates from. The
// application framework makes its module's resources current for a scope.
#include "host/win32/ModuleInstance.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);
