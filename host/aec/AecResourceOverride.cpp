/*
 * Switches the current resource module and the window layer's instance for a scope, then puts both
 * back. Nested overrides must end in reverse order.
 */
#include "host/aec/AecResourceOverride.h"

#include "host/aec/AecResourceManager.h"
#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/core/AfxResourceHandle.h"

// m_previous is a copy, because the manager's pointer leads into the very name replaced here.
AecResourceOverride::AecResourceOverride(const char* moduleName)
    : m_previous(AecResourceManager::instance().currentModuleName()), m_previousInstance(AfxGetResourceHandle()) {
    AecResourceManager::instance().setCurrentModuleName(moduleName);
    // A module without loaded resources leaves the window layer's as they are.
    HINSTANCE instance =
        moduleName && AecResourceManager::instance().isRegistered(moduleName) ? aecResourceHandle(moduleName) : nullptr;
    m_instanceChanged = instance != nullptr;
    if (m_instanceChanged) AfxSetResourceHandle(instance);
}

AecResourceOverride::~AecResourceOverride() {
    AecResourceManager::instance().setCurrentModuleName(m_previous);
    if (m_instanceChanged) AfxSetResourceHandle(m_previousInstance);
}
