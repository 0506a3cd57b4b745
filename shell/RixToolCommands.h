#pragma once

// The commands of the database tools: the database report of the working
// drawing and the run-time class browser.
class RixToolCommands {
public:
    // The command numbers within the module's command group.
    enum { kCmdClassHierarchy = 5, kCmdDatabaseReport = 129 };

    // rix_classhierarchy: the class browser, on the class of the first
    // object of the pick-first set when there is one.
    static void classHierarchy();
    // rix_databasereport: the report dialog.
    static void databaseReport();
};
