/*
 * Compares the current drawing with a second one and hands the outcome to the command line, to two
 * report files and to the differences view. The second drawing is borrowed from an open document
 * when the named file is open, else read from disk and owned by the command for its duration. Both
 * reach the comparison as plain database pointers, and the report and printed lines are drawn from
 * its one result. That result is moved into the view last, after everything else has used it.
 */
#include "shell/RixCompareCommands.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/RixResourceFormat.h"
#include "core/RixResourceString.h"
#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/ap/AcApDrawingIo.h"
#include "host/ap/AcEdPrompts.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/win32/HostPath.h"
#include "shell/ResourceScope.h"
#include "shell/RixPrompts.h"
#include "tools/RixDrawingCompare.h"
#include "views/RixAcDbObjectViewDifferences.h"
#include "views/RixCompareReport.h"

namespace {
namespace fs = std::filesystem;

// File dialog flags: a new file, any extension, no question when it exists.
constexpr int kNewFileFlags = 37;

// Resolves links, dots and relative parts before comparing, and accepts a file that does not exist
// yet, as a new report may not. A path that cannot be resolved counts as different.
bool samePath(const std::string& a, const std::string& b) {
    std::error_code ea, eb;
    const fs::path pa = fs::weakly_canonical(a, ea), pb = fs::weakly_canonical(b, eb);
    return !ea && !eb && pa == pb;
}

// The open document of a file, if one is.
AcDbDatabase* openDrawing(const std::string& path) {
    AcApDocManager* manager = acDocManagerPtr();
    if (!manager) return nullptr;
    std::unique_ptr<AcApDocumentIterator> it(manager->newAcApDocumentIterator());
    for (; it && !it->done(); it->step()) {
        // Documents without a file name are passed over; they cannot be the file asked for.
        const char* name = it->document()->fileName();
        if (name && *name && samePath(name, path)) return it->document()->database();
    }
    return nullptr;
}

// The result always differs from the HTML path, so the two reports cannot overwrite each other:
// plan.htm gives plan.txt, while plan.txt gives plan.txt.txt.
std::string textReportPath(const std::string& htmlPath) {
    fs::path p(htmlPath);
    const std::string ext = p.extension().string();
    if (ext == ".htm" || ext == ".html") p.replace_extension(".txt");
    else p += ".txt";
    return p.string();
}

// The text is passed as an argument, not as the format, so a percent sign in a file name prints as
// it is.
void print(const std::string& text) { acutPrintf("%s\n", text.c_str()); }
}  // namespace

void RixCompareCommands::compareDrawings() {
    ResourceScope scope;
    AcApDocument* document = acDocManagerPtr() ? acDocManagerPtr()->curDocument() : nullptr;
    AcDbDatabase* current = document ? document->database() : nullptr;
    if (!current) return;
    // An empty name stands for a drawing without a file; the default report name and the path
    // check below both allow for it.
    const std::string currentName = document->fileName() ? document->fileName() : "";

    RixPromptedName second;
    if (!promptFileName(rixResourceString(RixString::kCompareDrawingTitle), nullptr, "dxf", 0, &second.text)) return;
    const std::string otherPath = rixHostPath(second.text);
    AcDbDatabase* other = openDrawing(otherPath);
    // Set only when the file was read here; this pointer then owns the drawing that `other` points
    // to, and the last line tells the two cases apart by it.
    std::unique_ptr<AcDbDatabase> read;
    if (!other) {
        std::vector<std::string> warnings;
        // This reason is printed when the host offers no reader; otherwise readDrawing receives
        // the string to fill.
        std::string error = "no drawing reader";
        if (AcApDrawingIo* io = acapDrawingIo()) read = io->readDrawing(otherPath.c_str(), warnings, error, false);
        if (!read) {
            print(rixFormatResource(RixString::kCompareCannotRead, {otherPath.c_str(), error.c_str()}).GetString());
            return;
        }
        other = read.get();
    }

    RixDrawingDifferences differences = RixDrawingCompare::compare(current, other);
    RixCompareReport report(differences, currentName, otherPath);
    print(report.summary());
    for (const RixObjectChange& change : differences.objects) print(RixAcDbObjectViewDifferences::line(change));

    // The report goes beside the current drawing unless another place is named.
    std::string defaultName = "compare.htm";
    // For /work/plan.dxf the default is /work/plan-compare.htm.
    if (!currentName.empty()) defaultName = fs::path(currentName).replace_extension().string() + "-compare.htm";
    RixPromptedName target;
    // Cancelling here skips only the files; the view still receives the differences.
    if (promptFileName(rixResourceString(RixString::kCompareReportTitle), defaultName.c_str(), "htm", kNewFileFlags,
                       &target.text)) {
        const std::string htmlPath = rixHostPath(target.text), textPath = textReportPath(htmlPath);
        std::string error;
        // A report never replaces a drawing it compares.
        const std::string* drawing = nullptr;
        // The derived text path is checked too, since the user never typed it and it may name a
        // drawing. If both match, the text path is the one reported.
        for (const std::string* path : {&htmlPath, &textPath})
            if ((!currentName.empty() && samePath(*path, currentName)) || samePath(*path, otherPath)) drawing = path;
        if (drawing)
            print(rixFormatResource(RixString::kCompareCannotWrite,
                                    {drawing->c_str(), rixResourceString(RixString::kCompareReportIsDrawing).GetString()})
                      .GetString());
        else if (!RixCompareReport::writeFile(htmlPath, report.html(), error))
            print(rixFormatResource(RixString::kCompareCannotWrite, {htmlPath.c_str(), error.c_str()}).GetString());
        else if (!RixCompareReport::writeFile(textPath, report.text(), error))
            print(rixFormatResource(RixString::kCompareCannotWrite, {textPath.c_str(), error.c_str()}).GetString());
        else
            print(rixFormatResource(RixString::kCompareReportWritten, {htmlPath.c_str(), textPath.c_str()}).GetString());
    }
    // A drawing read only for the compare goes with it: the view keeps no way into it.
    RixAcDbObjectViewDifferences::setDifferences(std::move(differences), current, read ? nullptr : other);
}
