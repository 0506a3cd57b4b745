/*
 * Runs the life of an application module inside the host. The host's init and unload messages
 * arrive at entryPoint, which passes them to onInit and onUnload; these call the module's own
 * steps in a fixed order. A module whose initApp succeeds enters a shared list, and one document
 * reactor passes opened and closing documents to the modules in that list. Command groups belong
 * to the module that registered them and are detached, last one first, when it is unloaded or
 * destroyed.
 */
#include "host/aec/AecAppArx.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocManagerReactor.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/ap/AcEdPrompts.h"
#include "host/rx/AcRxClass.h"
#include "host/aec/AecDbDwgData.h"
#include "host/aec/AecResourceManager.h"
#include "host/aec/AecResourceOverride.h"
#include "host/aec/AecRxClassDecorator.h"
#include "host/aec/AecUiCmd.h"
#include "host/aec/AecUiDocRecord.h"

ACRX_DEFINE_MEMBERS(AecAppArx, AcRxObject)

struct AecAppArx::Data {
    AecRmCString moduleName;
    AecRmCString resourceModuleName;
    AecRmCString path;
    HINSTANCE instance = nullptr;
    AFX_EXTENSION_MODULE* extensionModule = nullptr;
    void* appId = nullptr;
    bool loaded = false;
    AecRmCString vendorName;
    int vendorId = 0;
    std::vector<std::unique_ptr<AecUiCmd>> groups;
    std::vector<void*> registrations;  // the base's own list
};

namespace {
// This framework's version; a module asking for a part of a later one is refused.
constexpr int kFrameworkVersion = 45;
// Base names without a version; isFrameworkModule accepts them bare or followed by a version
// number.
constexpr const char* kFrameworkParts[] = {"AecBase", "AecUiBase", "AecGuiBase", "AecResMgr", "AecResUi"};

std::vector<AecAppArx*>& loadedApps() {
    // Allocated and never deleted, so that a module object destroyed late in the shutdown can
    // still take itself off the list.
    static auto* list = new std::vector<AecAppArx*>;
    return *list;
}

// Tells the loaded applications of documents opening and closing.
class DocumentWatcher : public AcApDocManagerReactor {
public:
    void documentCreated(AcApDocument* doc) override {
        // A copy, so that a module joining or leaving the list during these calls does not upset
        // the loop.
        std::vector<AecAppArx*> apps = loadedApps();
        for (AecAppArx* app : apps) app->loadDwg(doc);
    }
    void documentToBeDestroyed(AcApDocument* doc) override {
        std::vector<AecAppArx*> apps = loadedApps();
        for (AecAppArx* app : apps) app->unloadDwg(doc);
    }
};

void watchDocuments(bool on) {
    static DocumentWatcher* watcher = nullptr;
    AcApDocManager* manager = acDocManagerPtr();
    // Without a document manager nothing is installed, and a later call can try again since the
    // watcher is still null.
    if (!manager) return;
    if (on && !watcher) {
        watcher = new DocumentWatcher;
        manager->addReactor(watcher);
    } else if (!on && watcher) {
        manager->removeReactor(watcher);
        delete watcher;
        watcher = nullptr;
    }
}

std::vector<AcApDocument*> openDocuments() {
    std::vector<AcApDocument*> docs;
    AcApDocManager* manager = acDocManagerPtr();
    if (!manager) return docs;
    AcApDocumentIterator* it = manager->newAcApDocumentIterator();
    for (; it && !it->done(); it->step())
        if (AcApDocument* doc = it->document()) docs.push_back(doc);
    delete it;
    return docs;
}
}  // namespace

AecAppArx::AecAppArx(const char* moduleName, HINSTANCE instance, AFX_EXTENSION_MODULE* extensionModule,
                     const char* resourceModuleName)
    : m_data(std::make_unique<Data>()) {
    m_data->moduleName = moduleName;
    m_data->resourceModuleName = resourceModuleName;
    m_data->instance = instance;
    m_data->extensionModule = extensionModule;
}

AecAppArx::~AecAppArx() {
    // A module closed without its unload message takes its commands along.
    auto& apps = loadedApps();
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
    removeCmdGroups();
}

AcRx::AppRetCode AecAppArx::entryPoint(AcRx::AppMsgCode message, void* appId) {
    switch (message) {
        case AcRx::kInitAppMsg:
            return onInit(appId);
        case AcRx::kUnloadAppMsg:
            return onUnload();
        default:
            return AcRx::kRetOK;
    }
}

