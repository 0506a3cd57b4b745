#pragma once

// The graphics dump commands: take a dump of the working drawing, draw a
// dump back into it, compare two dumps into the QA log.
class RixGraphicsCommands {
public:
    // The command numbers within the module's command group.
    enum { kCmdGrDump = 166, kCmdDrawDump = 167, kCmdCompareGraphics = 170 };
    // The QA log every comparison is appended to.
    static const char kQaLog[];

    static void grDump();
    static void drawDump();
    static void compareGraphics();
};
