#pragma once
#include <string>

class AcApDocument;

// AUDIT (what reading the drawing warned about and the consistency checks,
// fixed when the user says so) and RECOVER (opens a damaged drawing that a
// plain open refuses, lists what was repaired and audits it with fixing).
class HostAuditCommands {
public:
    static void registerCommands();
    // Opens a drawing as RECOVER does (also for --recover); false, with the
    // reason printed, when even that cannot read it.
    static bool recoverDrawing(const std::string& path);
    // Prints the drawing's load warnings and the problems the checks find;
    // with fix, mends what can be mended. The counts of found and fixed.
    static void audit(AcApDocument* doc, bool fix, int& found, int& fixed);
};
