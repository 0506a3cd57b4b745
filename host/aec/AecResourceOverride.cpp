#include "host/aec/AecResourceOverride.h"

#include "host/aec/AecResourceManager.h"

AecResourceOverride::AecResourceOverride(const char* moduleName)
    : m_previous(AecResourceManager::instance().currentModuleName()) {
    AecResourceManager::instance().setCurrentModuleName(moduleName);
}

AecResourceOverride::~AecResourceOverride() {
    AecResourceManager::instance().setCurrentModuleName(m_previous);
}
