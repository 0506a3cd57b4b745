#pragma once
#include "host/aec/AecRmCString.h"
#include "host/win32/ResourceData.h"

class AecResourceModule;
class CMenu;

// Finds, loads and keeps the resource modules of the applications, keyed by
// module name ("RixProbix45"). An application registers the file name of its
// resource module and the directory it lives in; on first use the manager
// picks the file by the language table of the global settings (section
// "Language", key "CurrentLanguage", then the module's key under
// "Language\<language>") and falls back to the registered file name. File
// names match without regard to ASCII case.
//
// A missing module or string never fails hard: lookups give empty results and
// one warning per module or per string id.
class AecResourceManager {
public:
    static AecResourceManager& instance();

    // Registers (or registers again, closing what was loaded) a module's
    // resources. `fileName` may be empty when only the language table names
    // the file; a null or empty `directory` means the current directory.
    void registerModule(const char* moduleName, const char* fileName, const char* directory);
    // Closes the module's resource file; pointers into it become invalid.
    void unregisterModule(const char* moduleName);
    bool isRegistered(const char* moduleName) const;
    // Changes whenever a registration does, so that a module found by name
    // may be kept until then.
    unsigned long generation() const { return m_generation; }

    // The loaded resources of `moduleName` (null: the current module);
    // null when none can be loaded.
    AecResourceModule* module(const char* moduleName);

    // String `id` of a module (null: the current module). A missing string
    // empties `text` and returns false.
    bool loadString(const char* moduleName, unsigned id, AecRmCString& text);
    const RixMenuResource* loadMenu(const char* moduleName, unsigned id);
    // A new menu built from menu `id`, for the caller to delete; null when
    // the module has no such menu or it cannot be built.
    CMenu* newMenu(const char* moduleName, unsigned id);
    const RixDialogResource* loadDialog(const char* moduleName, unsigned id);
    const RixVersionResource* versionInfo(const char* moduleName);

    // The module whose resources dialogs, menus and string loads without a
    // module name use; "" when none. AecResourceOverride sets it for a scope.
    const char* currentModuleName() const;
    void setCurrentModuleName(const char* moduleName);

    // The path of the file in `directory` whose name equals `fileName` but
    // for ASCII case (an exact match first); empty when there is none.
    static AecRmCString findFile(const char* directory, const char* fileName);

    AecResourceManager(const AecResourceManager&) = delete;
    AecResourceManager& operator=(const AecResourceManager&) = delete;

private:
    struct Data;
    AecResourceManager();
    AecResourceModule* resolve(const char* moduleName);

    Data* m_data;  // never freed: modules stay open until the process ends
    unsigned long m_generation = 0;
};
