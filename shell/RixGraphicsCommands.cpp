/*
 * Takes graphics dumps of the working drawing, draws them back and compares two of them. Each
 * command first asks for its file names and returns quietly if a prompt is cancelled. Dumps are
 * written through a stream tied to the database and read back as whole images, which both drawing
 * and comparing start from. Failures while writing arrive as thrown file exceptions, which are
 * turned into a command line message here so that none leaves a command.
 */
#include "shell/RixGraphicsCommands.h"

#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcEdPrompts.h"
#include "host/mfc/files/CFileException.h"
#include "host/mfc/files/CStdioFile.h"
#include "graphics/RixCFileDumpImage.h"
#include "shell/RixPrompts.h"
#include "graphics/RixStreamDump.h"

const char RixGraphicsCommands::kQaLog[] = "C:\\QA-log.htm";

namespace {
const char kDumpTitle[] = "Enter Filename for Dump File";
const char kFirstTitle[] = "Enter First Dump Filename for Comparing Graphics";
const char kSecondTitle[] = "Enter Second Dump Filename for Comparing Graphics";
// File dialog flags: a new file, any extension, no question when it exists.
constexpr int kNewFileFlags = 37;

// Takes over the caught exception and deletes it, so the caller must not touch `e` afterwards. The
// message is read before that.
void reportFileError(const char* what, CFileException* e) {
    acutPrintf("%s: %s\n", what, e->GetErrorMessage().c_str());
    e->Delete();
}

AcDbDatabase* workingDatabase() {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    return services ? services->workingDatabase() : nullptr;
}
}  // namespace

void RixGraphicsCommands::grDump() {
    RixPromptedName name;
    if (!promptFileName(kDumpTitle, nullptr, "rgd", kNewFileFlags, &name.text)) return;
    AcDbDatabase* db = workingDatabase();
    if (!db) return;
    RixStreamDump stream(db);
    bool binary = true;
    // Asked before the dump file is opened, so cancelling leaves no file behind.
    if (!promptYesNo("Create Binary File", &binary, true)) return;
    // The second argument asks for a text dump, hence the negated answer.
    if (!stream.openDumpFile(name.text, !binary)) return;
    try {
        stream.captureDrawing();
        // Closing stays inside the try so that a failure to finish the file is reported like one
        // during the capture.
        stream.closeDumpFile();
    } catch (CFileException* e) {
        // The dump is left unfinished, and what the name held before stays.
        AecRmCString what;
        what.Format("Failed to write file '%s'", name.text);
        reportFileError(what, e);
    }
}

void RixGraphicsCommands::drawDump() {
    RixPromptedName name;
    if (!promptFileName(kDumpTitle, nullptr, "rgd;*", 0, &name.text)) return;
    RixCFileDumpImage image;
    // A dump that cannot be loaded is reported by load itself, naming the file, so nothing is
    // printed here.
    if (image.load(name.text)) image.drawInto(workingDatabase());
}

void RixGraphicsCommands::compareGraphics() {
    // Both images are loaded before the log is opened; a cancelled prompt or a refused dump leaves
    // the log untouched.
    RixCFileDumpImage first, second;
    {
        RixPromptedName name;
        if (!promptFileName(kFirstTitle, nullptr, "rgd;*", 0, &name.text) || !first.load(name.text)) return;
    }
    {
        RixPromptedName name;
        if (!promptFileName(kSecondTitle, nullptr, "rgd;*", 0, &name.text) || !second.load(name.text)) return;
    }
    // Appended to, never emptied: the log is the record of every comparison.
    CStdioFile log;
    // Open fills this local object instead of throwing, so it is not deleted the way a caught
    // exception is.
    CFileException error;
    if (!log.Open(kQaLog, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeText |
                              CFile::shareExclusive,
                  &error)) {
        acutPrintf("Failed to open the QA log '%s': %s\n", kQaLog, error.GetErrorMessage().c_str());
        return;
    }
    try {
        // Opening without truncation leaves the position at the start, where writing would
        // overwrite the oldest entries.
        log.SeekToEnd();
        int mask = 0, percent = 0;
        // True means the dumps differ; the mask and percentage are filled by the same call, which
        // also receives the open log.
        if (first.compare(second, mask, percent, log))
            acutPrintf("Files are different: differMask = %04x, Difference = %d %%\n", mask, percent);
        else
            acutPrintf("No differences found between %s and %s\n", first.fileName(), second.fileName());
        log.Close();
    } catch (CFileException* e) {
        AecRmCString what;
        what.Format("Failed to write the QA log '%s'", kQaLog);
        reportFileError(what, e);
    }
}
