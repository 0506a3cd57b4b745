/*
 * Gives the commands their common steps: finding the current drawing, asking on the command line
 * or in a file dialog, and writing a drawing out. offerToSave() shows how they join: it asks
 * whether to save, gets a file name if the drawing has none or is protected, and passes it to
 * saveDrawing(), which checks the target, tells the reactors and updates the document after the
 * write. The protected folders are one list for the whole process, filled by protectFolder() and
 * read by isProtected(), so a folder must be registered before a save for the check to see it.
 */
#include "host/app/commands/HostCommandSupport.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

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
#include "host/dxf/DxfFile.h"

AcApDocument* HostCommandSupport::document() { return acDocManagerPtr()->curDocument(); }

AcDbDatabase* HostCommandSupport::database() {
    AcApDocument* doc = document();
    return doc ? doc->database() : nullptr;
}

void HostCommandSupport::print(const std::string& text) { AcEdCommandLine::instance().print(text); }

bool HostCommandSupport::askFileName(const std::string& prompt, const std::string& defaultNameIn,
                                     const std::string& extension, bool forSaving, std::string& name,
                                     bool* inDialog) {
    const std::string defaultName = defaultNameIn;  // name may be the same string
    name.clear();
    if (inDialog) *inDialog = false;
    AcEdSystemVariables::Value filedia;
    bool dialogs = AcEdSystemVariables::instance().get("FILEDIA", filedia) == RTNORM && filedia.integer != 0;
    if (dialogs && acedHost()) {
        int status = acedHost()->fileDialog(prompt.c_str(), defaultName.c_str(), extension.c_str(),
                                            forSaving ? kGetFileDNew : 0, name);
        // RTNORM takes the dialog's name and RTCAN ends the question; on another status the
        // command line asks instead.
        if (status == RTNORM) {
            if (inDialog) *inDialog = true;
            return !name.empty();
        }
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
        // A prompt that does not end with RTNORM gives -1 even when allowCancel is false, so
        // callers must be ready for it.
        if (AcEdCommandLine::instance().ask(text, AcEdInputSource::Mode::kAnswer, answer) != RTNORM) return -1;
        if (answer.empty()) return defaultYes ? 1 : 0;
        // Only as many letters as were typed are compared, in either case: "y" and "YE" mean yes,
        // while "yesterday" matches nothing. The empty answer has to be handled before this, since
        // comparing zero letters would match Yes.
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
        // An unnamed "Drawing1.dwg" becomes "Drawing1.dxf"; a named drawing keeps its own
        // extension.
        if (dot != std::string::npos) name.erase(dot);
        name += ".dxf";
    }
    return name;
}

std::string HostCommandSupport::releaseName(AcDb::AcDbDwgVersion version) {
    // Drawings of R13 and R14 are read, but written as R2000.
    if (version == AcDb::kDHL_1012) return "R13";
    if (version == AcDb::kDHL_1014) return "R14";
    std::string text = dxfVersionText(version);
    struct Release {
        const char* acadVer;
        const char* name;
    } const releases[] = {{"AC1009", "R12"},   {"AC1015", "R2000"}, {"AC1018", "R2004"}, {"AC1021", "R2007"},
                          {"AC1024", "R2010"}, {"AC1027", "R2013"}, {"AC1032", "R2018"}};
    for (const Release& r : releases)
        if (text == r.acadVer) return r.name;
    // A version text without an entry in the list is shown as it is.
    return text;
}

