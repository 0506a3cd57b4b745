/*
 * Opens, creates, saves and closes drawings, starts scripts and quits the program. The commands
 * get names and confirmations from HostCommandSupport and leave the work on documents to the
 * document manager, whose error texts they print on the command line. The three save commands
 * share one function, and quitting passes through the same offer to save as closing, once per open
 * document until one is refused.
 */
#include "host/app/commands/HostFileCommands.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/app/frontend/HostScriptInput.h"

namespace {
using S = HostCommandSupport;

void openCommand() {
    std::string name;
    if (!S::askFileName("Enter name of drawing to open", "", "dxf", false, name)) return;
    std::string error;
    AcApDocument* doc = acDocManagerPtr()->openDocument(name.c_str(), error);
    if (!doc) {
        AcEdCommandLine::instance().printError(error + "\n");
        return;
    }
    AcDbDatabase* db = doc->database();
    S::print("Opened " + S::absolutePath(doc->fileName()) + " (" +
             S::releaseName(db ? db->originalFileVersion() : AcDb::kDHL_CURRENT) + ")\n");
}

void newCommand() {
    std::string answer;
    if (AcEdCommandLine::instance().ask("Enter template file name or [. (for none)] <.>: ",
                                        AcEdInputSource::Mode::kAnswer, answer) != RTNORM)
        return;
    std::string error;
    if (!acDocManagerPtr()->newDocument(answer.c_str(), error)) AcEdCommandLine::instance().printError(error + "\n");
}

void closeCommand() {
    AcApDocument* doc = S::document();
    // A false answer leaves the document open.
    if (!S::offerToSave(doc)) return;
    acDocManagerPtr()->closeDocument(doc);
}

// Only QSAVE passes true. A named, writable drawing is then saved without a prompt; an unnamed or
// protected one still asks for a name, as SAVE and SAVEAS do each time.
void saveAs(bool keepNameWhenNamed) {
    AcApDocument* doc = S::document();
    std::string name = S::defaultSaveName(doc);
    bool readOnly = S::isProtected(doc->fileName());
    // A bundled sample is open read-only: saving it is SAVEAS.
    if (readOnly) {
        S::print(std::string(doc->fileName()) + " is a bundled sample, open read-only; save it under another name.\n");
        // Keeps the sample's own name from being offered as the default.
        name.clear();
    }
    bool quick = keepNameWhenNamed && doc->isNamed() && !readOnly;
    bool inDialog = false;
    // The variable name is both the default offered and the place the answer is written to.
    if (!quick && !S::askFileName("Save drawing as", name, "dxf", true, name, &inDialog)) return;
    S::saveDrawing(doc, name, false, quick || inDialog);
}

void dxfoutCommand() {
    AcApDocument* doc = S::document();
    std::string name = S::defaultSaveName(doc);
    bool inDialog = false;
    // Asks even when the drawing already has a name, unlike QSAVE.
    if (!S::askFileName("Save drawing as", name, "dxf", true, name, &inDialog)) return;
    S::saveDrawing(doc, name, true, inDialog);
}

void quitCommand() {
    // A reactor can refuse the quit before any document is asked about. Each path that gives up
    // sends quitAborted, and quitWillStart goes out only once nothing can stop the quit here.
    if (!acedEditor->sendBeginQuit()) {
        acedEditor->send([](AcEditorReactor* r) { r->quitAborted(); });
        return;
    }
    AcApDocumentIterator* it = acDocManagerPtr()->newAcApDocumentIterator();
    bool go = true;
    // Stops at the first document whose offer is refused; anything saved before that stays saved.
    for (; go && !it->done(); it->step())
        if (AcApDocument* doc = it->document()) go = S::offerToSave(doc);
    // The iterator belongs to the caller and is freed before the test, so both outcomes release
    // it.
    delete it;
    if (!go) {
        acedEditor->send([](AcEditorReactor* r) { r->quitAborted(); });
        return;
    }
    acedEditor->send([](AcEditorReactor* r) { r->quitWillStart(); });
    AcEdCommandProcessor::instance().requestQuit();
}

void scriptCommand() {
    std::string name;
    if (!S::askFileName("Enter script file name", "", "scr", false, name)) return;
    std::ifstream in(name, std::ios::binary);
    // The extension is tried only for a name without a dot: "setup" is looked for as typed, then
    // as "setup.scr".
    if (!in && name.find('.') == std::string::npos) in.open(name + ".scr", std::ios::binary);
    if (!in) {
        AcEdCommandLine::instance().printError("Cannot open script file " + name + ".\n");
        return;
    }
    std::stringstream text;
    // The whole file is read up front, so the input source works from its own text and not from
    // the open stream. The source is handed over to the command line, which owns it from then on.
    text << in.rdbuf();
    AcEdCommandLine::instance().pushSource(std::make_unique<HostScriptInput>(
        HostScriptInput::Origin::kScript, text.str(), "'" + name + "'"));
}
}  // namespace

// The last argument is false for the commands that do not use the current document; CLOSE, which
// does, passes true.
void HostFileCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("OPEN", ACRX_CMD::kSession, openCommand, false);
    p.addHostCommand("NEW", ACRX_CMD::kSession, newCommand, false);
    p.addHostCommand("CLOSE", ACRX_CMD::kSession, closeCommand, true);
    p.addHostCommand("SAVE", ACRX_CMD::kModal, [] { saveAs(false); });
    p.addHostCommand("SAVEAS", ACRX_CMD::kModal, [] { saveAs(false); });
    p.addHostCommand("QSAVE", ACRX_CMD::kModal, [] { saveAs(true); });
    p.addHostCommand("DXFOUT", ACRX_CMD::kModal, dxfoutCommand);
    p.addHostCommand("QUIT", ACRX_CMD::kSession, quitCommand, false);
    p.addHostCommand("EXIT", ACRX_CMD::kSession, quitCommand, false);
    p.addHostCommand("SCRIPT", ACRX_CMD::kSession | ACRX_CMD::kTransparent, scriptCommand, false);
}
