#pragma once
#include <string>

#include "host/db/types/AcDb.h"

class AcApDocument;
class AcDbDatabase;

// What the host's commands share: the current drawing, file name prompts,
// saving and the text forms of handles and numbers.
class HostCommandSupport {
public:
    static AcApDocument* document();
    static AcDbDatabase* database();
    static void print(const std::string& text);

    // A file name: the file dialog when FILEDIA is on and there is a window,
    // else the prompt on the command line. An empty answer takes the default
    // (when there is one). False when cancelled or empty. inDialog tells
    // whether the dialog chose it (which asked about replacing a file).
    static bool askFileName(const std::string& prompt, const std::string& defaultName,
                            const std::string& extension, bool forSaving, std::string& name,
                            bool* inDialog = nullptr);
    // Yes/No/Cancel with a default: 1 yes, 0 no, -1 cancelled.
    static int askYesNo(const std::string& prompt, bool defaultYes, bool allowCancel);

    // Writes the drawing as DXF of its own version, telling the editor
    // reactors (beginSave, saveComplete or abortSave); dxfOut adds the DXF
    // output notifications. The document takes the new name unless dxfOut.
    // A directory is refused; an existing file is replaced only when the
    // user says so, unless confirmed already (the file dialog asked, or
    // the drawing is saved under its own name). Says what it saved:
    // "Saved /path/x.dxf (R2018)".
    static bool saveDrawing(AcApDocument* doc, const std::string& path, bool dxfOut, bool replaceConfirmed);
    // "<action> <path>: <why>" as an error; `error` may start with the path
    // itself (the file layer's messages do), which is then not said twice.
    static void reportFailure(const std::string& action, const std::string& path, const std::string& error);
    // Files in a protected folder (the bundled samples) are never saved
    // onto: they are open read-only, and saving asks for another name.
    static void protectFolder(const std::string& folder);
    static bool isProtected(const std::string& path);
    // The release a drawing version is known by ("R2018"; "AC1009" is R12).
    static std::string releaseName(AcDb::AcDbDwgVersion version);
    // A file's absolute path; the path itself when it cannot be resolved.
    static std::string absolutePath(const std::string& path);
    // The name a drawing is saved under by default: its file, a new one's
    // name with the DXF extension.
    static std::string defaultSaveName(AcApDocument* doc);
    // Asks whether to save a changed drawing before it goes; false when the
    // user cancelled (or saving failed).
    static bool offerToSave(AcApDocument* doc);

    static std::string handleText(std::uint64_t handle);
    static std::string number(double value);
};