// realpath() follows symbolic links and needs the path to exist, so the name of a file not written
// yet comes back as given, even if relative.
std::string HostCommandSupport::absolutePath(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

namespace {
std::vector<std::string>& protectedFolders() {
    // Built on first use, so the list exists whenever the first folder is registered.
    static std::vector<std::string> s_folders;
    return s_folders;
}

// stat() follows symbolic links, so a link to a directory counts as a directory.
bool isDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// "<path> already exists. Do you want to replace it? <N>: "; true for yes.
bool confirmReplace(const std::string& path) {
    for (;;) {
        std::string answer;
        if (AcEdCommandLine::instance().ask(path + " already exists. Do you want to replace it? <N>: ",
                                            AcEdInputSource::Mode::kAnswer, answer) != RTNORM)
            return false;
        // Enter means no: the empty answer is taken here, before the test for Yes, which it would
        // match as well. A cancelled prompt keeps the file too.
        if (answer.empty() || strncasecmp(answer.c_str(), "No", answer.size()) == 0) return false;
        if (strncasecmp(answer.c_str(), "Yes", answer.size()) == 0) return true;
        HostCommandSupport::print("Invalid option keyword.\n");
    }
}

}  // namespace

void HostCommandSupport::reportFailure(const std::string& action, const std::string& path, const std::string& error) {
    std::string lead = path + ": ";
    // For path "a.dxf" and error "a.dxf: disk full" the first 7 characters are cut, which leaves
    // "disk full".
    std::string why = error.compare(0, lead.size(), lead) == 0 ? error.substr(lead.size()) : error;
    AcEdCommandLine::instance().printError(action + " " + path + ": " + why + "\n");
}

void HostCommandSupport::protectFolder(const std::string& folder) {
    // Resolved when registered, because isProtected() compares absolute paths. A relative folder
    // therefore refers to the working directory of this moment.
    std::string absolute = absolutePath(folder);
    if (!absolute.empty()) protectedFolders().push_back(absolute);
}

bool HostCommandSupport::isProtected(const std::string& path) {
    // By the folder's absolute path: the file may not be there yet.
    std::size_t cut = path.find_last_of('/');
    // "a.dxf" is looked for in ".", "/a.dxf" in "/" and "/work/a.dxf" in "/work".
    std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    std::string absolute = absolutePath(folder) + "/" + path.substr(cut == std::string::npos ? 0 : cut + 1);
    // The slash is part of the comparison: a protected "/samples" covers "/samples/a.dxf" and
    // "/samples/sub/a.dxf", but not "/samples2/a.dxf".
    for (const std::string& protectedFolder : protectedFolders())
        if (absolute.compare(0, protectedFolder.size() + 1, protectedFolder + "/") == 0) return true;
    return false;
}

bool HostCommandSupport::saveDrawing(AcApDocument* doc, const std::string& path, bool dxfOut, bool replaceConfirmed) {
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    AcApDrawingIo* io = acapDrawingIo();
    if (!db || !io || path.empty()) return false;
    AcEdCommandLine& line = AcEdCommandLine::instance();
    if (isDirectory(path)) {
        line.printError("Cannot save " + path + ": it is a directory.\n");
        return false;
    }
    std::string target = path;
    std::size_t slash = target.find_last_of("/\\");
    std::size_t dot = target.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash: "/a.b/plan" becomes
    // "/a.b/plan.dxf", while "/a.b/plan.dwg" stays. The name may have changed here, so the
    // directory test is made again on the result.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) target += ".dxf";
    if (isDirectory(target)) {
        line.printError("Cannot save " + target + ": it is a directory.\n");
        return false;
    }
    if (isProtected(target)) {
        line.printError("Cannot save " + target + ": it is a bundled sample drawing, kept as it is; save under another name.\n");
        return false;
    }
    // Both names are made absolute, so that a relative and a full name of the same existing file
    // compare equal.
    bool ownFile = doc->isNamed() && absolutePath(target) == absolutePath(doc->fileName());
    // Saving a drawing onto its own file needs no question; DXF output onto that same file still
    // does.
    if (!replaceConfirmed && !(ownFile && !dxfOut) && exists(target) && !confirmReplace(target)) {
        print("Not saved: " + target + " is kept.\n");
        return false;
    }
    const char* original = db->originalFileName();
    // A drawing read from a file keeps that file's version; one without an original file takes the
    // current version.
    AcDb::AcDbDwgVersion version = original ? db->originalFileVersion() : AcDb::kDHL_CURRENT;
    // The notifications nest: beginSave comes before beginDxfOut, and the DXF one is completed or
    // aborted before the save is. Each begin is followed by one matching end on both the failing
    // and the successful path.
    acedEditor->send([&](AcEditorReactor* r) { r->beginSave(db, target.c_str()); });
    if (dxfOut) acedEditor->send([&](AcEditorReactor* r) { r->beginDxfOut(db); });
    std::string error;
    Acad::ErrorStatus es = io->writeDrawing(db, target.c_str(), version, error);
    if (es != Acad::eOk) {
        if (dxfOut) acedEditor->send([&](AcEditorReactor* r) { r->abortDxfOut(db); });
        acedEditor->send([&](AcEditorReactor* r) { r->abortSave(db); });
        reportFailure("Cannot save", target, error.empty() ? std::string(Acad::errorStatusName(es)) : error);
        return false;
    }
    db->noteSaved(version);
    if (dxfOut) acedEditor->send([&](AcEditorReactor* r) { r->dxfOutComplete(db); });
    acedEditor->send([&](AcEditorReactor* r) { r->saveComplete(db, target.c_str()); });
    // Done only after a successful write, so a failed save leaves the name and the modified mark
    // alone. DXF output leaves them alone as well, being a copy beside the drawing.
    if (!dxfOut) {
        db->setFilename(target);
        doc->setFileName(target, true);
        doc->setModified(false);
    }
    // The release written: R13 and R14 drawings go out as R2000.
    bool r13 = version == AcDb::kDHL_1012 || version == AcDb::kDHL_1014;
    print("Saved " + absolutePath(target) + " (" + releaseName(r13 ? AcDb::kDHL_1015 : version) + ")\n");
    return true;
}

bool HostCommandSupport::offerToSave(AcApDocument* doc) {
    if (!doc || !doc->isModified()) return true;
    int answer = askYesNo(std::string("Save changes to ") + doc->fileName() + "?", true, true);
    // Cancel stops the caller's action, whereas a plain no lets it go on with the changes unsaved.
    if (answer < 0) return false;
    if (answer == 0) return true;
    std::string name = defaultSaveName(doc);
    bool inDialog = false;
    bool readOnly = isProtected(doc->fileName());
    if (readOnly) print(std::string(doc->fileName()) + " is a bundled sample, open read-only.\n");
    // A named drawing outside the protected folders skips the prompt and goes to its own file. A
    // protected one is given no default name, since its own would be refused by saveDrawing().
    if ((!doc->isNamed() || readOnly) &&
        !askFileName("Save drawing as", readOnly ? std::string() : name, "dxf", true, name, &inDialog))
        return false;
    return saveDrawing(doc, name, false, inDialog);
}

std::string HostCommandSupport::handleText(std::uint64_t handle) {
    char buf[32];
    // Upper case hexadecimal without a prefix: 255 gives "FF".
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(handle));
    return buf;
}

std::string HostCommandSupport::number(double value) {
    char buf[64];
    // Four decimals at all times: 2.5 gives "2.5000".
    std::snprintf(buf, sizeof buf, "%.4f", value);
    return buf;
}
