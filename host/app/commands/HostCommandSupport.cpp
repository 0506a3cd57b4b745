#include "host/app/commands/HostCommandSupport.h"

#include <cstdio>
#include <strings.h>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDrawingIo.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdHost.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"

AcApDocument* HostCommandSupport::document() { return acDocManagerPtr()->curDocument(); }

AcDbDatabase* HostCommandSupport::database() {
    AcApDocument* doc = document();
    return doc ? doc->database() : nullptr;
}

void HostCommandSupport::print(const std::string& text) { AcEdCommandLine::instance().print(text); }

bool HostCommandSupport::askFileName(const std::string& prompt, const std::string& defaultNameIn,
                                     const std::string& extension, bool forSaving, std::string& name) {
    const std::string defaultName = defaultNameIn;  // name may be the same string
    name.clear();
    AcEdSystemVariables::Value filedia;
    bool dialogs = AcEdSystemVariables::instance().get("FILEDIA", filedia) == RTNORM && filedia.integer != 0;
    if (dialogs && acedHost()) {
        int status = acedHost()->fileDialog(prompt.c_str(), defaultName.c_str(), extension.c_str(),
                                            forSaving ? kGetFileDNew : 0, name);
        if (status == RTNORM) return !name.empty();
        if (status == RTCAN) return false;
    }
    std::string text = prompt;
    if (!defaultName.empty()) text += " <" + defaultName + ">";
    text += ": ";
    std::string answer;
    if (AcEdCommandLine::instance().ask(text, AcEdInputSource::Mode::kAnswer, answer) != RTNORM) return false;
    name = answer.empty() ? defaultName : answer;
    return !name.empty();
}

int HostCommandSupport::askYesNo(const std::string& prompt, bool defaultYes, bool allowCancel) {
    std::string options = allowCancel ? "[Yes/No/Cancel]" : "[Yes/No]";
    std::string text = prompt + " " + options + " <" + (defaultYes ? "Yes" : "No") + ">: ";
    for (;;) {
        std::string answer;
        if (AcEdCommandLine::instance().ask(text, AcEdInputSource::Mode::kAnswer, answer) != RTNORM) return -1;
        if (answer.empty()) return defaultYes ? 1 : 0;
        if (strncasecmp(answer.c_str(), "Yes", answer.size()) == 0) return 1;
        if (strncasecmp(answer.c_str(), "No", answer.size()) == 0) return 0;
        if (allowCancel && strncasecmp(answer.c_str(), "Cancel", answer.size()) == 0) return -1;
        print("Invalid option keyword.\n");
    }
}

std::string HostCommandSupport::defaultSaveName(AcApDocument* doc) {
    if (!doc) return std::string();
    std::string name = doc->fileName();
    if (!doc->isNamed()) {
        std::size_t dot = name.find_last_of('.');
        if (dot != std::string::npos) name.erase(dot);
        name += ".dxf";
    }
    return name;
}

bool HostCommandSupport::saveDrawing(AcApDocument* doc, const std::string& path, bool dxfOut) {
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    AcApDrawingIo* io = acapDrawingIo();
    if (!db || !io || path.empty()) return false;
    std::string target = path;
    std::size_t slash = target.find_last_of("/\\");
    std::size_t dot = target.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) target += ".dxf";
    const char* original = db->originalFileName();
    AcDb::AcDbDwgVersion version = original ? db->originalFileVersion() : AcDb::kDHL_CURRENT;
    acedEditor->send([&](AcEditorReactor* r) { r->beginSave(db, target.c_str()); });
    if (dxfOut) acedEditor->send([&](AcEditorReactor* r) { r->beginDxfOut(db); });
    std::string error;
    Acad::ErrorStatus es = io->writeDrawing(db, target.c_str(), version, error);
    if (es != Acad::eOk) {
        if (dxfOut) acedEditor->send([&](AcEditorReactor* r) { r->abortDxfOut(db); });
        acedEditor->send([&](AcEditorReactor* r) { r->abortSave(db); });
        print("Cannot save " + target + ": " + (error.empty() ? Acad::errorStatusName(es) : error) + "\n");
        return false;
    }
    db->noteSaved(version);
    if (dxfOut) acedEditor->send([&](AcEditorReactor* r) { r->dxfOutComplete(db); });
    acedEditor->send([&](AcEditorReactor* r) { r->saveComplete(db, target.c_str()); });
    if (!dxfOut) {
        db->setFilename(target);
        doc->setFileName(target, true);
        doc->setModified(false);
    }
    return true;
}

bool HostCommandSupport::offerToSave(AcApDocument* doc) {
    if (!doc || !doc->isModified()) return true;
    int answer = askYesNo(std::string("Save changes to ") + doc->fileName() + "?", true, true);
    if (answer < 0) return false;
    if (answer == 0) return true;
    std::string name = defaultSaveName(doc);
    if (!doc->isNamed() && !askFileName("Save drawing as", name, "dxf", true, name)) return false;
    return saveDrawing(doc, name, false);
}

std::string HostCommandSupport::handleText(std::uint64_t handle) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(handle));
    return buf;
}

std::string HostCommandSupport::number(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", value);
    return buf;
}
