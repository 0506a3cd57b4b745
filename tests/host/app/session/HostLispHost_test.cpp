/*
 * Feeds AutoLISP expressions to a batch run of rixhost and checks the echoed values. A test builds
 * the command-line arguments and the input text, HostRun::run starts the host in a folder of its
 * own, and the captured output is searched. The checks match the echoed expression together with
 * its result, so a value printed by some other expression does not satisfy them. The host starts
 * anew for each run, so no variables or entities carry over between tests.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "host/db/core/AcDbHeaderVariables.h"
#include "tests/host/app/session/HostRun.h"

namespace {
// The leading space separates the path from the option it is appended to. The path starts at the
// source directory because the host runs in another folder.
const std::string kRich = " " + std::string(RIX_SOURCE_DIR) + "/samples/rich.dxf";
}

// The evaluator reaches the drawing: entity names, data lists, selection
// sets, handles; !name at the command line shows a variable.
TEST(HostLispHost, EntityFunctionsReadTheDrawing) {
    HostRun r = HostRun::run("--batch --no-module" + std::string(RIX_SOURCE_DIR).insert(0, " ") + "/samples/empty_r2018.dxf",
                             "LINE 0,0 10,0\n\n"
                             "CIRCLE 5,5 2\n"
                             "(setq e (entlast))\n"
                             "(cdr (assoc 0 (entget e)))\n"
                             "(cdr (assoc 40 (entget e)))\n"
                             "(cdr (assoc 10 (entget (entnext))))\n"
                             "(eq (entnext (entnext)) e)\n"
                             "(entnext e)\n"
                             "(setq s (ssget \"X\"))\n"
                             "(sslength s)\n"
                             "(cdr (assoc 0 (entget (ssname s 0))))\n"
                             "(ssname s 2)\n"
                             "(cdr (assoc 5 (entget (handent (cdr (assoc 5 (entget e)))))))\n"
                             "(handent \"FFFFFF\")\n"
                             "(setq n 42)\n"
                             "!n\n"
                             "(entget 1)\n");
    // The drawing holds two entities, so index 2 is one past the end of the set and gives nil, not
    // an error.
    EXPECT_TRUE(r.inOrder({"(cdr (assoc 0 (entget e)))\n\"CIRCLE\"\n", "(cdr (assoc 40 (entget e)))\n2.0\n",
                           "(cdr (assoc 10 (entget (entnext))))\n(0.0 0.0 0.0)\n",
                           "(eq (entnext (entnext)) e)\nT\n", "(entnext e)\nnil\n", "(sslength s)\n2\n",
                           "\"LINE\"\n", "(ssname s 2)\nnil\n", "(handent \"FFFFFF\")\nnil\n", "!n\n42\n",
                           "; error: bad argument type: lentityp: 1"}))
        << r.output;
}

// getvar reads every system and header variable, ACADVER among them.
TEST(HostLispHost, GetvarReadsEveryVariable) {
    std::ostringstream input;
    input << "(getvar \"ACADVER\")\n";
    // The marker is joined from two strings at run time. The echoed input therefore never contains
    // NOVALUE, and finding it means that a getvar really returned nil.
    for (int i = 0; i < AcDbHeaderVariables::headerVarCount(); ++i)
        input << "(if (null (getvar \"" << AcDbHeaderVariables::headerVarInfo(i)->name << "\")) (princ (strcat \"NO\" \"VALUE \" \""
              << AcDbHeaderVariables::headerVarInfo(i)->name << "\")))\n";
    HostRun r = HostRun::run("--batch --no-module" + kRich, input.str());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(r.has("(getvar \"ACADVER\")\n\"AC1032\"\n")) << r.output;
    EXPECT_FALSE(r.has("NOVALUE")) << r.output;
}

// A header variable the host has no entry for is read as the file gave it.
TEST(HostLispHost, GetvarReadsTheFilesOtherHeaderVariables) {
    std::string dir = HostRun::freshDir();
    HostRun::write(dir + "/other.dxf",
                   "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$RIXCUSTOM\n 70\n    5\n"
                   "  9\n$RIXNOTE\n  1\nhello\n  0\nENDSEC\n  0\nEOF\n");
    // The bare file name works because run changes to dir first. The empty string fills the env
    // parameter that comes before it.
    HostRun r = HostRun::run("--batch --no-module other.dxf",
                             "(getvar \"RIXCUSTOM\")\n(getvar \"rixnote\")\n(getvar \"NOSUCHVAR\")\n", "", dir);
    EXPECT_TRUE(r.inOrder({"(getvar \"RIXCUSTOM\")\n5\n", "(getvar \"rixnote\")\n\"hello\"\n",
                           "(getvar \"NOSUCHVAR\")\nnil\n"}))
        << r.output;
}
