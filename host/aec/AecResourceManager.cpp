/*
 * Keeps a table of named resource modules and serves strings, menus, dialogs and version data from
 * them. Registering only records names; the first lookup through module() has resolve() choose and
 * open a file, and the outcome, success or failure, is kept until the name is registered again or
 * removed. The load functions go through module(), so a null name means the current module in each
 * of them. Returned resource pointers lead into the loaded module and die with it.
 */
#include "host/aec/AecResourceManager.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "host/aec/AecResourceModule.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecWarning.h"
#include "host/mfc/windows/CMenu.h"

namespace fs = std::filesystem;

namespace {

struct Registration {
    std::string fileName;
    std::string directory;
    std::unique_ptr<AecResourceModule> module;
    bool tried = false;  // a module that failed to load is not tried again
};

bool equalNoCase(const std::string& a, const std::string& b) {
    return AecRmCString(a.c_str()).CompareNoCase(b.c_str()) == 0;
}

}  // namespace

struct AecResourceManager::Data {
    std::map<std::string, Registration> modules;
    std::string current;
    std::set<std::pair<std::string, unsigned>> warnedStrings;
    std::set<std::string> warnedModules;

    // Asking also marks the name: insert().second is true only when the name was not yet in the
    // set.
    bool firstWarning(const std::string& moduleName) {
        return warnedModules.insert(moduleName).second;
    }
};

AecResourceManager& AecResourceManager::instance() {
    // Allocated and not deleted, so no static destructor runs for it and calls made during process
    // exit still find it.
    static AecResourceManager* manager = new AecResourceManager;
    return *manager;
}

AecResourceManager::AecResourceManager() : m_data(new Data) {}

void AecResourceManager::registerModule(const char* moduleName, const char* fileName,
                                        const char* directory) {
    if (!moduleName || !*moduleName) return;
    ++m_generation;
    Registration& r = m_data->modules[moduleName];
    // Closes the old file at once. Holders of pointers into it must compare generation(), raised
    // above, before using them again.
    r.module.reset();
    // Gives a module that failed to load another chance under its new names.
    r.tried = false;
    r.fileName = fileName ? fileName : "";
    r.directory = directory && *directory ? directory : ".";
    m_data->warnedModules.erase(moduleName);
}

void AecResourceManager::unregisterModule(const char* moduleName) {
    if (!moduleName) return;
    ++m_generation;
    m_data->modules.erase(moduleName);
}

bool AecResourceManager::isRegistered(const char* moduleName) const {
    return moduleName && m_data->modules.count(moduleName) != 0;
}

// Only the last path component is matched without case; directories must match exactly. With
// directory "/opt/app" and name "res/Main.so", the search is in "/opt/app/res" for "Main.so". If
// that is absent but "main.so" and "MAIN.so" exist, "MAIN.so" wins, as 'M' sorts before 'm'. An
// absolute name overrides the directory.
AecRmCString AecResourceManager::findFile(const char* directory, const char* fileName) {
    if (!fileName || !*fileName) return AecRmCString();
    fs::path name(fileName);
    fs::path dir = (directory && *directory) ? fs::path(directory) : fs::path(".");
    if (name.is_absolute()) {
        dir = name.parent_path();
    } else if (name.has_parent_path()) {
        dir /= name.parent_path();
    }
    std::string leaf = name.filename().string();
    // The error_code overloads turn a missing or unreadable directory into an empty result instead
    // of an exception.
    std::error_code ec;
    if (fs::is_regular_file(dir / leaf, ec)) return AecRmCString((dir / leaf).c_str());
    // The smallest matching name wins, so the choice does not depend on the
    // order the file system lists a directory in.
    std::string best;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (equalNoCase(candidate, leaf) && it->is_regular_file(ec) &&
            (best.empty() || candidate < best))
            best = candidate;
    }
    return best.empty() ? AecRmCString() : AecRmCString((dir / best).c_str());
}

