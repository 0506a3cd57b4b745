#pragma once
#include <string>
#include <vector>

#include "host/rx/AcRxObject.h"

// Loads and unloads application modules: dlopen, the interface version
// check, the entry point's load and unload messages, dlclose.
class AcRxDynamicLinker : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker)
public:
    struct Module {
        std::string path;      // as loaded (absolute)
        std::string name;      // file name without directory
        void* handle = nullptr;
        void* appId = nullptr;  // what acrxEntryPoint receives
        bool mdiAware = false;
    };

    AcRxDynamicLinker() = default;
    AcRxDynamicLinker(const AcRxDynamicLinker&) = delete;
    AcRxDynamicLinker& operator=(const AcRxDynamicLinker&) = delete;

    // Loads a module and sends it kInitAppMsg. False, with error saying
    // why, when the file does not open, has no entry point, answers another
    // interface version, or refuses the load message; nothing stays loaded.
    bool loadModule(const std::string& path, std::string& error);
    // Sends kUnloadAppMsg, removes the module's commands and closes it.
    // False when no such module is loaded (by path or file name) or it
    // refuses to unload.
    bool unloadModule(const std::string& pathOrName, std::string& error);
    bool isLoaded(const std::string& pathOrName) const;
    const Module* module(const std::string& pathOrName) const;
    const Module* moduleOfApp(const void* appId) const;
    std::vector<std::string> loadedModules() const;
    // Unloads every module, last loaded first (at exit).
    void unloadAll();

    // The module whose code runs now (its messages and commands); the
    // host's own executable when none.
    const char* currentAppName() const;
    // Its application id; null for the host's own.
    const void* currentAppId() const { return m_running.empty() ? nullptr : m_running.back(); }
    void pushCurrentApp(const void* appId);
    void popCurrentApp();

    bool registerAppMDIAware(void* appId, bool aware);

private:
    Module* find(const std::string& pathOrName);
    const Module* find(const std::string& pathOrName) const;

    std::vector<Module*> m_modules;  // load order; owned
    std::vector<const void*> m_running;
    mutable std::string m_exePath;
};

AcRxDynamicLinker* acrxDynamicLinker();