AcRx::AppRetCode AecAppArx::onInit(void* appId) {
    // A second init message for a loaded module changes nothing and succeeds.
    if (m_data->loaded) return AcRx::kRetOK;
    m_data->appId = appId;
    // Set ahead of initApp, since moduleDirectory, and through it uiInitApp, depends on the path.
    const char* path = acedGetAppName();
    m_data->path = path ? path : "";
    const char* name = moduleName();

    AecRxClassDecorator* waiting = nullptr;
    // A positive count means that classes are still waiting for their parent; loading then stops
    // before initApp is called.
    if (AecRxClassDecorator::registerWaiting(&waiting) > 0) {
        acutPrintf("%s: the run-time class %s cannot be registered: its parent class %s is not registered.\n",
                   name, waiting->className(), waiting->parentClassName());
        return AcRx::kRetError;
    }
    std::vector<AecRmCString> required;
    getRequiredModules(required);
    for (const AecRmCString& part : required) {
        if (!isFrameworkModule(part)) {
            acutPrintf("%s needs the framework module %s, which this host does not have.\n", name,
                       part.GetString());
            return AcRx::kRetError;
        }
    }
    m_data->vendorName.Empty();
    m_data->vendorId = 0;
    getVendorInfo(m_data->vendorName, m_data->vendorId);

    // Lives until the method returns, so it covers initApp, the command groups and the loading of
    // open documents.
    AecResourceOverride scope(name);
    AcRx::AppRetCode result = initApp();
    if (result != AcRx::kRetOK) {
        // Takes back groups that initApp registered before it failed.
        removeCmdGroups();
        return result;
    }
    m_data->loaded = true;
    loadedApps().push_back(this);
    watchDocuments(true);
    // Zero is just reported: the module is already listed as loaded and stays so.
    if (!registerCmdGroups())
        acutPrintf("%s: some of its commands could not be registered.\n", name);
    // Documents that were open earlier sent their created notice before this module was listed, so
    // they are gone through here.
    for (AcApDocument* doc : openDocuments()) loadDwg(doc);
    return AcRx::kRetOK;
}

AcRx::AppRetCode AecAppArx::onUnload() {
    if (!m_data->loaded) return AcRx::kRetOK;
    // Refused before any step of the unload, so the module stays listed with its commands in
    // place.
    if (isUnloadLocked()) {
        acutPrintf("%s cannot be unloaded now.\n", moduleName());
        return AcRx::kRetError;
    }
    AecResourceOverride scope(moduleName());
    // A failing result is handed back at the end but does not stop the teardown.
    AcRx::AppRetCode result = unloadApp();
    // Needed when a module's own unloadApp does not do it; after the default one there is nothing
    // left to remove.
    removeCmdGroups();
    auto& apps = loadedApps();
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
    if (apps.empty()) watchDocuments(false);
    m_data->loaded = false;
    return result;
}

AcRx::AppRetCode AecAppArx::initApp() { return AcRx::kRetOK; }

AcRx::AppRetCode AecAppArx::unloadApp() {
    removeCmdGroups();
    return AcRx::kRetOK;
}

void AecAppArx::getVendorInfo(AecRmCString& companyName, int& vendorId) const {
    companyName.Empty();
    vendorId = 0;
}

void AecAppArx::getRequiredModules(std::vector<AecRmCString>&) const {}

// Zero means success. The user-interface step runs only when the database step succeeded, and the
// first nonzero result is returned.
int AecAppArx::loadDwg(AcApDocument* doc) {
    int result = dbLoadDwg(this, doc);
    if (result == 0) result = uiLoadDwg(this, doc);
    return result;
}

// Unlike loading, both steps run whatever the first returns, and the first result is dropped.
int AecAppArx::unloadDwg(AcApDocument* doc) {
    dbUnloadDwg(this, doc);
    return uiUnloadDwg(this, doc);
}

int AecAppArx::isUnloadLocked() const { return 0; }

// Here 1 means success, the reverse of loadDwg, since onInit takes zero as a failure.
int AecAppArx::registerCmdGroups() { return 1; }

void AecAppArx::registerLanguageTable() {}

