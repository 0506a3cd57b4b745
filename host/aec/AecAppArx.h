#pragma once
#include <memory>
#include <vector>

#include "host/rx/AcRxObject.h"
#include "host/aec/AecRmCString.h"
#include "host/win32/Win32Types.h"

class AcApDocument;
class AecUiCmd;
struct AFX_EXTENSION_MODULE;

// The application object of a framework module. The module's acrxEntryPoint
// hands the host's messages to entryPoint(), which turns them into calls of
// the virtual operations below; a module overrides those it needs, and its
// initApp() and unloadApp() call the base's last.
//
// When the framework calls each operation (docs/framework.md has the whole
// sequence):
//   load message:   registerLanguageTable is up to the module's initApp;
//                   before initApp: getRequiredModules, getVendorInfo;
//                   then initApp, then registerCmdGroups, then loadDwg for
//                   every open document.
//   a document opens: loadDwg; a document closes: unloadDwg.
//   unload message: isUnloadLocked, then unloadApp, then the command groups
//                   leave the host's command table (removeRegistration each).
class AecAppArx : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AecAppArx)
public:
    AecAppArx(const char* moduleName, HINSTANCE instance, AFX_EXTENSION_MODULE* extensionModule,
              const char* resourceModuleName);
    ~AecAppArx() override;
    AecAppArx(const AecAppArx&) = delete;
    AecAppArx& operator=(const AecAppArx&) = delete;

    // The module's entry routine: kInitAppMsg and kUnloadAppMsg run the
    // sequences above; other messages are answered kRetOK.
    AcRx::AppRetCode entryPoint(AcRx::AppMsgCode message, void* appId);

    // The framework's own initialisation and unload. Overrides call these
    // last and return their result.
    virtual AcRx::AppRetCode initApp();
    virtual AcRx::AppRetCode unloadApp();
    // The maker's name and number, kept for the list of loaded applications.
    virtual void getVendorInfo(AecRmCString& companyName, int& vendorId) const;
    // Framework modules the application needs ("AecBase40"); loading stops
    // when one of them is not part of this framework.
    virtual void getRequiredModules(std::vector<AecRmCString>& moduleNames) const;
    // A document opened (or was open when the module loaded); 0 when the
    // application is ready for it. The base runs the database side, and the
    // user-interface side when that gave 0.
    virtual int loadDwg(AcApDocument* doc);
    // A document is about to close. The base runs both sides.
    virtual int unloadDwg(AcApDocument* doc);
    // Non-zero refuses the unload message.
    virtual int isUnloadLocked() const;
    // Creates the application's command groups and hands each to
    // registerCmdGroup; returns that result (the base has no groups: 1).
    virtual int registerCmdGroups();
    // Writes the application's entries of the language table of the global
    // settings; the base writes none.
    virtual void registerLanguageTable();
    // Told of what the framework registers for the application (its command
    // groups as they enter the host's command table) and removes again.
    virtual void addRegistration(void* entry);
    virtual bool removeRegistration(void* entry);

    // Framework sides that the operations above are built from.
    static int dbLoadDwg(AecAppArx* app, AcApDocument* doc);
    static int uiLoadDwg(AecAppArx* app, AcApDocument* doc);
    static int dbUnloadDwg(AecAppArx* app, AcApDocument* doc);
    static int uiUnloadDwg(AecAppArx* app, AcApDocument* doc);
    // The user-interface side: registers the application's resource module
    // (found in the module's directory) with the resource manager, and
    // takes it away again.
    static AcRx::AppRetCode uiInitApp(AecAppArx* app);
    static AcRx::AppRetCode uiUnloadApp(AecAppArx* app);

    // Takes the group over and registers its commands with the host; 1 when
    // every command was registered, 0 otherwise (the group is kept with the
    // commands that could be registered).
    int registerCmdGroup(AecUiCmd* group);
    int numCmdGroups() const;
    AecUiCmd* cmdGroup(int index) const;

    const char* moduleName() const;
    const char* resourceModuleName() const;
    // The module's file as the host loaded it, and its directory (with a
    // trailing separator); empty before the load message.
    const char* modulePath() const;
    AecRmCString moduleDirectory() const;
    HINSTANCE instance() const;
    AFX_EXTENSION_MODULE* extensionModule() const;
    // The host's identifier of the module, given with the load message.
    void* appId() const;
    bool isLoaded() const;
    const char* vendorName() const;
    int vendorId() const;

    // The framework modules this framework consists of.
    static bool isFrameworkModule(const char* name);
    // The loaded applications, in load order.
    static int numLoadedApps();
    static AecAppArx* loadedApp(int index);
    static AecAppArx* findLoadedApp(const char* moduleName);

private:
    struct Data;
    AcRx::AppRetCode onInit(void* appId);
    AcRx::AppRetCode onUnload();
    void removeCmdGroups();
    std::unique_ptr<Data> m_data;
};
