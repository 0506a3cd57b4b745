/*
 * Opens a shared object, checks the resource tables it exports and answers lookups by id from
 * them. open() is the only way to get an instance, so the other methods rely on m_data being set
 * and its tables having passed the checks. Strings get an index when the module opens, while menus
 * and dialogs are searched one by one. Nothing is copied out of the tables, so the results last
 * only as long as the handle is open.
 */
#include "host/aec/AecResourceModule.h"

#include <dlfcn.h>

#include <string>

#include "host/rx/ModuleImageCheck.h"

namespace {
// Ids up to here are indexed; larger ones (not used by resource
// compilers) are searched.
constexpr unsigned kMaxStringId = 0xFFFF;
}  // namespace

AecResourceModule* AecResourceModule::open(const char* path, AecRmCString& error) {
    std::string damage;
    // Checked before dlopen, because dlopen maps the file and runs its initialisers.
    if (path && !ModuleImageCheck::check(path, damage)) {
        error.Format("%s: %s", path, damage.c_str());
        return nullptr;
    }
    void* handle = path ? dlopen(path, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle) {
        // Read once into a variable, since dlerror clears its message when called.
        const char* reason = dlerror();
        error = reason ? reason : "no file name";
        return nullptr;
    }
    auto entry = reinterpret_cast<RixResourceModuleFunc>(dlsym(handle, RIX_RESOURCE_MODULE_SYMBOL));
    const RixResourceModule* data = entry ? entry() : nullptr;
    const char* problem = nullptr;
    // The order matters: each test reads data only after the earlier ones have shown it is there.
    // A null table is accepted when its count is zero.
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
    // Builds the index. With ids 3 and 10 it has 11 slots, and the null ones mark missing ids. A
    // null text is stored as "", so the entry still counts as present.
    for (unsigned i = 0; i < data->stringCount; ++i) {
        const RixStringResource& entry = data->strings[i];
        // Keeps one huge id from blowing up the index, which has at most 65536 slots.
        if (entry.id > kMaxStringId) continue;
        if (entry.id >= module->m_stringById.size()) module->m_stringById.resize(entry.id + 1, nullptr);
        // The first of two entries with one id wins, as a search would find it.
        if (!module->m_stringById[entry.id]) module->m_stringById[entry.id] = entry.text ? entry.text : "";
    }
    return module;
}

AecResourceModule::~AecResourceModule() {
    if (m_handle) dlclose(m_handle);
}

const char* AecResourceModule::language() const {
    return m_data->language ? m_data->language : "";
}

const char* AecResourceModule::string(unsigned id) const {
    if (id < m_stringById.size()) return m_stringById[id];
    // An id in the indexed range but past the last slot is known to be missing, so no search is
    // needed.
    if (id <= kMaxStringId) return nullptr;
    for (unsigned i = 0; i < m_data->stringCount; ++i)
        if (m_data->strings[i].id == id) return m_data->strings[i].text ? m_data->strings[i].text : "";
    return nullptr;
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
