#include <gtest/gtest.h>

#include "tests/host/app/session/HostRun.h"

// HELP lists the commands with a line each and describes one by name;
// aliases come from the host's table and the user's file beside the
// settings, whose lines win.
TEST(HostHelpCommands, HelpListsAndDescribesAndAliasesRunTheirCommands) {
    std::string dir = HostRun::freshDir();
    HostRun::write(dir + "/aliases.pgp", "; mine\nQQ, *CIRCLE\nL, *CIRCLE\nbroken line\n");
    HostRun r = HostRun::run("--batch --no-module --settings settings.ini",
                             "HELP\n\nHELP LINE\nHELP qq\nHELP nosuch\nQQ 0,0 1\nL 5,5 2\nC 9,9 1\nLA ?\n\n\n", "", dir);
    EXPECT_TRUE(r.has("aliases.pgp line 4: expected \"ALIAS, *COMMAND\"")) << r.output;
    EXPECT_TRUE(r.has("Commands of rixhost:\n")) << r.output;
    EXPECT_TRUE(r.has("  LINE        draws lines from point to point\n")) << r.output;
    EXPECT_TRUE(r.has("  ZOOM        changes the view")) << r.output;
    EXPECT_TRUE(r.has("LINE: draws lines from point to point\n")) << r.output;
    EXPECT_TRUE(r.has("QQ is an alias of CIRCLE\n")) << r.output;
    EXPECT_TRUE(r.has("No help for \"nosuch\"")) << r.output;
    // QQ and the user's L draw circles, the host's C too; LA lists layers.
    EXPECT_TRUE(r.inOrder({"Command: QQ\nSpecify center point for circle: 0,0\n", "Command: L\nSpecify center point",
                           "Command: C\nSpecify center point", "Command: LA\nCurrent layer:  \"0\""}))
        << r.output;
    EXPECT_EQ(r.status, 3) << r.output;  // HELP nosuch
}

// ZOOM, PAN and REGEN read their answers in batch mode too, so a script
// goes on as it would in the window: "ZOOM E" is no ERASE.
TEST(HostHelpCommands, ViewCommandsInBatchTakeTheirAnswers) {
    HostRun r = HostRun::run("--batch --no-module", "LINE 0,0 1,1\n\nZ E\nZOOM 0,0 5,5\nZOOM 2X\nPAN 0,0 1,1\nREGEN\n"
                                                    "(sslength (ssget \"X\"))\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(r.has("ZOOM changes the drawing window's view; there is none in batch mode.")) << r.output;
    EXPECT_FALSE(r.has("Select objects")) << r.output;
    EXPECT_TRUE(r.has("Specify opposite corner: 5,5\n")) << r.output;
    EXPECT_TRUE(r.has("Specify second point: 1,1\n")) << r.output;
    EXPECT_TRUE(r.has("\n1\n")) << r.output;
}
