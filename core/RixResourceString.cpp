#include "core/RixResourceString.h"

#include "host/aec/AecResourceManager.h"
#include "host/aec/AecResourceModule.h"

const char* resourceModuleName() { return "RixProbix45"; }

AecRmCString rixResourceString(RixString::Id id) {
    AecRmCString text;
    text.LoadString(resourceModuleName(), id);
    return text;
}

RixResourceLabels::RixResourceLabels() {
    // Every handler makes one of these for every object it describes.
    static unsigned long s_generation = ~0ul;
    static AecResourceModule* s_module = nullptr;
    AecResourceManager& manager = AecResourceManager::instance();
    if (manager.generation() != s_generation) {
        s_module = manager.module(resourceModuleName());
        s_generation = manager.generation();
    }
    m_module = s_module;
}

const char* RixResourceLabels::operator()(RixString::Id id) const {
    if (m_module)
        if (const char* text = m_module->string(id)) return text;
    // Through the manager, which tells of the missing string.
    AecRmCString missing;
    missing.LoadString(resourceModuleName(), id);
    return "";
}
