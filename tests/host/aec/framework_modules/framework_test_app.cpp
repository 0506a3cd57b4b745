// A framework module as the tests load it: an application object, a command
// group with two commands and a run-time class of its own.
#include <string>
#include <vector>

#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocManager.h"
#include "host/db/core/AcDbObject.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcRxModule.h"
#include "host/aec/AecAppArx.h"
#include "host/aec/AecRxClassDecorator.h"
#include "host/aec/AecUiCmd.h"
#include "host/aec/AecUiDocRecord.h"

namespace {
// What the framework calls, on the command line for the test to read.
void note(const std::string& line) { acutPrintf("[module] %s\n", line.c_str()); }
}  // namespace

// The module's own run-time class.
class FrameworkTestPart : public AcDbObject {
    ACRX_DECLARE_MEMBERS(FrameworkTestPart)
};

static AcRxObject* makePart() { return new FrameworkTestPart; }
AEC_RX_DEFINE_MEMBERS_EX(FrameworkTestPart, AcDbObject, makePart, nullptr, nullptr)

class FrameworkTestCommands : public AecUiCmd {
public:
    // The note puts the deletion into the output, so a test can see whether and when the framework
    // frees the group it was given in registerCmdGroups.
    ~FrameworkTestCommands() override { note("group deleted"); }
    const char* groupName() const override { return "FRAMEWORKTEST"; }
    // The numbers 4 and 5 identify the commands inside this group, and a number can be used once.
    // onObjectMenuCommand starts framework_hello by its number, so the two must change together.
    void registerCommands() override {
        addCommand("framework_hello", 4, hello, ACRX_CMD::kModal);
        addCommand("framework_count", 5, countPickfirst, ACRX_CMD::kUsePickSet);
        // Refused: a number the group has already.
        if (!addCommand("framework_twice", 4, hello, 0)) note("duplicate number refused");
    }
    void getObjectClasses(AcArray<AcRxClass*>& classes) const override { classes.append(FrameworkTestPart::desc()); }
    // Menu 125 of the module's resources; its "Clear" item says hello.
    CMenu* getObjectMenu(const AcRxObject* object, void*) override {
        // Answers for any AcDbObject, not just FrameworkTestPart; a null object or one of another
        // class gets no menu.
        return object && object->isKindOf(AcDbObject::desc()) ? loadMenu(125) : nullptr;
    }
    // Item 265 runs command 4 through the group, which ends in hello(); other ids return 0 and run
    // nothing.
    int onObjectMenuCommand(unsigned id) override { return id == 265 ? runCommand(4, kRunDirect) : 0; }

private:
    static void hello() { acutPrintf("Hello from the test module\n"); }
    static void countPickfirst() {
        // Without a current record, set stays null and the count printed is 0, the same as when
        // the record has no set.
        const AcDbObjectIdArray* set = AecUiDocRecord::current() ? AecUiDocRecord::current()->pickfirstSet() : nullptr;
        acutPrintf("Pick-first objects: %d\n", set ? set->length() : 0);
    }
};

class FrameworkTestApp : public AecAppArx {
    ACRX_DECLARE_MEMBERS(FrameworkTestApp)
public:
    FrameworkTestApp() : AecAppArx("FrameworkTest", nullptr, nullptr, "FrameworkTestEnu.dll") {}
    // The language table and the UI are set up before the base class takes over, and its result is
    // what the caller gets.
    AcRx::AppRetCode initApp() override {
        note(std::string("init ") + modulePath());
        registerLanguageTable();
        uiInitApp(this);
        return AecAppArx::initApp();
    }
    // Undoes initApp in reverse: the UI registration goes before the base class unloads.
    AcRx::AppRetCode unloadApp() override {
        note("unload");
        uiUnloadApp(this);
        return AecAppArx::unloadApp();
    }
    void getVendorInfo(AecRmCString& company, int& id) const override {
        company = "Test Makers";
        id = 12;
    }
    void getRequiredModules(std::vector<AecRmCString>& names) const override {
        names.push_back("AecBase40");
        names.push_back("AecUiBase40");
    }
    int loadDwg(AcApDocument* doc) override {
        // A null document is noted as "?" and still passed on to the base class.
        note(std::string("load drawing ") + (doc ? doc->docTitle() : "?"));
        return AecAppArx::loadDwg(doc);
    }
    int registerCmdGroups() override {
        note("command groups");
        return registerCmdGroup(new FrameworkTestCommands);
    }
    void registerLanguageTable() override { note("language table"); }
    void addRegistration(void*) override { note("add registration"); }
    bool removeRegistration(void*) override {
        note("remove registration");
        return true;
    }
};

AEC_RX_DEFINE_MEMBERS(FrameworkTestApp, AecAppArx)

// Process attach and detach.
namespace {
// The global is constructed when the shared object is loaded and destroyed when it is unloaded, so
// app exists before the loader can call acrxEntryPoint.
struct Attach {
    Attach() { app = new FrameworkTestApp; }
    ~Attach() {
        delete app;
        app = nullptr;
    }
    FrameworkTestApp* app = nullptr;
} theModule;
}  // namespace

extern "C" {
// C linkage keeps the name unmangled and default visibility exports it, so the function can be
// looked up by name.
__attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
    return theModule.app->entryPoint(message, appId);
}
__attribute__((visibility("default"))) unsigned acrxGetApiVersion() { return kAcrxApiVersion; }
}
