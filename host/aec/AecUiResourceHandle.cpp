/*
 * Finds a module's resource instance and swaps the window layer's current one for the life of a
 * scope. Nested scopes must end in reverse order, as locals do, since each puts back the handle it
 * found.
 */
#include "host/aec/AecUiResourceHandle.h"

#include "host/aec/AecResourceManager.h"
#include "host/aec/AecResourceModule.h"
#include "host/mfc/core/AfxResourceHandle.h"
#include "host/win32/ModuleInstance.h"

HINSTANCE aecResourceHandle(const char* moduleName) {
    AecResourceModule* module = AecResourceManager::instance().module(moduleName);
    return module ? rixResourceInstance(module->data()) : nullptr;
}

AecUiResourceHandleScope::AecUiResourceHandleScope(HINSTANCE instance)
    : m_previous(AfxGetResourceHandle()), m_changed(instance != nullptr) {
    if (m_changed) AfxSetResourceHandle(instance);
}

AecUiResourceHandleScope::~AecUiResourceHandleScope() {
    if (m_changed) AfxSetResourceHandle(m_previous);
}
