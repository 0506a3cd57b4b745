/*
 * Sets the inspector up inside the host and takes it down again. initApp writes the language
 * table, prepares the user interface and menu, registers handlers, installs the registry and
 * filter dialog hooks, then creates the reactors. unloadApp starts with the window, because its
 * panes depend on the registry, and then clears hooks, reactors and finally the registry. The
 * reactors are shared through the static pointers in RixReactors, where null means not created.
 * Drawing load and unload calls pass through a database stage and then a user interface stage.
 */
#include "shell/DwgProbixApp.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcRxModule.h"
#include "host/aec/AecRxClassDecorator.h"
#include "host/aec/AecSettingsStore.h"
#include "views/RixAcDbObjectUiHandler.h"
#include "views/RixAecDbObjectUiHandler.h"
#include "views/RixAcEditorReactor.h"
#include "views/RixAcEditorReactorCommandClosed.h"
#include "handlers/RixClassHandlers.h"
#include "views/RixDatabaseReactorAppendDelete.h"
#include "views/RixDocumentReactor.h"
#include "views/RixDocumentReactorOpenClose.h"
#include "core/RixDwgProbix.h"
#include "views/RixReactors.h"
#include "views/RixTreeFollowUp.h"
#include "shell/RixUiCmdDwgProbix.h"
#include "ui/RixUiDlgDatabaseReactorFilter.h"
#include "ui/RixUiDlgEditorReactorFilter.h"
#include "ui/RixUiDwgProbixFrame.h"
#include "views/RixFilterDialogs.h"

AEC_RX_DEFINE_MEMBERS(DwgProbixApp, AecAppArx)

namespace {
constexpr const char* kModuleName = "RixProbix45";
constexpr const char* kResourceModule = "RixProbix45Enu.dll";
constexpr const char* kLanguageStem = "RixProbix";
constexpr const char* kMenuFile = "RixProbix.mnu";
constexpr const char* kMenuGroup = "RIXPROBIX";
constexpr const char* kCompanyName = "RixProbix";
constexpr int kVendorId = 12;
}  // namespace

DwgProbixApp::DwgProbixApp(HINSTANCE instance)
    : AecAppArx(kModuleName, instance, nullptr, kResourceModule), m_registrations(0, 8) {}

DwgProbixApp::~DwgProbixApp() = default;

AcRx::AppRetCode DwgProbixApp::initApp() {
    registerLanguageTable();
    acrxRegisterAppMDIAware(appId());
    uiInitApp(this);
    loadMenuGroup();
    rixRegisterClassHandlers(*RixDwgProbix::instance());
    // Registering it registers the information views.
    RixDwgProbix::instance()->addUiHandler(AcDbObject::desc(), new RixAcDbObjectUiHandler);
    RixDwgProbix::instance()->addUiHandler(AcDbObject::desc(), new RixAecDbObjectUiHandler);
    // From here until unloadApp passes false, the frame answers the registry's hooks. The handlers
    // above are registered before that.
    RixUiDwgProbixFrame::serveRegistryHooks(true);
    // The views reach the filter dialogs only through these two function pointers, so the view
    // code needs no dependency on the dialog classes. They are set before the reactors exist.
    RixFilterDialogs::editEditorFilter = &RixUiDlgEditorReactorFilter::edit;
    RixFilterDialogs::editDatabaseFilter = &RixUiDlgDatabaseReactorFilter::edit;
    createReactors();
    return AecAppArx::initApp();
}

AcRx::AppRetCode DwgProbixApp::unloadApp() {
    // The window's panes use the views the registry owns: closed first, as
    // its close command closes it, which keeps its layout for the next time.
    if (RixUiDwgProbixFrame* frame = RixUiDwgProbixFrame::instance()) frame->SendMessage(WM_CLOSE);
    RixUiDwgProbixFrame::destroyInstance();
    RixUiDwgProbixFrame::serveRegistryHooks(false);
    // Cleared so that no pointer into this module's code remains once it is unloaded.
    RixFilterDialogs::editEditorFilter = nullptr;
    RixFilterDialogs::editDatabaseFilter = nullptr;
    // Reactors go while the registry still exists; deInit comes after them, so no notification can
    // arrive through them once it is gone.
    deleteReactors();
    uiUnloadApp(this);
    // Writes the display preferences.
    RixDwgProbix::deInit();
    return AecAppArx::unloadApp();
}

// Each pointer is tested first, so a second call neither leaks a reactor nor attaches one twice.
void DwgProbixApp::createReactors() {
    if (!RixReactors::editor) RixReactors::editor = new RixAcEditorReactor;
    if (!RixReactors::commandClosed) RixReactors::commandClosed = new RixAcEditorReactorCommandClosed;
    if (!RixReactors::document) RixReactors::document = new RixDocumentReactor;
    if (!RixReactors::documentOpenClose) RixReactors::documentOpenClose = new RixDocumentReactorOpenClose;
    // Attaching happens only together with creation. This loop reaches the drawings open at that
    // moment; one opened later is not attached here.
    if (!RixReactors::appendDelete) {
        RixReactors::appendDelete = new RixDatabaseReactorAppendDelete;
        for (AcDbDatabase* db : openDocumentDatabases()) db->addReactor(RixReactors::appendDelete);
    }
}

