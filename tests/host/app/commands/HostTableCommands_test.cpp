/*
 * Drives -LAYER once from typed input and twice through the LISP command function, then compares
 * the layer's listed row before and after two U commands.
 */
#include <gtest/gtest.h>

#include "tests/host/app/session/HostRun.h"

// The Layers panel's changes are -LAYER commands: they change the layer,
// and U takes them back.
TEST(HostTableCommands, LayerChangesOfThePanelAreUndoneByU) {
    HostRun r = HostRun::run("--batch --no-module",
                             "-LAYER New Walls\n\n"
                             "(command \"_.-LAYER\" \"_OFF\" \"Walls\" \"\")\n"
                             "(command \"_.-LAYER\" \"_Color\" \"3\" \"Walls\" \"\")\n"
                             "-LAYER ? Walls\n\n"
                             "U\nU\n"
                             "-LAYER ? Walls\n\n");
    EXPECT_EQ(r.status, 0) << r.output;
    // The leading line break picks rows that start with the name and passes over echoed input such
    // as "-LAYER ? Walls". Two U take back the colour and the Off but not the creation of Walls,
    // so a second row must exist.
    std::size_t first = r.output.find("\nWalls ");
    ASSERT_NE(first, std::string::npos) << r.output;
    std::size_t second = r.output.find("\nWalls ", first + 1);
    ASSERT_NE(second, std::string::npos) << r.output;
    std::string changed = r.output.substr(first + 1, r.output.find('\n', first + 1) - first - 1);
    std::string undone = r.output.substr(second + 1, r.output.find('\n', second + 1) - second - 1);
    EXPECT_NE(changed.find("Off"), std::string::npos) << changed;
    EXPECT_EQ(changed.substr(changed.size() - 1), "3") << changed;
    EXPECT_NE(undone.find("On"), std::string::npos) << undone;
    EXPECT_EQ(undone.substr(undone.size() - 1), "7") << undone;
}
