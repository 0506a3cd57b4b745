/*
 * Loads application modules as shared libraries, sends them their init and unload messages, and
 * keeps a record of each one that is loaded. A load resolves the path, checks the image, opens the
 * library, compares interface versions and only then runs the entry point; a failure at any step
 * leaves no record behind. The address of a record doubles as the module's application id, which
 * ties commands and the stack of running applications to it. Commands of a module therefore have
 * to be removed before its record is deleted or its library closed.
 */
#include "host/ap/AcRxDynamicLinker.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <strings.h>
#include <unistd.h>

#include "host/ap/AcEdCommandStack.h"
#include "host/rx/AcRxClass.h"
#include "host/ap/AcRxModule.h"
#include "host/rx/ModuleImageCheck.h"

ACRX_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)

namespace {
// "/opt/apps/tool.so" has its last slash at index 9, so the name is taken from index 10:
// "tool.so". A path without a slash comes back whole.
std::string fileNameOf(const std::string& path) {
    std::size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Runs a module's entry point; a module that throws has refused.
AcRx::AppRetCode callEntry(AcRxEntryPointFn entry, AcRx::AppMsgCode message, void* appId) {
    try {
        return entry(message, appId);
    } catch (...) {
        // An exception thrown at init thus makes loadModule undo the load, and one thrown at
        // unload counts as a refusal.
        return AcRx::kRetError;
    }
}

// Keeps the command table and the current application in step with a
// module while its entry point runs.
class RunningModule {
public:
    RunningModule(AcRxDynamicLinker* linker, void* appId) : m_linker(linker) {
        linker->pushCurrentApp(appId);
        // The previous id is saved because loads can nest: if module A loads B from its entry
        // point, commands A registers after B returns must again belong to A.
        m_previous = acedRegCmds()->registeringApp();
        acedRegCmds()->setRegisteringApp(appId);
    }
    ~RunningModule() {
        acedRegCmds()->setRegisteringApp(m_previous);
        m_linker->popCurrentApp();
    }
    // A copy would run the destructor twice and pop an application it never pushed.
    RunningModule(const RunningModule&) = delete;
    RunningModule& operator=(const RunningModule&) = delete;

private:
    AcRxDynamicLinker* m_linker;
    void* m_previous;
};
}  // namespace

// Matches the stored path, the resolved path or, ignoring case, the bare file name. When the file
// no longer exists realpath fails, and just the first and last tests remain. Two modules with the
// same file name in different directories can both be loaded; the bare name then finds the one
// loaded first.
AcRxDynamicLinker::Module* AcRxDynamicLinker::find(const std::string& pathOrName) {
    char resolved[PATH_MAX];
    std::string absolute = realpath(pathOrName.c_str(), resolved) ? std::string(resolved) : std::string();
    for (Module* m : m_modules)
        if (m->path == pathOrName || (!absolute.empty() && m->path == absolute) ||
            strcasecmp(m->name.c_str(), pathOrName.c_str()) == 0)
            return m;
    return nullptr;
}

const AcRxDynamicLinker::Module* AcRxDynamicLinker::find(const std::string& pathOrName) const {
    // The search changes nothing, so casting const away merely shares the code; the result is
    // const again.
    return const_cast<AcRxDynamicLinker*>(this)->find(pathOrName);
}

bool AcRxDynamicLinker::isLoaded(const std::string& pathOrName) const { return find(pathOrName) != nullptr; }

const AcRxDynamicLinker::Module* AcRxDynamicLinker::module(const std::string& pathOrName) const {
    return find(pathOrName);
}

const AcRxDynamicLinker::Module* AcRxDynamicLinker::moduleOfApp(const void* appId) const {
    for (const Module* m : m_modules)
        if (m->appId == appId) return m;
    return nullptr;
}

std::vector<std::string> AcRxDynamicLinker::loadedModules() const {
    std::vector<std::string> paths;
    for (const Module* m : m_modules) paths.push_back(m->path);
    return paths;
}

bool AcRxDynamicLinker::loadModule(const std::string& path, std::string& error) {
    error.clear();
    char resolved[PATH_MAX];
    if (path.empty() || !realpath(path.c_str(), resolved)) {
        error = "Cannot find module \"" + path + "\".";
        return false;
    }
    std::string absolute = resolved;
    std::string name = fileNameOf(absolute);
    // The path is already resolved here, so a symbolic link to a loaded library is recognised too.
    if (find(absolute)) {
        error = name + " is already loaded.";
        return false;
    }
    std::string damage;
    // Has to come before dlopen, which runs the library's static initialisers: an image refused
    // here has executed no code.
    if (!ModuleImageCheck::check(absolute.c_str(), damage)) {
        error = "Cannot load " + name + ": " + damage + ".";
        return false;
    }
    // RTLD_NOW makes a missing symbol fail here, with a message, instead of at some later call.
    // RTLD_LOCAL keeps the module's symbols out of the lookup for libraries loaded later.
    void* handle = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message when read, so it is called once and the result kept.
        const char* why = dlerror();
        error = "Cannot load " + name + ": " + (why ? why : "unknown reason") + ".";
        return false;
    }
    // A refused library stays mapped: whatever its start-up code registered
    // (run-time classes) keeps pointing into valid code.
    auto version = reinterpret_cast<AcRxGetApiVersionFn>(dlsym(handle, "acrxGetApiVersion"));
    if (!version) {
        error = name + " is not an application module: it has no acrxGetApiVersion.";
        return false;
    }
    unsigned v = version();
    // The versions must be equal; a module built for a newer interface is refused just like one
    // built for an older.
    if (v != kAcrxApiVersion) {
        char buf[160];
        std::snprintf(buf, sizeof buf, " was built for interface version 0x%08X; this host needs 0x%08X.", v,
                      kAcrxApiVersion);
        error = name + buf;
        return false;
    }
    auto entry = reinterpret_cast<AcRxEntryPointFn>(dlsym(handle, "acrxEntryPoint"));
    if (!entry) {
        error = name + " is not an application module: it has no acrxEntryPoint.";
        return false;
    }
    auto* m = new Module();
    m->path = absolute;
    m->name = name;
    m->handle = handle;
    m->appId = m;
    // The record is listed before the entry point runs, so that during init currentAppName and
    // registerAppMDIAware can already find the module by its id.
    m_modules.push_back(m);
    AcRx::AppRetCode rc;
    {
        // The inner scope ends before rc is examined, so the previous application is current again
        // before the record can be deleted.
        RunningModule running(this, m->appId);
        rc = callEntry(entry, AcRx::kInitAppMsg, m->appId);
    }
    if (rc != AcRx::kRetOK) {
        // A failed init may have registered commands already. They go first, while the id they are
        // filed under still belongs to a live record.
        acedRegCmds()->removeCommandsOfApp(m->appId);
        m_modules.erase(std::remove(m_modules.begin(), m_modules.end(), m), m_modules.end());
        delete m;
        error = name + " failed to initialise.";
        return false;
    }
    return true;
}