void AecAppArx::addRegistration(void* entry) {
    auto& list = m_data->registrations;
    // An entry is kept once, so a single removeRegistration clears it.
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

bool AecAppArx::removeRegistration(void* entry) {
    auto& list = m_data->registrations;
    auto it = std::find(list.begin(), list.end(), entry);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

int AecAppArx::dbLoadDwg(AecAppArx*, AcApDocument* doc) {
    return (doc && AecDbDwgData::forDatabase(doc->database())) ? 0 : 1;
}

int AecAppArx::uiLoadDwg(AecAppArx*, AcApDocument* doc) {
    return AecUiDocRecord::forDocument(doc) ? 0 : 1;
}

// The drawing's data goes with its database, the document's record with the
// document; nothing is left for an application to undo.
int AecAppArx::dbUnloadDwg(AecAppArx*, AcApDocument* doc) { return doc ? 0 : 1; }

int AecAppArx::uiUnloadDwg(AecAppArx*, AcApDocument* doc) { return doc ? 0 : 1; }

AcRx::AppRetCode AecAppArx::uiInitApp(AecAppArx* app) {
    if (!app) return AcRx::kRetError;
    AecRmCString directory = app->moduleDirectory();
    // An empty directory is passed on as null instead of as an empty string.
    AecResourceManager::instance().registerModule(app->moduleName(), app->resourceModuleName(),
                                                  directory.IsEmpty() ? nullptr : directory.GetString());
    return AcRx::kRetOK;
}

AcRx::AppRetCode AecAppArx::uiUnloadApp(AecAppArx* app) {
    if (!app) return AcRx::kRetError;
    AecResourceManager::instance().unregisterModule(app->moduleName());
    return AcRx::kRetOK;
}

int AecAppArx::registerCmdGroup(AecUiCmd* group) {
    if (!group) return 0;
    // Ownership passes to the list before attach is tried, so a group that fails to attach stays
    // listed and is deleted later with the others.
    m_data->groups.emplace_back(group);
    int ok = group->attach(this);
    addRegistration(group);
    return ok;
}

void AecAppArx::removeCmdGroups() {
    // Last registered first, as the host's command table stacks them.
    while (!m_data->groups.empty()) {
        // The local pointer keeps the group alive through detach and the removal of its
        // registration, though it is off the list by then; the group is deleted at the end of the
        // pass.
        std::unique_ptr<AecUiCmd> group = std::move(m_data->groups.back());
        m_data->groups.pop_back();
        group->detach();
        removeRegistration(group.get());
    }
}

int AecAppArx::numCmdGroups() const { return static_cast<int>(m_data->groups.size()); }

AecUiCmd* AecAppArx::cmdGroup(int index) const {
    if (index < 0 || index >= numCmdGroups()) return nullptr;
    return m_data->groups[static_cast<std::size_t>(index)].get();
}

const char* AecAppArx::moduleName() const { return m_data->moduleName.GetString(); }
const char* AecAppArx::resourceModuleName() const { return m_data->resourceModuleName.GetString(); }
const char* AecAppArx::modulePath() const { return m_data->path.GetString(); }

AecRmCString AecAppArx::moduleDirectory() const {
    const char* path = m_data->path.GetString();
    const char* slash = nullptr;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') slash = p;
    // The slash is kept: in "/opt/app/mod.arx" the last one is at index 8, so nine characters,
    // "/opt/app/", are returned. Without a slash the result is empty.
    return slash ? AecRmCString(path, static_cast<int>(slash - path + 1)) : AecRmCString();
}

HINSTANCE AecAppArx::instance() const { return m_data->instance; }
AFX_EXTENSION_MODULE* AecAppArx::extensionModule() const { return m_data->extensionModule; }
void* AecAppArx::appId() const { return m_data->appId; }
bool AecAppArx::isLoaded() const { return m_data->loaded; }
const char* AecAppArx::vendorName() const { return m_data->vendorName.GetString(); }
int AecAppArx::vendorId() const { return m_data->vendorId; }

// Compares without regard to case. "AecBase" alone passes and so does "aecbase45", while
// "AecBase46" does not, as 46 exceeds kFrameworkVersion.
bool AecAppArx::isFrameworkModule(const char* name) {
    if (!name) return false;
    for (const char* part : kFrameworkParts) {
        std::size_t n = std::strlen(part);
        if (strncasecmp(name, part, n) != 0) continue;
        const char* version = name + n;
        if (!*version) return true;
        bool digits = true;
        for (const char* p = version; *p; ++p) digits = digits && std::isdigit(static_cast<unsigned char>(*p));
        // A suffix with anything but digits fails here, and the loop goes on to the next part.
        if (digits && std::atoi(version) <= kFrameworkVersion) return true;
    }
    return false;
}

int AecAppArx::numLoadedApps() { return static_cast<int>(loadedApps().size()); }

AecAppArx* AecAppArx::loadedApp(int index) {
    if (index < 0 || index >= numLoadedApps()) return nullptr;
    return loadedApps()[static_cast<std::size_t>(index)];
}

// Case is ignored, and with equal names the module loaded first is found.
AecAppArx* AecAppArx::findLoadedApp(const char* moduleName) {
    if (!moduleName) return nullptr;
    for (AecAppArx* app : loadedApps())
        if (app->m_data->moduleName.CompareNoCase(moduleName) == 0) return app;
    return nullptr;
}
