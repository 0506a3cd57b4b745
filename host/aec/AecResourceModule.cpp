#include "AecResourceModule.h"

#include <dlfcn.h>

AecResourceModule* AecResourceModule::open(const char* path, AecRmCString& error) {
    void* handle = path ? dlopen(path, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : "no file name";
        return nullptr;
    }
    auto entry = reinterpret_cast<RixResourceModuleFunc>(dlsym(handle, RIX_RESOURCE_MODULE_SYMBOL));
    const RixResourceModule* data = entry ? entry() : nullptr;
    const char* problem = nullptr;
    if (!entry) problem = "it exports no " RIX_RESOURCE_MODULE_SYMBOL "()";
    else if (!data || data->magic != kRixResourceMagic) problem = "it holds no resource tables";
    else if (data->version != kRixResourceFormat) problem = "its resource format is not supported";
    else if ((data->stringCount && !data->strings) || (data->menuCount && !data->menus) ||
             (data->dialogCount && !data->dialogs))
        problem = "its resource tables are incomplete";
    if (!problem) {
        for (unsigned i = 0; i < data->menuCount && !problem; ++i)
            if (data->menus[i].count && !data->menus[i].items)
                problem = "a menu has no items table";
        for (unsigned i = 0; i < data->dialogCount && !problem; ++i)
            if (data->dialogs[i].count && !data->dialogs[i].controls)
                problem = "a dialog template has no controls table";
    }
    if (problem) {
        error.Format("%s: %s", path, problem);
        dlclose(handle);
        return nullptr;
    }
    auto* module = new AecResourceModule;
    module->m_handle = handle;
    module->m_data = data;
    module->m_path = path;
    for (unsigned i = 1; i < data->stringCount; ++i)
        if (data->strings[i - 1].id > data->strings[i].id) module->m_stringsSorted = false;
    return module;
}

AecResourceModule::~AecResourceModule() {
    if (m_handle) dlclose(m_handle);
}

const char* AecResourceModule::language() const {
    return m_data->language ? m_data->language : "";
}

const char* AecResourceModule::string(unsigned id) const {
    const RixStringResource* strings = m_data->strings;
    const RixStringResource* found = nullptr;
    if (m_stringsSorted) {
        unsigned low = 0, high = m_data->stringCount;
        while (low < high) {
            unsigned mid = low + (high - low) / 2;
            if (strings[mid].id < id) low = mid + 1;
            else high = mid;
        }
        if (low < m_data->stringCount && strings[low].id == id) found = &strings[low];
    } else {
        for (unsigned i = 0; i < m_data->stringCount && !found; ++i)
            if (strings[i].id == id) found = &strings[i];
    }
    if (!found) return nullptr;
    return found->text ? found->text : "";
}

const RixMenuResource* AecResourceModule::menu(unsigned id) const {
    for (unsigned i = 0; i < m_data->menuCount; ++i)
        if (m_data->menus[i].id == id) return &m_data->menus[i];
    return nullptr;
}

const RixDialogResource* AecResourceModule::dialog(unsigned id) const {
    for (unsigned i = 0; i < m_data->dialogCount; ++i)
        if (m_data->dialogs[i].id == id) return &m_data->dialogs[i];
    return nullptr;
}
