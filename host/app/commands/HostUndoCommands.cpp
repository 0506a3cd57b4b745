/*
 * Runs UNDO, U and REDO on the undo history of the current document. UNDO shows the settings, then
 * takes a number or a keyword; a number goes through undoNumber, as U does, and a keyword picks
 * one of the branches below it. Everything but REDO is wrapped in around, so that editor reactors
 * hear of the work before and after it. The names of the commands undone or redone come back from
 * the history and are printed on one line.
 */
#include "host/app/commands/HostUndoCommands.h"

#include <functional>
#include <string>
#include <strings.h>
#include <vector>

#include "host/ap/AcApDocument.h"
#include "host/ap/AcApUndoHistory.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/app/commands/HostCommandSupport.h"

namespace {
using S = HostCommandSupport;

// Tells the editor reactors around an undo subcommand.
void around(const std::function<void(AcEditorReactor*, int)>& notify, const std::function<void()>& work) {
    // The stage is handed to notify as an argument, so one callback serves both calls and the work
    // falls between them.
    acedEditor->send([&](AcEditorReactor* r) { notify(r, AcEditorReactor::kSubcommandWillStart); });
    work();
    acedEditor->send([&](AcEditorReactor* r) { notify(r, AcEditorReactor::kSubcommandEnded); });
}

void printUndone(const std::vector<std::string>& names, const char* nothing) {
    // An empty list means that the history had nothing to give; the caller's own sentence is
    // printed instead.
    if (names.empty()) {
        S::print(std::string(nothing) + "\n");
        return;
    }
    std::string line;
    for (const std::string& n : names) line += (line.empty() ? "" : " ") + n;
    S::print(line + "\n");
}

const char* controlName(AcApUndoHistory::Control c) {
    return c == AcApUndoHistory::kControlNone ? "None" : c == AcApUndoHistory::kControlOne ? "One" : "All";
}

void undoNumber(AcApUndoHistory& undo, int count) {
    // Reactors are told the number asked for, which can be more than the history holds; the
    // printed names show what was really undone.
    around([count](AcEditorReactor* r, int a) { r->undoSubcommandNumber(a, count); },
           [&] { printUndone(undo.undo(count), "Everything has been undone"); });
}

void undoCommand() {
    AcApUndoHistory& undo = S::document()->undoHistory();
    S::print(std::string("Current settings: Auto = ") + (undo.autoGroup() ? "On" : "Off") +
             ", Control = " + controlName(undo.control()) + ", Combine = Yes, Layer = Yes\n");
    // The capitals are the shortest answer accepted: B picks Back, BE picks BEgin. Zero and
    // negative counts are refused.
    acedInitGet(RSG_NOZERO | RSG_NONEG, "Auto Control BEgin End Mark Back");
    int count = 1;
    int status = acedGetInt("Enter the number of operations to undo or [Auto/Control/BEgin/End/Mark/Back] <1>: ",
                            &count);
    if (status == RTNONE) count = 1;
    if (status == RTNORM || status == RTNONE) {
        undoNumber(undo, count);
        return;
    }
    if (status != RTKWORD) return;
    char kw[32];
    // The keyword comes back spelled as in the acedInitGet list, so the comparisons below must
    // keep that spelling, BEgin included.
    acedGetInput(kw, sizeof kw);
    std::string option = kw;
    if (option == "Auto") {
        acedInitGet(0, "ON OFF");
        char answer[8] = "";
        int st = acedGetKword((std::string("Enter UNDO Auto mode [ON/OFF] <") + (undo.autoGroup() ? "On" : "Off") +
                               ">: ").c_str(),
                              answer, sizeof answer);
        if (st != RTNORM && st != RTNONE) return;
        // Enter keeps the current mode, but the mode is still set again and reactors are still
        // told.
        bool on = st == RTNONE ? undo.autoGroup() : strcasecmp(answer, "ON") == 0;
        around([on](AcEditorReactor* r, int a) { r->undoSubcommandAuto(a, on); }, [&] { undo.setAutoGroup(on); });
    } else if (option == "Control") {
        acedInitGet(0, "All None One");
        char answer[8] = "";
        int st = acedGetKword(
            (std::string("Enter an UNDO control option [All/None/One] <") + controlName(undo.control()) + ">: ")
                .c_str(),
            answer, sizeof answer);
        if (st != RTNORM && st != RTNONE) return;
        // Enter keeps the current control. Only None and One are tested, so what remains is All.
        AcApUndoHistory::Control c = st == RTNONE                       ? undo.control()
                                     : strcasecmp(answer, "None") == 0 ? AcApUndoHistory::kControlNone
                                     : strcasecmp(answer, "One") == 0  ? AcApUndoHistory::kControlOne
                                                                       : AcApUndoHistory::kControlAll;
        // The history and the reactors each have their own constants for the same three choices,
        // so c is translated for the notice. This int hides the keyword string of the same name
        // inside the branch.
        int option = c == AcApUndoHistory::kControlNone  ? AcEditorReactor::kUndoControlNone
                     : c == AcApUndoHistory::kControlOne ? AcEditorReactor::kUndoControlOne
                                                         : AcEditorReactor::kUndoControlAll;
        around([option](AcEditorReactor* r, int a) { r->undoSubcommandControl(a, option); },
               [&] { undo.setControl(c); });
    } else if (option == "BEgin") {
        around([](AcEditorReactor* r, int a) { r->undoSubcommandBegin(a); }, [&] { undo.beginUserGroup(); });
    } else if (option == "End") {
        around([](AcEditorReactor* r, int a) { r->undoSubcommandEnd(a); }, [&] { undo.endUserGroup(); });
    } else if (option == "Mark") {
        around([](AcEditorReactor* r, int a) { r->undoSubcommandMark(a); }, [&] { undo.addMark(); });
    } else if (option == "Back") {
        // undoBack fills hitMark while it runs, so the flag is read only after the call; the names
        // are printed before the note about the mark.
        around([](AcEditorReactor* r, int a) { r->undoSubcommandBack(a); }, [&] {
            bool hitMark = false;
            std::vector<std::string> names = undo.undoBack(hitMark);
            printUndone(names, "Everything has been undone");
            if (hitMark) S::print("Mark encountered\n");
        });
    }
}

void redoCommand() {
    // No count is asked for, and no subcommand notice is sent to the reactors from here.
    std::vector<std::string> names = S::document()->undoHistory().redo();
    printUndone(names, "Nothing to redo");
}
}  // namespace

void HostUndoCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("UNDO", ACRX_CMD::kModal, undoCommand);
    // The same as UNDO with the answer 1, without the settings line and the prompt.
    p.addHostCommand("U", ACRX_CMD::kModal, [] { undoNumber(S::document()->undoHistory(), 1); });
    p.addHostCommand("REDO", ACRX_CMD::kModal, redoCommand);
}
