/*
 * Runs the host with given arguments, input and working directory, then checks its exit status and
 * output. The runs cover option errors, files that cannot be opened, the order in which commands,
 * scripts and input are taken, and the status a batch run ends with. In batch mode a failed
 * command does not stop the session: the rest of the input is still read, and the error shows in
 * the final status.
 */
#include <gtest/gtest.h>

#include "tests/host/app/session/HostRun.h"

TEST(HostCommandLine, UsageAndExitStatus) {
    // Status 2 marks a command line that cannot be understood, 1 a named file that cannot be
    // opened, and 0 a request that was met.
    struct Case {
        const char* args;
        int status;
        const char* text;
    } cases[] = {
        {"--help", 0, "Usage: rixhost [options] [drawing ...]"},
        {"--version", 0, "rixhost 4.5.0"},
        {"--bogus", 2, "rixhost: unknown option --bogus"},
        {"--batch --script", 2, "option --script needs a value"},
        {"--batch --no-module missing.dxf", 1, "rixhost: cannot open drawing missing.dxf"},
        {"--batch --no-module --script missing.scr", 1, "rixhost: cannot open script missing.scr"},
    };
    for (const Case& c : cases) {
        HostRun r = HostRun::run(c.args, "");
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_TRUE(r.has(c.text)) << c.args << "\n" << r.output;
    }
}

TEST(HostCommandLine, BadInputIsReportedAndTheHostGoesOn) {
    std::string dir = HostRun::freshDir();
    // LINE gets its first point and the script ends there, which leaves the command waiting.
    HostRun::write(dir + "/short.scr", "LINE 0,0\n");
    HostRun r = HostRun::run("--batch --no-module",
                             "FROBNICATE\n"
                             "LAYER bogus\n\n"
                             "OPEN nosuch.dxf\n"
                             "(setq x (+ 1 2))\n"
                             "SCRIPT short.scr\n"
                             "CMDECHO\n\n"
                             "(+ 1\n",
                             "", dir);
    EXPECT_EQ(r.status, 3) << r.output;  // errors were reported
    EXPECT_TRUE(r.has("Unknown command \"FROBNICATE\".  Press F1 for help.")) << r.output;
    EXPECT_TRUE(r.has("Invalid option keyword.")) << r.output;
    EXPECT_TRUE(r.has("nosuch.dxf")) << r.output;
    EXPECT_TRUE(r.has("; error: malformed expression: missing closing parenthesis")) << r.output;
    // The sum is evaluated after the failed OPEN, so its 3 shows that the session went on.
    EXPECT_TRUE(r.has("\n3\n")) << r.output;
    EXPECT_TRUE(r.has("Script 'short.scr' ended while a command was waiting for input.")) << r.output;
    // The empty line after CMDECHO answers this prompt with Enter.
    EXPECT_TRUE(r.has("Enter new value for CMDECHO <1>: ")) << r.output;
}

TEST(HostCommandLine, ScriptsAndCommandsRunInTheirOrder) {
    std::string dir = HostRun::freshDir();
    HostRun::write(dir + "/a.scr", "(princ \"from script\")\n");
    // The quotes around the Lisp string are escaped twice, once for C++ and once for the command
    // line, so the host receives (princ "from command").
    HostRun r = HostRun::run("--batch --no-module --script a.scr --command \"(princ \\\"from command\\\")\"",
                             "(princ \"from input\")\n", "", dir);
    EXPECT_EQ(r.status, 0) << r.output;
    // The --command text runs before the script although it comes after it on the command line;
    // the input comes last.
    EXPECT_TRUE(r.inOrder({"from command", "from script", "from input"})) << r.output;
    EXPECT_TRUE(r.has("starting with a new drawing")) << r.output;
}

// In batch runs the exit status tells a pipeline whether every command did
// its work: 3 once any reported an error, 0 for a clean run.
TEST(HostCommandLine, BatchExitStatusIsThreeAfterAnError) {
    struct Case {
        const char* input;
        int status;
    } cases[] = {
        {"LINE 0,0 1,1\n\n(princ \"ok\")\n", 0},
        {"LINE 0,0\n*Cancel*\n", 0},           // the user cancelling is no error
        {"FROBNICATE\n", 3},
        {"SAVEAS /nonexistent/dir/x.dxf\n", 3},
        {"OPEN /nonexistent/x.dxf\n", 3},
        {"(car 1)\n", 3},
        {"LINE 0,0\n", 3},                       // the input ended while LINE waited
    };
    for (const Case& c : cases) {
        HostRun r = HostRun::run("--batch --no-module", c.input);
        EXPECT_EQ(r.status, c.status) << c.input << "\n" << r.output;
    }
}

// An empty --command is Enter: it answers the prompt before it, so no
// input is waited for.
TEST(HostCommandLine, AnEmptyCommandTextIsEnter) {
    HostRun r = HostRun::run("--batch --no-module --command CMDECHO --command \"\"", "");
    EXPECT_EQ(r.status, 0) << r.output;
    // The newline straight after the prompt is the empty answer being echoed.
    EXPECT_TRUE(r.has("Enter new value for CMDECHO <1>: \n")) << r.output;
    EXPECT_FALSE(r.has("*Cancel*")) << r.output;
}
