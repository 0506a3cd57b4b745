/*
 * Hands out module handles backed by one map, keyed by the dlopen handle for shared objects and by
 * the table address for tables in memory. Loading checks the file, opens it, then asks its
 * exported function for the resource tables, which the lookups later read through the handle.
 * Functions that take a handle search the map for it before dereferencing it, so a pointer that is
 * not registered gives null, zero or FALSE.
 */
#include "host/win32/ModuleInstance.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/rx/ModuleImageCheck.h"

struct HINSTANCE__ {
    void* library = nullptr;  // null for tables in memory
    std::string path;
    const RixResourceModule* tables = nullptr;
    bool stringsSorted = true;
    int references = 1;
};

namespace {

std::map<const void*, HINSTANCE>& instancesByKey() {
    static std::map<const void*, HINSTANCE> instances;
    return instances;
}

// Searches by value, since the key of a handle cannot be had without dereferencing it.
bool isLive(HINSTANCE instance) {
    if (!instance) return false;
    for (const auto& entry : instancesByKey())
        if (entry.second == instance) return true;
    return false;
}

bool validTables(const RixResourceModule* t) {
    return t && t->magic == kRixResourceMagic && t->version == kRixResourceFormat;
}

// Ids must rise strictly for the binary search in rixFindString: 1, 5, 9 keeps the flag, while 1,
// 5, 5 clears it and makes lookups scan from the front.
void attachTables(HINSTANCE instance, const RixResourceModule* tables) {
    instance->tables = tables;
    if (!tables || !tables->strings) return;
    for (unsigned i = 1; i < tables->stringCount; ++i)
        if (tables->strings[i - 1].id >= tables->strings[i].id) {
            instance->stringsSorted = false;
            break;
        }
}

}  // namespace

HINSTANCE LoadLibraryA(const char* path) {
    if (!path || !*path) return nullptr;
    std::string damage;
    // This has to come before dlopen, which already runs the library's initialisers. The damage
    // text is not passed on to the caller.
    if (!ModuleImageCheck::check(path, damage)) return nullptr;
    // RTLD_NOW makes an unresolved symbol fail here and not at a later call; RTLD_LOCAL keeps the
    // export that every resource module shares by name from being visible to other libraries.
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    auto& instances = instancesByKey();
    // dlopen gives the same handle for an object that is already open, even through another
    // spelling of its path; the instance keeps the first path.
    auto it = instances.find(library);
    if (it != instances.end()) {
        // dlopen counted this open too; FreeLibrary closes once per open.
        ++it->second->references;
        return it->second;
    }
    auto* instance = new HINSTANCE__;
    instance->library = library;
    instance->path = path;
    // A library without the export, or with tables of another magic or format, still loads. Its
    // tables stay null and GetProcAddress works on it.
    if (auto fn = reinterpret_cast<RixResourceModuleFunc>(dlsym(library, RIX_RESOURCE_MODULE_SYMBOL))) {
        const RixResourceModule* tables = fn();
        if (validTables(tables)) attachTables(instance, tables);
    }
    instances[library] = instance;
    return instance;
}

// Tables and strings found through the instance may lie inside the library, so they must not be
// used after the last close. Instances of tables in memory are refused.
BOOL FreeLibrary(HINSTANCE instance) {
    if (!isLive(instance) || !instance->library) return FALSE;
    // Kept apart because the instance may be deleted before dlclose needs the handle. After two
    // loads, the first call lowers the count to 1 and closes once; the second removes the instance
    // and closes again.
    void* library = instance->library;
    if (--instance->references == 0) {
        instancesByKey().erase(library);
        delete instance;
    }
    dlclose(library);
    return TRUE;
}

void* GetProcAddress(HINSTANCE instance, const char* name) {
    if (!isLive(instance) || !instance->library || !name) return nullptr;
    return dlsym(instance->library, name);
}

DWORD GetModuleFileNameA(HINSTANCE instance, char* buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    buffer[0] = '\0';
    if (!isLive(instance) || instance->path.empty()) return 0;
    // One byte is reserved for the terminator: "/a/b.so" with size 4 gives "/a/" and returns 3.
    DWORD n = static_cast<DWORD>(std::min<size_t>(instance->path.size(), size - 1));
    std::memcpy(buffer, instance->path.data(), n);
    buffer[n] = '\0';
    return n;
}

// The address of the tables is their identity, and the instance keeps that pointer without
// copying, so the tables must stay in place for the rest of the process.
HINSTANCE rixResourceInstance(const RixResourceModule* tables) {
    if (!validTables(tables)) return nullptr;
    auto& instances = instancesByKey();
    auto it = instances.find(tables);
    if (it != instances.end()) return it->second;
    // Instances of tables in memory live as long as the process.
    static std::vector<std::unique_ptr<HINSTANCE__>> owned;
    owned.push_back(std::make_unique<HINSTANCE__>());
    HINSTANCE instance = owned.back().get();
    attachTables(instance, tables);
    instances[tables] = instance;
    return instance;
}

const RixResourceModule* rixResourceTables(HINSTANCE instance) {
    return isLive(instance) ? instance->tables : nullptr;
}

const char* rixFindString(HINSTANCE instance, UINT id) {
    const RixResourceModule* t = rixResourceTables(instance);
    if (!t || !t->strings) return nullptr;
    const RixStringResource* begin = t->strings;
    const RixStringResource* end = t->strings + t->stringCount;
    if (instance->stringsSorted) {
        // lower_bound stops at the first id not below the wanted one, so the id still has to be
        // compared: looking for 6 in 5, 9 stops at 9 and gives null.
        auto it = std::lower_bound(begin, end, id, [](const RixStringResource& s, UINT v) { return s.id < v; });
        return it != end && it->id == id ? it->text : nullptr;
    }
    auto it = std::find_if(begin, end, [id](const RixStringResource& s) { return s.id == id; });
    return it != end ? it->text : nullptr;
}

const RixMenuResource* rixFindMenu(HINSTANCE instance, UINT id) {
    const RixResourceModule* t = rixResourceTables(instance);
    if (!t || !t->menus) return nullptr;
    for (unsigned i = 0; i < t->menuCount; ++i)
        if (t->menus[i].id == id) return &t->menus[i];
    return nullptr;
}

const RixIconResource* rixFindIcon(HINSTANCE instance, UINT id) {
    const RixResourceModule* t = rixResourceTables(instance);
    if (!t || !t->icons) return nullptr;
    for (unsigned i = 0; i < t->iconCount; ++i)
        if (t->icons[i].id == id && t->icons[i].pixels && t->icons[i].width > 0 && t->icons[i].height > 0)
            return &t->icons[i];
    return nullptr;
}

const RixDialogResource* rixFindDialog(HINSTANCE instance, UINT id) {
    const RixResourceModule* t = rixResourceTables(instance);
    if (!t || !t->dialogs) return nullptr;
    for (unsigned i = 0; i < t->dialogCount; ++i)
        if (t->dialogs[i].id == id) return &t->dialogs[i];
    return nullptr;
}

// A null buffer or a size below 1 returns before anything is written; otherwise the buffer is
// terminated first, so a missing string leaves it empty.
int LoadStringA(HINSTANCE instance, UINT id, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    const char* text = rixFindString(instance, id);
    if (!text) return 0;
    int n = static_cast<int>(std::min<size_t>(std::strlen(text), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, text, static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}
