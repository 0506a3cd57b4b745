#pragma once
// Helpers of the inspector tests: settings and resources in a scratch
// directory, a registry with the module's class handlers, tree sinks that
// record what the handlers add, and a node store standing in for the tree
// control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/aec/AecRmCString.h"
#include "core/RixDbTree.h"
#include "core/RixDwgTreeNodes.h"
#include "core/RixTreeInfo.h"

class RixDesc;

// A fresh registry with the module's class handlers registered, and the
// display preferences at their defaults.
class InspectorTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// One node a handler added.
struct RecordedNode {
    std::string label;
    RixTreeInfo info;
    int parent;  // index of the parent node, -1 for the item given to the handler
};

// A tree sink that records the nodes added to it; items are indices + 1.
class RecordingTree : public RixDbTree {
public:
    void* addItem(const char* label, RixTreeInfo& info, void* parentItem,
                  eNodeCreationType* creation) override;
    std::vector<RecordedNode> nodes;
    // The item standing for the node passed to a handler.
    static void* root() { return nullptr; }
    static void* item(int index) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(index + 1)); }
    // Labels of the direct children of `parent` (-1: the root).
    std::vector<std::string> labelsBelow(int parent) const;
    std::vector<int> childrenOf(int parent) const;
};

// A tree of nodes in memory with the tree control's insert rules.
class TestTreeNodes : public RixDwgTreeNodes {
public:
    struct Node {
        std::string label;
        RixTreeInfo info;
        int parent;
        std::vector<int> children;
    };
    int insertNode(const char* label, const RixTreeInfo& info, void* parent, bool checkDuplicates,
                   void*& item) override;
    RixTreeInfo nodeInfo(void* item) const override;
    void* parentNode(void* item) const override;

    static int indexOf(void* item) { return static_cast<int>(reinterpret_cast<std::intptr_t>(item)) - 1; }
    static void* itemOf(int index) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(index + 1)); }
    // The tree below `index` (-1: everything) as indented lines, one per node.
    std::string dump(int index = -1, int depth = 0) const;
    int findChild(int parent, const std::string& label) const;
    std::vector<std::string> childLabels(int parent) const;

    std::vector<Node> nodes;
    std::vector<int> topLevel;
};

// The label and value lines of a description list, as "label: value".
std::vector<std::string> descLines(const RixDesc& desc);

class AcRxObject;
class AcDbObjectId;
// What the registered handlers say of an object (summaryInfo of every
// handler of its classes), as "label: value" lines.
std::vector<std::string> summaryOf(const AcRxObject* object);
std::vector<std::string> summaryOfId(AcDbObjectId id);
// The nodes the registered handlers add for an object (one expand, not the
// whole tree).
RecordingTree expansionOf(AcRxObject* object);
RecordingTree expansionOfId(AcDbObjectId id);
// A pointer as the hexadecimal integer display shows it.
std::string pointerText(const void* pointer);
