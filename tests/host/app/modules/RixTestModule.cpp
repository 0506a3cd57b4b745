// An application module for the host's tests. Built three times: a good
// one, one answering another interface version, one without an entry point.
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcRxModule.h"

#ifndef RIX_TEST_API_VERSION
// The build can define another value to get the module that answers a different version; without
// one it answers the host's own constant.
#define RIX_TEST_API_VERSION kAcrxApiVersion
#endif

// C linkage and default visibility keep the plain name in the module's export table, where it can
// be looked up. It stands outside the RIX_TEST_NO_ENTRY block, so the module without an entry
// point still answers its version.
extern "C" __attribute__((visibility("default"))) unsigned acrxGetApiVersion() { return RIX_TEST_API_VERSION; }

#ifndef RIX_TEST_NO_ENTRY
#include <cstdlib>
#include <string>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocManagerReactor.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcDbIdMapping.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/aec/AecUiDocRecord.h"

namespace {
// With RIXTEST_EVENTS set, the module writes the notifications it hears.
class EventLog : public AcEditorReactor {
public:
    // The lines share the prefix "rixtest event: " followed by the method's name, then any
    // arguments worth telling, so the output shows which notification came and in what order.
    void commandWillStart(const char* c) override { acutPrintf("rixtest event: commandWillStart %s\n", c); }
    void commandEnded(const char* c) override { acutPrintf("rixtest event: commandEnded %s\n", c); }
    void commandCancelled(const char* c) override { acutPrintf("rixtest event: commandCancelled %s\n", c); }
    void commandFailed(const char* c) override { acutPrintf("rixtest event: commandFailed %s\n", c); }
    void unknownCommand(const char* c, AcDbVoidPtrArray*) override {
        acutPrintf("rixtest event: unknownCommand %s\n", c);
    }
    void lispWillStart(const char* l) override { acutPrintf("rixtest event: lispWillStart %s\n", l); }
    void lispEnded() override { acutPrintf("rixtest event: lispEnded\n"); }
    void lispCancelled() override { acutPrintf("rixtest event: lispCancelled\n"); }
    void pickfirstModified() override { acutPrintf("rixtest event: pickfirstModified\n"); }
    // The flag is written as 1 or 0 after the variable's name.
    void sysVarChanged(const char* n, bool ok) override {
        acutPrintf("rixtest event: sysVarChanged %s %d\n", n, ok ? 1 : 0);
    }
    void beginSave(AcDbDatabase*, const char*) override { acutPrintf("rixtest event: beginSave\n"); }
    void saveComplete(AcDbDatabase*, const char*) override { acutPrintf("rixtest event: saveComplete\n"); }
    void abortSave(AcDbDatabase*) override { acutPrintf("rixtest event: abortSave\n"); }
    void beginDeepClone(AcDbDatabase*, AcDbIdMapping&) override { acutPrintf("rixtest event: beginDeepClone\n"); }
    void endDeepClone(AcDbIdMapping&) override { acutPrintf("rixtest event: endDeepClone\n"); }
    void beginDeepCloneXlation(AcDbIdMapping& m, Acad::ErrorStatus*) override {
        // The size is cast because "%d" reads an int and a variadic call does not convert the
        // argument to fit.
        acutPrintf("rixtest event: beginDeepCloneXlation %d\n", static_cast<int>(m.pairs().size()));
    }
    void abortDeepClone(AcDbIdMapping&) override { acutPrintf("rixtest event: abortDeepClone\n"); }
    void beginInsert(AcDbDatabase*, const char* name, AcDbDatabase*) override {
        acutPrintf("rixtest event: beginInsert %s\n", name);
    }
    void otherInsert(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) override { acutPrintf("rixtest event: otherInsert\n"); }
    void endInsert(AcDbDatabase*) override { acutPrintf("rixtest event: endInsert\n"); }
    void abortInsert(AcDbDatabase*) override { acutPrintf("rixtest event: abortInsert\n"); }
    void wblockNotice(AcDbDatabase*) override { acutPrintf("rixtest event: wblockNotice\n"); }
    // The three beginWblock overloads share one name, so a last word tells them apart: "drawing",
    // "block" or "point" with its coordinates.
    void beginWblock(AcDbDatabase*, AcDbDatabase*) override { acutPrintf("rixtest event: beginWblock drawing\n"); }
    void beginWblock(AcDbDatabase*, AcDbDatabase*, AcDbObjectId) override { acutPrintf("rixtest event: beginWblock block\n"); }
    void beginWblock(AcDbDatabase*, AcDbDatabase*, const AcGePoint3d*& p) override {
        // A null point is written as -1,-1 instead of being dereferenced. The pointer comes by
        // reference but is left as it is.
        acutPrintf("rixtest event: beginWblock point %g,%g\n", p ? p->x : -1.0, p ? p->y : -1.0);
    }
    void beginWblockObjects(AcDbDatabase*, AcDbIdMapping&) override { acutPrintf("rixtest event: beginWblockObjects\n"); }
    void otherWblock(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) override { acutPrintf("rixtest event: otherWblock\n"); }
    void endWblock(AcDbDatabase*) override { acutPrintf("rixtest event: endWblock\n"); }
    void abortWblock(AcDbDatabase*) override { acutPrintf("rixtest event: abortWblock\n"); }
    void beginDxfIn(AcDbDatabase*) override { acutPrintf("rixtest event: beginDxfIn\n"); }
    void dxfInComplete(AcDbDatabase*) override { acutPrintf("rixtest event: dxfInComplete\n"); }
    void abortDxfIn(AcDbDatabase*) override { acutPrintf("rixtest event: abortDxfIn\n"); }
    void undoSubcommandNumber(int activity, int n) override {
        acutPrintf("rixtest event: undoSubcommandNumber %d %d\n", activity, n);
    }
    void beginQuit() override { acutPrintf("rixtest event: beginQuit\n"); }
    void quitWillStart() override { acutPrintf("rixtest event: quitWillStart\n"); }
    void beginClose(AcDbDatabase*) override { acutPrintf("rixtest event: beginClose\n"); }
};

class DocLog : public AcApDocManagerReactor {
public:
    // The lock modes are not written, just the command name that comes with the change.
    void documentLockModeWillChange(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode, AcAp::DocLockMode,
                                    const char* c) override {
        acutPrintf("rixtest event: documentLockModeWillChange %s\n", c);
    }
    void documentLockModeChanged(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode, AcAp::DocLockMode,
                                 const char* c) override {
        acutPrintf("rixtest event: documentLockModeChanged %s\n", c);
    }
    void documentCreated(AcApDocument* d) override { acutPrintf("rixtest event: documentCreated %s\n", d->docTitle()); }
    void documentToBeDestroyed(AcApDocument* d) override {
        // The title is read during the call and the document pointer is not kept, since the
        // document is about to go.
        acutPrintf("rixtest event: documentToBeDestroyed %s\n", d->docTitle());
    }
};

// Owned by this module. Both logs are made and deleted together, so g_events alone tells whether
// they exist; both stay null when RIXTEST_EVENTS is not set.
EventLog* g_events = nullptr;
DocLog* g_docs = nullptr;

// The three expressions an application queues to put its menu before the
// last menu of the bar.
void queueMenu(const char* path) {
    // The path becomes a Lisp string: /tmp/a.mnu gives (command "_.MENULOAD" "/tmp/a.mnu").
    std::string load = std::string("(command \"_.MENULOAD\" \"") + path + "\")";
    // The order of the three matters: the last expression needs both the loaded menu group and the
    // function that the second one defines.
    ads_queueexpr(load.c_str());
    // Counts up from 1 while menucmd returns something for "P<pos>.1=?", and returns the first
    // position that gives nil.
    ads_queueexpr("(defun RIXPROBIXMenu(/ pos) (setq pos 1) (while (menucmd (strcat \"P\" (itoa pos) \".1=?\")) "
                  "(setq pos (1+ pos))) pos)");
    // With three menus on the bar the function returns 4, and 1- makes it 3, so the string is
    // "P3=+RIXPROBIX.pop1" and the new menu goes in front of the third.
    ads_queueexpr("(menucmd (strcat \"P\" (itoa (1- (RIXPROBIXMenu))) \"=+RIXPROBIX.pop1\"))");
}

void hello() {
    acutPrintf("rixtest: hello from %s\n", acedGetAppName());
    char name[64];
    // The greeting needs RTNORM; on any other result name is not read and the command ends
    // quietly.
    if (acedGetString(0, "rixtest: your name: ", name, sizeof name) == RTNORM) acutPrintf("rixtest: hi %s\n", name);
}
// The framework's pick-first record of the current document, by handle.
void pickfirst() {
    AecUiDocRecord* record = AecUiDocRecord::current();
    // A missing record and a missing set are treated alike and print "rixtest: pick-first 0:" with
    // no handles.
    const AcDbObjectIdArray* set = record ? record->pickfirstSet() : nullptr;
    acutPrintf("rixtest: pick-first %d:", set ? set->length() : 0);
    if (set)
        for (const AcDbObjectId& id : *set) {
            // A 64-bit handle has at most 16 hexadecimal digits, and the 17th byte holds the
            // terminator.
            char handle[17];
            id.handle().getIntoAsciiBuffer(handle);
            acutPrintf(" %s", handle);
        }
    acutPrintf("\n");
}
// A message box, answered by whatever modal driver the host runs.
void ask() {
    int answer = AfxMessageBox("rixtest: go on?", MB_YESNO);
    // Yes and no are told apart from any other return value, so an answer that fits neither button
    // shows as "other".
    acutPrintf("rixtest: answer %s\n", answer == IDYES ? "yes" : answer == IDNO ? "no" : "other");
}
}  // namespace

