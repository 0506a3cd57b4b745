/*
 * Plays drawing sessions through the host and checks both the output and the files. The first
 * saves its work and loads it in a second run, so what counts is what reached the file; the other
 * starts from a small written file and looks at where a new line ends up.
 */
#include <gtest/gtest.h>

#include "tests/host/app/session/HostRun.h"

// A session on a drawing: draw, select, erase, undo, save under a new name,
// quit; the saved file opens again with what was drawn.
TEST(HostDrawing, ScriptDrawsEditsSavesAndTheFileLoadsAgain) {
    std::string dir = HostRun::freshDir();
    // The window from -1,-1 to 11,1 holds just the segment from 0,0 to 10,0, since the other rises
    // to y 10 and the circle spans y 3 to 7. ERASE takes that selection without asking, and UNDO 1
    // brings the segment back before the save.
    HostRun::write(dir + "/session.scr",
                   "LINE 0,0 10,0 10,10\n\n"
                   "CIRCLE 5,5 2\n"
                   "SELECT W -1,-1 11,1\n\n"
                   "ERASE\n"
                   "UNDO 1\n"
                   "SAVEAS saved.dxf\n"
                   "QUIT\n");
    HostRun r = HostRun::run("--batch --no-module --script session.scr", "", "", dir);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(r.inOrder({"Command: LINE\n", "Specify first point: 0,0\n", "Specify next point or [Undo]: 10,0\n",
                           "Specify next point or [Undo]: 10,10\n", "Specify next point or [Close/Undo]: \n",
                           "Command: CIRCLE\n", "Specify center point for circle: 5,5\n",
                           "Specify radius of circle or [Diameter]: 2\n", "Command: SELECT\n", "Select objects: W\n",
                           "Specify first corner: -1,-1\n", "Specify opposite corner: 11,1\n", "1 found\n",
                           "Command: ERASE\n", "Command: UNDO\n", "ERASE\n", "Command: SAVEAS\n",
                           "Save drawing as <Drawing1.dxf>: saved.dxf\n", "Command: QUIT\n"}))
        << r.output;

    HostRun again = HostRun::run("--batch --no-module saved.dxf", "DBLIST\n", "", dir);
    EXPECT_EQ(again.status, 0) << again.output;
    int lines = 0;
    // Stepping on by one after a match keeps find from returning the same place again.
    for (std::size_t at = 0; (at = again.output.find("\tLINE\tAcDbLine\t", at)) != std::string::npos; ++at) ++lines;
    // LINE was given three points, which make two separate segments.
    EXPECT_EQ(lines, 2) << again.output;
    EXPECT_TRUE(again.has("\tCIRCLE\tAcDbCircle\t")) << again.output;
}

TEST(HostDrawing, ADrawingOpensOnTheSpaceItWasSavedIn) {
    for (int tilemode : {0, 1}) {
        std::string dir = HostRun::freshDir();
        HostRun::write(dir + "/saved.dxf", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$TILEMODE\n70\n" +
                                               std::to_string(tilemode) + "\n0\nENDSEC\n0\nEOF\n");
        // A line drawn at once goes to the current space: paper space is group 67 = 1.
        HostRun r = HostRun::run("--batch --no-module saved.dxf", "LINE\n0,0\n1,1\n\nLIST\nL\n\n", "", dir);
        EXPECT_EQ(r.status, 0) << r.output;
        // Group 67 must be listed when tilemode is 0 and must be absent when it is 1, so one
        // comparison covers both.
        EXPECT_EQ(r.output.find("    67  1\n") != std::string::npos, tilemode == 0) << r.output;
    }
}