void DwgProbixApp::deleteReactors() {
    if (RixReactors::appendDelete) {
        // Detached from the open databases before the delete, since a database that kept the
        // pointer would notify a destroyed object.
        for (AcDbDatabase* db : openDocumentDatabases()) db->removeReactor(RixReactors::appendDelete);
        delete RixReactors::appendDelete;
        RixReactors::appendDelete = nullptr;
    }
    // Each removes itself from the editor or the document manager.
    delete RixReactors::documentOpenClose;
    // Resetting to null lets createReactors build a new set later and makes a repeated
    // deleteReactors harmless, as deleting null does nothing.
    RixReactors::documentOpenClose = nullptr;
    delete RixReactors::document;
    RixReactors::document = nullptr;
    delete RixReactors::commandClosed;
    RixReactors::commandClosed = nullptr;
    delete RixReactors::editor;
    RixReactors::editor = nullptr;
}

void DwgProbixApp::getVendorInfo(AecRmCString& companyName, int& vendorId) const {
    companyName = kCompanyName;
    vendorId = kVendorId;
}

void DwgProbixApp::getRequiredModules(std::vector<AecRmCString>& moduleNames) const {
    // Names are appended, so entries the caller already put in the list stay.
    moduleNames.push_back("AecBase40");
    moduleNames.push_back("AecUiBase40");
}

int DwgProbixApp::loadDwg(AcApDocument* doc) {
    // Zero means success. A database stage that returns, say, 3 ends the load with 3, and the user
    // interface stage is not run.
    int result = dbLoadDwg(this, doc);
    if (result == 0) result = uiLoadDwg(this, doc);
    return result;
}

int DwgProbixApp::unloadDwg(AcApDocument* doc) {
    // Both stages run whatever the first one returns; the caller receives the result of the user
    // interface stage.
    dbUnloadDwg(this, doc);
    return uiUnloadDwg(this, doc);
}

int DwgProbixApp::isUnloadLocked() const { return 0; }

int DwgProbixApp::registerCmdGroups() { return registerCmdGroup(new RixUiCmdDwgProbix); }

void DwgProbixApp::registerLanguageTable() {
    AecSettingsStore* store = AecSettingsStore::global();
    if (!store) return;
    // Written on each call, so a different language stored under this key is replaced by English.
    store->setString("Language", "CurrentLanguage", "English");
    struct Language {
        const char* section;
        const char* code;
    };
    static const Language kLanguages[] = {{"Language\\Deutsch", "DEU"},
                                          {"Language\\English", "ENU"}};
    for (const Language& language : kLanguages) {
        AecRmCString value;
        // For the code DEU the two values become AecRmDEU.dll and RixProbix45DEU.dll, both stored
        // in the section Language\Deutsch. The second is filed under the module name, RixProbix45.
        value.Format("AecRm%s.dll", language.code);
        store->setString(language.section, "AecRm", value);
        value.Format("%s45%s.dll", kLanguageStem, language.code);
        store->setString(language.section, kModuleName, value);
    }
}

void DwgProbixApp::addRegistration(void* entry) {
    // A pointer already in the list is not added again, so one removal is enough to drop it. The
    // list holds bare pointers and nothing here deletes what they point to.
    if (!m_registrations.contains(entry)) m_registrations.append(entry);
}

bool DwgProbixApp::removeRegistration(void* entry) { return m_registrations.remove(entry); }

void DwgProbixApp::loadMenuGroup() {
    // The menu file lies beside the module the host is loading now.
    const char* modulePath = acedGetAppName();
    AecRmCString path;
    if (modulePath) {
        // end stays one past the last slash or backslash seen, so the copied part keeps its
        // separator: C:\Apps\RixProbix45.arx gives C:\Apps\. A path with no separator gives an
        // empty folder.
        const char* end = modulePath;
        for (const char* p = modulePath; *p; ++p)
            if (*p == '/' || *p == '\\') end = p + 1;
        path = AecRmCString(modulePath, static_cast<int>(end - modulePath));
    }
    // With no module path this leaves the bare file name, and the host has to find the file
    // itself.
    path += kMenuFile;
    if (acedIsMenuGroupLoaded(kMenuGroup)) return;

    // The expression evaluator reads backslashes as escapes.
    AecRmCString menuPath;
    for (int i = 0; i < path.GetLength(); ++i) {
        // C:\Apps\RixProbix.mnu becomes C:/Apps/RixProbix.mnu; left as it was, \A and \R would be
        // taken for escapes inside the quoted string.
        char c = path.GetAt(i);
        menuPath += c == '\\' ? '/' : c;
    }
    AecRmCString expression;
    expression.Format("(command \"_.MENULOAD\" \"%s\")", menuPath.GetString());
    ads_queueexpr(expression);
    // Defines a LISP function that counts up from P1 until a menu bar position is empty and
    // returns that position. With ten menus on the bar it returns 11.
    expression.Format(
        "(defun %sMenu(/ pos) (setq pos 1) (while (menucmd (strcat \"P\" (itoa pos) \".1=?\")) "
        "(setq pos (1+ pos))) pos)",
        kMenuGroup);
    ads_queueexpr(expression);
    // Calls the function queued just before, so the order of the three expressions matters. It
    // steps back by one: with ten menus, 11 becomes P10, and the plus sign inserts the group's
    // first popup in front of that last menu.
    expression.Format("(menucmd (strcat \"P\" (itoa (1- (%sMenu))) \"=+%s.pop1\"))", kMenuGroup,
                      kMenuGroup);
    ads_queueexpr(expression);
}