bool AcRxDynamicLinker::unloadModule(const std::string& pathOrName, std::string& error) {
    error.clear();
    Module* m = find(pathOrName);
    if (!m) {
        error = "Module " + pathOrName + " is not loaded.";
        return false;
    }
    auto entry = reinterpret_cast<AcRxEntryPointFn>(dlsym(m->handle, "acrxEntryPoint"));
    AcRx::AppRetCode rc;
    {
        RunningModule running(this, m->appId);
        // Without an entry point there is nobody to ask, and the unload counts as accepted.
        rc = entry ? callEntry(entry, AcRx::kUnloadAppMsg, m->appId) : AcRx::kRetOK;
    }
    // After a refusal the module stays listed and keeps its commands.
    if (rc != AcRx::kRetOK) {
        error = m->name + " refused to unload.";
        return false;
    }
    // Commands go before dlclose, since their functions lie in the library about to be unmapped;
    // the record goes last because it holds the handle.
    acedRegCmds()->removeCommandsOfApp(m->appId);
    m_modules.erase(std::remove(m_modules.begin(), m_modules.end(), m), m_modules.end());
    dlclose(m->handle);
    delete m;
    return true;
}

void AcRxDynamicLinker::unloadAll() {
    while (!m_modules.empty()) {
        std::string error;
        // Takes the newest module first, so one that relies on an earlier module is told to unload
        // while that one is still there.
        Module* last = m_modules.back();
        if (!unloadModule(last->path, error)) {
            // A module that refuses to unload at exit stays mapped.
            m_modules.pop_back();
            acedRegCmds()->removeCommandsOfApp(last->appId);
            delete last;
        }
    }
}

const char* AcRxDynamicLinker::currentAppName() const {
    // The innermost running application wins; an id that matches no record falls through to the
    // host's own path. The returned pointer belongs to the record or to m_exePath, so a module's
    // path must not be kept past its unloading.
    if (!m_running.empty())
        if (const Module* m = moduleOfApp(m_running.back())) return m->path.c_str();
    if (m_exePath.empty()) {
        char buf[PATH_MAX];
        // readlink adds no terminating zero, so the string is built from the returned length. The
        // result is cached, and later calls skip the lookup.
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        m_exePath = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string("rixhost");
    }
    return m_exePath.c_str();
}

void AcRxDynamicLinker::pushCurrentApp(const void* appId) { m_running.push_back(appId); }

void AcRxDynamicLinker::popCurrentApp() {
    if (!m_running.empty()) m_running.pop_back();
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId, bool aware) {
    for (Module* m : m_modules)
        if (m->appId == appId) {
            m->mdiAware = aware;
            return true;
        }
    // Reached when the id belongs to no loaded module; nothing is changed.
    return false;
}

AcRxDynamicLinker* acrxDynamicLinker() {
    // Created on first use and never deleted, so it is still usable from destructors that run at
    // exit.
    static AcRxDynamicLinker* s_linker = new AcRxDynamicLinker();
    return s_linker;
}

bool acrxRegisterAppMDIAware(void* appId) { return acrxDynamicLinker()->registerAppMDIAware(appId, true); }
bool acrxRegisterAppNotMDIAware(void* appId) { return acrxDynamicLinker()->registerAppMDIAware(appId, false); }
