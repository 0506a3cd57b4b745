// The inspector on the sample AEC module's drawing in rixhost --batch, the
// module loaded as users load it: a door's node has its wall below it, its
// summary ends with the door's own lines, and the relations panes list the
// wall it is anchored to and the model space that owns it.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/shell/ShellTestSupport.h"

TEST(AecSampleInInspector, ADoorShowsItsWallAsAnchorAndAsRelation) {
    ShellTestDir dir;
    const std::string sample = std::string(RIX_SOURCE_DIR) + "/samples/aec_r2018.dxf";
    const HostRun r = shellRunHost(dir.file("settings.ini"), {},
                                   "ARXLOAD RixAecSample45\nOPEN " + sample +
                                       "\nrix_rixprobix\n-WINDOW\nSelect\nRixProbix\n"
                                       "aec_r2018.dxf/Block table/*Model_Space/RixAecDbDoor#2\n"
                                       "-WINDOW\nDump\nRixProbix\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string dump = r.output.substr(r.output.rfind("Window \""));
    std::istringstream lines(dump);
    std::string line, selected, below;
    while (std::getline(lines, line)) {
        if (line.rfind("* ", 0) == 0) {
            selected = line;
            std::getline(lines, below);
        }
    }
    EXPECT_NE(selected.find("RixAecDbDoor"), std::string::npos) << dump;
    // The anchor is a child of the door's node: one level deeper.
    EXPECT_EQ(below.find_first_not_of(' '), selected.find_first_not_of("* ") + 2) << dump;
    EXPECT_NE(below.find("RixAecDbWall"), std::string::npos) << dump;
    for (const char* text : {"Offset along the wall  : 2.0000", "Width  : 0.8000", "Position  : (6.0000, 2.0000, 0.0000)",
                             "  Relation: hard pointer, RixAecDbWall (Handle = ", "Relations: references"})
        EXPECT_NE(dump.find(text), std::string::npos) << text << "\n" << dump;
}