// Pass 0 tries the file named by the language table, pass 1 the registered one. The name must
// already be registered, since operator[] would otherwise add an empty entry. The caller takes
// ownership of the result.
AecResourceModule* AecResourceManager::resolve(const char* moduleName) {
    Registration& r = m_data->modules[moduleName];
    std::string language, chosen;
    if (AecSettingsStore* global = AecSettingsStore::global()) {
        AecRmCString text;
        if (global->getString("Language", "CurrentLanguage", text)) language = text.GetString();
        if (!language.empty() &&
            global->getString(("Language\\" + language).c_str(), moduleName, text))
            chosen = text.GetString();
    }
    std::string problems;
    for (int pass = 0; pass < 2; ++pass) {
        const std::string& file = pass == 0 ? chosen : r.fileName;
        // When both names are the same file, a second try would only report the same failure
        // twice.
        if (file.empty() || (pass == 1 && equalNoCase(file, chosen))) continue;
        // The separator is added before the outcome is known. If this pass then opens its file,
        // the text ends in "; ", which is why the warning below cuts two characters.
        if (!problems.empty()) problems += "; ";
        AecRmCString path = findFile(r.directory.c_str(), file.c_str());
        if (path.IsEmpty()) {
            problems += file + (pass == 0 ? " (language " + language + ")" : std::string()) +
                        " is not in " + r.directory;
            continue;
        }
        AecRmCString error;
        if (AecResourceModule* module = AecResourceModule::open(path, error)) {
            if (!problems.empty())
                aecWarning("resources of %s: %s; %s is used instead", moduleName,
                           problems.substr(0, problems.size() - 2).c_str(), path.GetString());
            return module;
        }
        problems += error.GetString();
    }
    if (problems.empty()) problems = "no resource file is named";
    if (!language.empty() && chosen.empty())
        problems += " (language " + language + " names no file for it)";
    aecWarning("resources of %s cannot be loaded: %s", moduleName, problems.c_str());
    return nullptr;
}

AecResourceModule* AecResourceManager::module(const char* moduleName) {
    // Only null selects the current module; an empty name is no module at all and ends in the
    // warning below.
    std::string name = moduleName ? moduleName : m_data->current;
    if (name.empty()) {
        if (m_data->firstWarning(""))
            aecWarning("a resource was asked for while no resource module is current");
        return nullptr;
    }
    auto it = m_data->modules.find(name);
    if (it == m_data->modules.end()) {
        if (m_data->firstWarning(name))
            aecWarning("resources of %s are asked for but were never registered", name.c_str());
        return nullptr;
    }
    Registration& r = it->second;
    if (!r.tried) {
        // Set before resolving, so a failure is remembered and a nested request for the same name
        // gets null instead of starting a second load.
        r.tried = true;
        r.module.reset(resolve(name.c_str()));
    }
    return r.module.get();
}

bool AecResourceManager::loadString(const char* moduleName, unsigned id, AecRmCString& text) {
    // Emptied first, so each failure path below leaves the text empty.
    text.Empty();
    AecResourceModule* resources = module(moduleName);
    if (!resources) return false;
    const char* found = resources->string(id);
    // Null means the id is absent; a string that exists but is empty counts as found.
    if (!found) {
        std::string name = moduleName ? moduleName : m_data->current;
        if (m_data->warnedStrings.insert({name, id}).second)
            aecWarning("resource string %u of %s is missing (%s)", id, name.c_str(),
                       resources->path());
        return false;
    }
    text = found;
    return true;
}

const RixMenuResource* AecResourceManager::loadMenu(const char* moduleName, unsigned id) {
    AecResourceModule* resources = module(moduleName);
    return resources ? resources->menu(id) : nullptr;
}

CMenu* AecResourceManager::newMenu(const char* moduleName, unsigned id) {
    const RixMenuResource* data = loadMenu(moduleName, id);
    if (!data) return nullptr;
    auto* menu = new CMenu;
    if (!menu->LoadMenuIndirect(data)) {
        delete menu;
        return nullptr;
    }
    return menu;
}

const RixDialogResource* AecResourceManager::loadDialog(const char* moduleName, unsigned id) {
    AecResourceModule* resources = module(moduleName);
    return resources ? resources->dialog(id) : nullptr;
}

const RixVersionResource* AecResourceManager::versionInfo(const char* moduleName) {
    AecResourceModule* resources = module(moduleName);
    return resources ? resources->versionInfo() : nullptr;
}

// The pointer leads into the stored name, so copy it before calling setCurrentModuleName.
const char* AecResourceManager::currentModuleName() const { return m_data->current.c_str(); }

// Neither loads the module nor checks that it is registered; that happens at the next lookup.
void AecResourceManager::setCurrentModuleName(const char* moduleName) {
    m_data->current = moduleName ? moduleName : "";
}
