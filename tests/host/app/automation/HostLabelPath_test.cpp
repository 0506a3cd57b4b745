/*
 * Checks the text side of window automation without opening a window. Label paths are resolved
 * against hierarchies that live in memory and are handed over as a function listing a node's
 * children. The remaining tests cover small text helpers: menu captions turned into labels, typed
 * command ids turned into numbers, and text squeezed onto one line.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>

#include "host/app/automation/HostLabelPath.h"
#include "host/app/automation/HostWindowList.h"
#include "host/app/automation/HostWindowMenu.h"

namespace {

// A small hierarchy: node -> children (label, node).
struct Hierarchy {
    std::map<HostLabelPath::Node, std::vector<HostLabelPath::Child>> children;
    // The returned function refers to this object, so the hierarchy must outlive it. A node
    // without an entry is a leaf and gets an empty list.
    HostLabelPath::Children lister() const {
        return [this](HostLabelPath::Node parent) {
            auto it = children.find(parent);
            return it == children.end() ? std::vector<HostLabelPath::Child>() : it->second;
        };
    }
};

// Node 0 is the unlabelled root. The labels are picked to collide: "a" with a child "b" stands
// beside "a/b" with a child "c", two nodes are called "Twin", one label is empty and one ends in
// "#".
Hierarchy sample() {
    Hierarchy h;
    h.children[0] = {{"drawing.dxf", 1}, {"Other", 9}};
    h.children[1] = {{"Layer Table", 2}, {"a", 5}, {"a/b", 6}, {"", 10}, {"Twin", 11}, {"Twin", 12}, {"C#", 14}};
    h.children[2] = {{"0", 3}, {"Walls", 4}};
    h.children[5] = {{"b", 7}};
    h.children[6] = {{"c", 8}};
    h.children[10] = {{"empty child", 13}};
    return h;
}

}  // namespace

TEST(HostLabelPath, PathsAreReadEveryWayTheLabelsAllow) {
    Hierarchy h = sample();
    // "drawing.dxf/a/b" fits two nodes, and 7, the "b" below "a", is expected rather than 6, the
    // sibling "a/b". A trailing "/" asks for a child with an empty label, so it fails below "Layer
    // Table", which has none. "#1" is allowed on a label that occurs once, but "#02" is not a
    // valid count.
    struct Case {
        const char* path;
        HostLabelPath::Match match;
        bool found;
        HostLabelPath::Node node;      // the node found, or the deepest one matched
        const char* labels;            // the path's text of the nodes matched, joined
    } cases[] = {
        {"drawing.dxf/Layer Table/0", HostLabelPath::Match::kExact, true, 3, "drawing.dxf/Layer Table/0"},
        {"drawing.dxf", HostLabelPath::Match::kExact, true, 1, "drawing.dxf"},
        // "a/b/c" holds "a/b" then "c"; "a" then "b" has no "c".
        {"drawing.dxf/a/b/c", HostLabelPath::Match::kExact, true, 8, "drawing.dxf/a/b/c"},
        {"drawing.dxf/a/b", HostLabelPath::Match::kExact, true, 7, "drawing.dxf/a/b"},
        {"drawing.dxf//empty child", HostLabelPath::Match::kExact, true, 13, "drawing.dxf//empty child"},
        {"drawing.dxf/Twin", HostLabelPath::Match::kExact, true, 11, "drawing.dxf/Twin"},
        // Of equal labels "#n" names the n-th; a "#" of the label's own is kept.
        {"drawing.dxf/Twin#2", HostLabelPath::Match::kExact, true, 12, "drawing.dxf/Twin#2"},
        {"drawing.dxf/Twin#1", HostLabelPath::Match::kExact, true, 11, "drawing.dxf/Twin#1"},
        {"drawing.dxf/Twin#3", HostLabelPath::Match::kExact, false, 1, "drawing.dxf"},
        {"drawing.dxf/Twin#02", HostLabelPath::Match::kExact, false, 1, "drawing.dxf"},
        {"drawing.dxf/C#", HostLabelPath::Match::kExact, true, 14, "drawing.dxf/C#"},
        {"drawing.dxf/Layer Table#1/Walls#1", HostLabelPath::Match::kExact, true, 4, "drawing.dxf/Layer Table#1/Walls#1"},
        {"DRAWING.DXF/layer table/walls", HostLabelPath::Match::kIgnoreCase, true, 4, "DRAWING.DXF/layer table/walls"},
        {"DRAWING.DXF/layer table/walls", HostLabelPath::Match::kExact, false, 0, ""},
        {"drawing.dxf/Layer Table/Roof", HostLabelPath::Match::kExact, false, 2, "drawing.dxf/Layer Table"},
        {"drawing.dxf/Layer Table/", HostLabelPath::Match::kExact, false, 2, "drawing.dxf/Layer Table"},
        {"drawing.dxf/Layer", HostLabelPath::Match::kExact, false, 1, "drawing.dxf"},
        {"/drawing.dxf", HostLabelPath::Match::kExact, false, 0, ""},
        {"", HostLabelPath::Match::kExact, false, 0, ""},
    };
    for (const Case& c : cases) {
        HostLabelPath::Result r = HostLabelPath::resolve(c.path, 0, h.lister(), c.match);
        EXPECT_EQ(r.found, c.found) << c.path;
        EXPECT_EQ(HostLabelPath::join(r.labels), c.labels) << c.path;
        // Nothing matched leaves nodes empty, which the table writes as 0, the number of the root.
        // On failure the last node is the deepest one reached, so an error message can say where
        // the path broke off.
        EXPECT_EQ(r.nodes.empty() ? 0 : r.nodes.back(), c.node) << c.path;
        EXPECT_EQ(r.nodes.size(), r.labels.size()) << c.path;
    }
}

TEST(HostLabelPath, AnyInputEndsQuicklyAndAFoundPathSpellsTheInput) {
    // Every node has the children "", "a", "a/", "/" and "a/a": many readings.
    HostLabelPath::Children dense = [](HostLabelPath::Node parent) {
        std::vector<HostLabelPath::Child> list;
        // Cuts the tree off so that it is finite, though far too large to visit once per reading.
        if (parent > 200000) return list;
        const char* labels[] = {"", "a", "a/", "/", "a/a"};
        // Numbers the nodes without clashes: the root's children are 1 to 5, those of node 1 are 6
        // to 10, and so on.
        for (int i = 0; i < 5; ++i) list.push_back({labels[i], parent * 5 + static_cast<HostLabelPath::Node>(i) + 1});
        return list;
    };
    // The fixed seed gives the same paths on each run, so a failure can be repeated.
    std::mt19937 random(13);
    const char alphabet[] = {'a', '/', 'b', '\0', '\xff', ' ', '\n'};
    for (int round = 0; round < 2000; ++round) {
        std::string path(random() % 40, ' ');
        // The alphabet is an array of single characters, not a string literal, so sizeof counts
        // exactly its entries, the NUL included.
        for (char& c : path) c = alphabet[random() % sizeof alphabet];
        for (auto match : {HostLabelPath::Match::kExact, HostLabelPath::Match::kIgnoreCase}) {
            HostLabelPath::Result r = HostLabelPath::resolve(path, 0, dense, match);
            // Whether a random path is found is left open; what counts is that the call returns. A
            // found path must join back to the input byte for byte, even with kIgnoreCase, because
            // the labels keep the path's own spelling.
            if (r.found) {
                EXPECT_EQ(HostLabelPath::join(r.labels), path);
            }
        }
    }
    // Long runs of separators are no worse than linear in the nodes met.
    auto start = std::chrono::steady_clock::now();
    // No label contains "x", so no reading can succeed and the search has to run out of
    // possibilities. With "", "/" and "a/" among the labels, trying each combination afresh would
    // not finish in time.
    HostLabelPath::Result r = HostLabelPath::resolve(std::string(20000, '/') + "x", 0, dense, HostLabelPath::Match::kExact);
    EXPECT_FALSE(r.found);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(HostWindowMenu, LabelsAndCommandIds) {
    // A single "&" only marks the access key and is dropped, "&&" stands for a real "&", and
    // everything from the tab on is the shortcut text.
    EXPECT_EQ(HostWindowMenu::label("&Write Tree...\tCtrl+W"), "Write Tree...");
    EXPECT_EQ(HostWindowMenu::label("Save && Close"), "Save & Close");
    EXPECT_EQ(HostWindowMenu::label("&"), "");
    EXPECT_EQ(HostWindowMenu::label("\tonly shortcut"), "");
    // An id is digits only, from 1 to 65535, and 0 means that the text is no id. Leading zeros are
    // fine, while a sign, a blank or a trailing letter is not. The 20-digit number must give 0
    // instead of wrapping round to some valid id.
    struct Case {
        const char* answer;
        UINT id;
    } cases[] = {{"283", 283}, {"65535", 65535}, {"00042", 42}, {"65536", 0}, {"0", 0},
                 {"99999999999999999999", 0}, {"-1", 0}, {"12a", 0}, {"", 0}, {" 1", 0}};
    for (const Case& c : cases) EXPECT_EQ(HostWindowMenu::commandId(c.answer), c.id) << c.answer;
}

TEST(HostWindowList, PrintableTextStaysOnOneLine) {
    EXPECT_EQ(HostWindowList::printable("a\tb\nc\rd"), "a b c d");
    // The limit counts bytes of the text and leaves out the dots: 3 keeps "abc" and then adds
    // "...". In the next case the third byte is the first half of a two-byte character, so only
    // "ab" remains.
    EXPECT_EQ(HostWindowList::printable("abcdef", 3), "abc...");
    // A cut inside a UTF-8 character drops the character.
    EXPECT_EQ(HostWindowList::printable("ab\xc3\xa9", 3), "ab...");
    // The length is given because a string built from the bare literal would end at the NUL.
    // Inside the text a NUL becomes a blank like the other control characters tested here.
    EXPECT_EQ(HostWindowList::printable(std::string("x\0y", 3)), "x y");
}
