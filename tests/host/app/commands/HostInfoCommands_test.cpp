/*
 * Runs the host's REFERENCES command in batch mode and checks which handles it reports as pointing
 * at an object. The first test builds a drawing with ezdxf, lets a second script list the users of
 * layer Walls, and compares that list with the host's answer. The second test needs no peer: it
 * takes a layer handle from DBLIST and watches the answer change over erase, undo and a new line.
 * Both pass the captured output through referrers(), which turns the tabbed lines into a multiset
 * of handles, so a handle reported twice counts as a difference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "tests/host/app/session/HostRun.h"

namespace {
// A drawing with layer Walls used in model space, paper space and a block
// definition (its BLOCK entity too), beside entities on other layers.
const char* kMakeDrawing =
    "import ezdxf, sys\n"
    "doc = ezdxf.new(sys.argv[2])\n"
    "doc.layers.add('Walls')\n"
    "doc.layers.add('Doors')\n"
    "block = doc.blocks.new('Door', dxfattribs={'layer': 'Walls'})\n"
    "block.add_line((0, 0), (1, 0), dxfattribs={'layer': 'Walls'})\n"
    "block.add_arc((0, 0), 1, 0, 90, dxfattribs={'layer': 'Doors'})\n"
    "msp = doc.modelspace()\n"
    "msp.add_line((0, 0), (10, 0), dxfattribs={'layer': 'Walls'})\n"
    "msp.add_circle((5, 5), 2, dxfattribs={'layer': 'Walls'})\n"
    "msp.add_text('wall', dxfattribs={'layer': 'Walls'})\n"
    "msp.add_blockref('Door', (3, 0), dxfattribs={'layer': 'Walls'})\n"
    "msp.add_line((0, 1), (10, 1), dxfattribs={'layer': 'Doors'})\n"
    "msp.add_line((0, 2), (10, 2))\n"
    "doc.layout('Layout1').add_circle((1, 1), 1, dxfattribs={'layer': 'Walls'})\n"
    "doc.saveas(sys.argv[1])\n";

// What the peer script printed, sorted by its first word: one handle for the layer, one for the
// layer table, and the rest as entities.
struct PeerView {
    std::string layer, table;
    std::set<std::string> entities;
};

// Appends the command's standard output to output; standard error is not captured. The result is
// true only if the command could be started and exited with status 0.
bool runPeer(const std::string& command, std::string& output) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return false;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    return pclose(p) == 0;
}

// The referring handles of REFERENCES' lines (each "HANDLE<TAB>NAME<TAB>KIND<TAB>FIELD").
std::multiset<std::string> referrers(const std::string& output, std::size_t from = 0, std::size_t to = std::string::npos) {
    // A multiset rather than a set, so that an object listed twice is not hidden from the
    // comparisons.
    std::multiset<std::string> handles;
    std::istringstream in(output.substr(from, to == std::string::npos ? to : to - from));
    std::string line;
    while (std::getline(in, line)) {
        std::size_t tab = line.find('\t');
        // Reference lines have at least two tabs; prompts, echoes and the count line have fewer
        // and are skipped.
        if (tab == std::string::npos || line.find('\t', tab + 1) == std::string::npos) continue;
        // A prompt may stand before the handle on the same line, so the handle begins after the
        // last blank before the first tab: in "x: 2A" followed by a tab the blank is at 2 and the
        // tab at 5, which gives substr(3, 2), "2A".
        std::size_t start = line.rfind(' ', tab);
        handles.insert(line.substr(start == std::string::npos ? 0 : start + 1, tab - (start == std::string::npos ? 0 : start + 1)));
    }
    return handles;
}
}  // namespace

// REFERENCES of a layer lists exactly the entities ezdxf finds on it, each
// once as a hard pointer in its layer field, and the layer table.
TEST(HostInfoCommands, ReferencesOfALayerAreTheEntitiesThePeerFindsOnItAndTheTable) {
    // Without ezdxf there is nothing to compare with, so the test is skipped rather than failed.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "ezdxf is not installed";
    for (const char* version : {"R2000", "R2018"}) {
        SCOPED_TRACE(version);
        const std::string dir = HostRun::freshDir("rix_references");
        HostRun::write(dir + "/make.py", kMakeDrawing);
        const std::string drawing = dir + "/walls.dxf";
        std::string ignored, listed;
        ASSERT_TRUE(runPeer("/usr/bin/python3 '" + dir + "/make.py' '" + drawing + "' " + version, ignored));
        ASSERT_TRUE(runPeer("/usr/bin/python3 '" + std::string(RIX_SOURCE_DIR) + "/tests/peer/ezdxf_layer_users.py' '" +
                                drawing + "' Walls",
                            listed));
        PeerView peer;
        std::istringstream in(listed);
        // The peer's output is read as pairs of words, a kind and a handle; a last word without a
        // partner ends the loop.
        for (std::string what, handle; in >> what >> handle;) {
            if (what == "layer") peer.layer = handle;
            else if (what == "table") peer.table = handle;
            else peer.entities.insert(handle);
        }
        ASSERT_EQ(peer.entities.size(), 7u) << listed;  // 4 in model space, 1 in paper space, BLOCK and its line

        HostRun r = HostRun::run("--batch --no-module '" + drawing + "'", "REFERENCES\n" + peer.layer + "\n");
        EXPECT_EQ(r.status, 0) << r.output;
        std::multiset<std::string> expected(peer.entities.begin(), peer.entities.end());
        // The table refers to the layer as its owner, so it joins the 7 entities and the count
        // line has to say 8.
        expected.insert(peer.table);
        EXPECT_EQ(referrers(r.output), expected) << r.output;
        EXPECT_TRUE(r.has("\thard pointer\t8 (AcDbEntity)\n")) << r.output;
        EXPECT_TRUE(r.has(peer.table + "\tTABLE\thard ownership\t(no DXF field)\n")) << r.output;
        EXPECT_TRUE(r.has(std::to_string(expected.size()) + " references to " + peer.layer + ".\n")) << r.output;
    }
}

// The answer follows the drawing: ERASE takes a line on layer 0 out, UNDO
// brings it back, a new line joins.
TEST(HostInfoCommands, ReferencesFollowEraseUndoAndNewEntities) {
    // A first run only finds out the handle of a layer in a new drawing; the second run starts the
    // same way and has to give that layer the same handle.
    HostRun list = HostRun::run("--batch --no-module", "DBLIST\n");
    std::size_t at = list.output.find("\tLAYER\t");
    ASSERT_NE(at, std::string::npos) << list.output;
    // The handle is the text from the start of the line up to the tab before LAYER.
    std::size_t start = list.output.rfind('\n', at);
    const std::string layer0 = list.output.substr(start == std::string::npos ? 0 : start + 1,
                                                  at - (start == std::string::npos ? 0 : start + 1));
    const std::string references = "REFERENCES\n" + layer0 + "\n";
    HostRun r = HostRun::run("--batch --no-module", "LINE 0,0 10,0\n\n" + references + "ERASE L\n\n" + references +
                                                        "UNDO 1\n" + references + "LINE 0,1 10,1\n\n" + references);
    EXPECT_EQ(r.status, 0) << r.output;
    // Four answers, each ending in its count line.
    const std::string closing = " to " + layer0 + ".\n";
    std::vector<std::multiset<std::string>> answers;
    // Each slice runs from just after the previous count line's match to the next one, so an
    // answer holds only its own reference lines.
    std::size_t from = 0;
    for (std::size_t end = r.output.find(closing); end != std::string::npos; end = r.output.find(closing, end + 1)) {
        answers.push_back(referrers(r.output, from, end));
        from = end + 1;
    }
    ASSERT_EQ(answers.size(), 4u) << r.output;
    const std::size_t before = answers[0].size();
    ASSERT_GE(before, 2u) << r.output;  // the layer table and the line at least
    EXPECT_EQ(answers[1].size(), before - 1) << "after ERASE\n" << r.output;
    // The whole sets are compared, not just their sizes: the line has to come back under its old
    // handle.
    EXPECT_EQ(answers[2], answers[0]) << "after UNDO\n" << r.output;
    EXPECT_EQ(answers[3].size(), before + 1) << "after the second LINE\n" << r.output;
}

// Two ways to fail: zz9 has letters that are no hexadecimal digits, while FFFFFF is well formed
// but belongs to no object. The second message shows that the host went on after the first, and
// status 3 that errors were reported.
TEST(HostInfoCommands, ReferencesRefusesWhatNamesNoObject) {
    HostRun r = HostRun::run("--batch --no-module", "REFERENCES\nzz9\nREFERENCES\nFFFFFF\n");
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_TRUE(r.has("\"zz9\" is not a handle.\n")) << r.output;
    EXPECT_TRUE(r.has("No object has the handle FFFFFF.\n")) << r.output;
}