// Init sets up the commands, reactors and menu, and unload takes down the commands and reactors.
// Other messages are ignored, and the return value is kRetOK for all of them.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                 void* appId) {
    switch (msg) {
    case AcRx::kInitAppMsg:
        acutPrintf("rixtest: init\n");
        acrxRegisterAppMDIAware(appId);
        // The three commands share the group name RIXTEST, which lets the unload message remove
        // them with one removeGroup call.
        acedRegCmds()->addCommand("RIXTEST", "rixtest_hello", "rixtest_hello", ACRX_CMD::kModal, hello);
        acedRegCmds()->addCommand("RIXTEST", "rixtest_ask", "rixtest_ask", ACRX_CMD::kModal, ask);
        // This command reports the pick-first set, so it is registered with kUsePickSet as well as
        // kModal.
        acedRegCmds()->addCommand("RIXTEST", "rixtest_pickfirst", "rixtest_pickfirst",
                                  ACRX_CMD::kModal | ACRX_CMD::kUsePickSet | ACRX_CMD::kRedraw, pickfirst);
        // Any value of the variable turns the logs on, even an empty one. The test of g_events
        // keeps a second init message from adding a second pair of reactors.
        if (std::getenv("RIXTEST_EVENTS") && !g_events) {
            g_events = new EventLog();
            g_docs = new DocLog();
            acedEditor->addReactor(g_events);
            acDocManagerPtr()->addReactor(g_docs);
        }
        // The value is the path of the menu file. Nothing is queued when the group is loaded
        // already, so the menu is not put on the bar twice.
        if (const char* menu = std::getenv("RIXTEST_MENU"))
            if (!acedIsMenuGroupLoaded("RIXPROBIX")) queueMenu(menu);
        break;
    case AcRx::kUnloadAppMsg:
        // The commands point at functions in this module, so they must be gone before its code is.
        acedRegCmds()->removeGroup("RIXTEST");
        if (g_events) {
            // The reactors are taken off before they are deleted; otherwise the editor and the
            // document manager would keep pointers to freed objects.
            acedEditor->removeReactor(g_events);
            acDocManagerPtr()->removeReactor(g_docs);
            delete g_events;
            delete g_docs;
            // Null again, so that a later init message can make new logs.
            g_events = nullptr;
            g_docs = nullptr;
        }
        acutPrintf("rixtest: unload\n");
        break;
    default: break;
    }
    return AcRx::kRetOK;
}
#endif
