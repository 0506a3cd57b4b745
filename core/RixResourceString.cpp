#include "RixResourceString.h"

#include "AecResourceManager.h"
#include "AecResourceModule.h"

const char* resourceModuleName() { return "RixProbix45"; }

AecRmCString rixResourceString(unsigned id) {
    AecRmCString text;
    text.LoadString(resourceModuleName(), id);
    return text;
}

RixResourceLabels::RixResourceLabels() : m_module(AecResourceManager::instance().module(resourceModuleName())) {}

const char* RixResourceLabels::operator()(unsigned id) const {
    if (m_module)
        if (const char* text = m_module->string(id)) return text;
    // Through the manager, which tells of the missing string.
    AecRmCString missing;
    missing.LoadString(resourceModuleName(), id);
    return "";
}
