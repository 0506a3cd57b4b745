/*
 * Checks a drawing's database, prints each problem and counts what was found and fixed. AUDIT asks
 * first whether to fix and works on the current document. RECOVER opens a file through the
 * document manager and runs the same audit on it with fixing on, without asking.
 */
#include "host/app/commands/HostAuditCommands.h"

#include <string>
#include <vector>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDatabaseAudit.h"

namespace {
using S = HostCommandSupport;

// Without fixing only the problem is shown. With it the line ends in the remedy or "not fixed", so
// that the user sees what is left.
void printProblem(const AcDbAuditProblem& p, bool fix) {
    std::string line = p.dxfName + " " + S::handleText(p.handle) + ": " + p.what;
    if (fix) line += p.fixed ? " - " + p.remedy : " - not fixed";
    S::print(line + "\n");
}

void auditCommand() {
    AcApDocument* doc = S::document();
    if (!doc || !doc->database()) return;
    const int answer = S::askYesNo("Fix any errors detected?", false, false);
    // A negative answer means the question was cancelled. Nothing is checked then, which differs
    // from answering no.
    if (answer < 0) return;
    int found = 0, fixed = 0;
    HostAuditCommands::audit(doc, answer == 1, found, fixed);
    S::print("Total errors found " + std::to_string(found) + " fixed " + std::to_string(fixed) + "\n");
}

void recoverCommand() {
    std::string name;
    if (!S::askFileName("Enter name of drawing to recover", "", "dxf", false, name)) return;
    HostAuditCommands::recoverDrawing(name);
}
}  // namespace

void HostAuditCommands::audit(AcApDocument* doc, bool fix, int& found, int& fixed) {
    // The counts start from zero whatever the caller passed in. Load warnings are printed and
    // totalled on their own line but do not count as errors found.
    found = fixed = 0;
    const std::vector<std::string>& warnings = doc->loadWarnings();
    for (const std::string& w : warnings) S::print(w + "\n");
    AcDbDatabaseAudit checks(doc->database());
    for (const AcDbAuditProblem& p : checks.run(fix)) {
        printProblem(p, fix);
        ++found;
        if (p.fixed) ++fixed;
    }
    // The object count is taken after the checks ran, so it reflects the database as any fixes
    // left it.
    S::print(std::to_string(warnings.size()) + " load warning" + (warnings.size() == 1 ? "" : "s") + ", " +
             std::to_string(doc->database()->numIds()) + " objects checked.\n");
}

bool HostAuditCommands::recoverDrawing(const std::string& path) {
    std::string error;
    // The last argument asks for the recovering open. Without a document there is nothing to
    // audit, so the reason is printed and the work ends.
    AcApDocument* doc = acDocManagerPtr()->openDocument(path.c_str(), error, true);
    if (!doc) {
        S::print("Cannot recover " + path + ": " + error + "\n");
        return false;
    }
    S::print("Recovering " + path + ":\n");
    int found = 0, fixed = 0;
    audit(doc, true, found, fixed);
    S::print("Total errors found " + std::to_string(found) + " fixed " + std::to_string(fixed) + "\n");
    S::print(std::to_string(doc->database()->numIds()) + " objects recovered from " + path + ".\n");
    return true;
}

void HostAuditCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("AUDIT", ACRX_CMD::kModal, auditCommand);
    // RECOVER opens another document, so it runs in the session context rather than inside the
    // current document as AUDIT does.
    p.addHostCommand("RECOVER", ACRX_CMD::kSession, recoverCommand, false);
}
