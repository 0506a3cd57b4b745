/*
 * Sets up the inspector for tests and turns its results into plain strings and lists. One
 * environment supplies settings and resources to the whole program, while each test starts with
 * newly registered class handlers. The helpers at the end send an object through the inspector and
 * return its summary lines or a RecordingTree of its expansion. Both tree classes keep their nodes
 * in a flat vector and link them by index, with a negative index standing for the top level.
 */
#include "tests/support/InspectorTestSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/db/core/AcDbObject.h"
#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "handlers/RixClassHandlers.h"
#include "core/RixDesc.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"

namespace {

// Settings in a scratch file and the test resources under the module's name,
// for the whole test program.
class InspectorEnvironment : public testing::Environment {
public:
    // Runs once before the first test, so settings are already in the scratch file when the
    // inspector is first used.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "rix-inspector-XXXXXX").string();
        m_dir = mkdtemp(pattern.data());
        AecSettingsStore::setFilePath((m_dir / "settings.ini").c_str());
        AecResourceManager::instance().registerModule(resourceModuleName(), "RixProbix45TestEnu.dll",
                                                      RIX_INSPECTOR_RESOURCE_DIR);
    }
    void TearDown() override {
        // The inspector is shut down while its settings file still exists; the directory goes
        // last.
        RixDwgProbix::deInit();
        AecSettingsStore::setFilePath(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

private:
    std::filesystem::path m_dir;
};

// Registered during static initialisation, before the tests are run. GoogleTest takes ownership of
// the environment and deletes it, so nothing here may do so.
[[maybe_unused]] testing::Environment* const s_environment =
    testing::AddGlobalTestEnvironment(new InspectorEnvironment);

}  // namespace

void InspectorTest::SetUp() {
    // Drops handlers and state left by an earlier test. The two display preferences are removed as
    // well, because the settings file is shared by the program and a leftover value would change
    // the texts of later tests.
    RixDwgProbix::deInit();
    AecSettingsStore* store = AecSettingsStore::application(resourceModuleName());
    store->removeValue("Preferences", "IntegerDisplay");
    store->removeValue("Preferences", "EntRefDisplay");
    rixRegisterClassHandlers(*RixDwgProbix::instance());
}

void InspectorTest::TearDown() { RixDwgProbix::deInit(); }

void* RecordingTree::addItem(const char* label, RixTreeInfo& info, void* parentItem, eNodeCreationType*) {
    // Tree items are not real addresses: the pointer's value is the node index plus one. A value
    // of 3 means node 2, and null gives -1, which matches no node.
    const int parent = static_cast<int>(reinterpret_cast<std::intptr_t>(parentItem)) - 1;
    nodes.push_back({label ? label : "", info, parent});
    return item(static_cast<int>(nodes.size()) - 1);
}

std::vector<int> RecordingTree::childrenOf(int parent) const {
    std::vector<int> out;
    // Scans all nodes, so children come back in the order they were added, whatever was inserted
    // between them.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent == parent) out.push_back(static_cast<int>(i));
    return out;
}

std::vector<std::string> RecordingTree::labelsBelow(int parent) const {
    std::vector<std::string> out;
    for (int i : childrenOf(parent)) out.push_back(nodes[static_cast<std::size_t>(i)].label);
    return out;
}

// Adds a node below the parent, or at the top level if the parent is no node. With checkDuplicates
// set, a sibling that has the same label and the same info is returned as kFound and nothing is
// added; equal nodes under other parents don't count.
int TestTreeNodes::insertNode(const char* label, const RixTreeInfo& info, void* parent, bool checkDuplicates,
                              void*& item) {
    const int p = indexOf(parent);
    std::vector<int>& siblings = p < 0 ? topLevel : nodes[static_cast<std::size_t>(p)].children;
    if (checkDuplicates) {
        for (int s : siblings) {
            const Node& n = nodes[static_cast<std::size_t>(s)];
            if (n.info == info && n.label == label) {
                item = itemOf(s);
                return kFound;
            }
        }
    }
    // Adding to nodes may move its elements, which would leave the siblings reference dangling
    // when it refers to a node's child list. The list is therefore looked up again below.
    nodes.push_back({label, info, p, {}});
    const int index = static_cast<int>(nodes.size()) - 1;
    (p < 0 ? topLevel : nodes[static_cast<std::size_t>(p)].children).push_back(index);
    item = itemOf(index);
    return kInserted;
}

RixTreeInfo TestTreeNodes::nodeInfo(void* item) const {
    const int i = indexOf(item);
    // An item that is no node gets a plain text info, so callers receive a usable value without a
    // check.
    return i < 0 ? RixTreeInfo(RixTreeInfo::kText) : nodes[static_cast<std::size_t>(i)].info;
}

void* TestTreeNodes::parentNode(void* item) const {
    const int i = indexOf(item);
    return i < 0 ? nullptr : itemOf(nodes[static_cast<std::size_t>(i)].parent);
}

// Writes the tree depth first, one label per line with two spaces for each level. At depth 2 a
// label has four spaces before it. A negative index starts with the top-level nodes.
std::string TestTreeNodes::dump(int index, int depth) const {
    std::string out;
    const std::vector<int>& children = index < 0 ? topLevel : nodes[static_cast<std::size_t>(index)].children;
    for (int c : children) {
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + nodes[static_cast<std::size_t>(c)].label + "\n";
        out += dump(c, depth + 1);
    }
    return out;
}

// Looks at direct children and returns the first match. Test the result before using it as a
// parent: -1 means not found here, but the top level when passed in.
int TestTreeNodes::findChild(int parent, const std::string& label) const {
    const std::vector<int>& children = parent < 0 ? topLevel : nodes[static_cast<std::size_t>(parent)].children;
    for (int c : children)
        if (nodes[static_cast<std::size_t>(c)].label == label) return c;
    return -1;
}

std::vector<std::string> TestTreeNodes::childLabels(int parent) const {
    std::vector<std::string> out;
    const std::vector<int>& children = parent < 0 ? topLevel : nodes[static_cast<std::size_t>(parent)].children;
    for (int c : children) out.push_back(nodes[static_cast<std::size_t>(c)].label);
    return out;
}

std::vector<std::string> descLines(const RixDesc& desc) {
    std::vector<std::string> out;
    AecRmCString label, value;
    for (int i = 0; i < desc.count(); ++i)
        out.push_back(std::string(desc.getLabel(i, label)) + ": " + desc.getValue(i, value));
    return out;
}

// Uses the handlers that InspectorTest::SetUp registered, so it belongs inside such a test.
std::vector<std::string> summaryOf(const AcRxObject* object) {
    RixDesc desc;
    RixDwgProbix::instance()->summaryInfo(object, desc);
    return descLines(desc);
}

std::vector<std::string> summaryOfId(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    // The check above records a failure but doesn't stop, so a null object has to end the call
    // here.
    if (!object) return {};
    std::vector<std::string> lines = summaryOf(object);
    // The lines are copies and outlive the object's closing.
    object->close();
    return lines;
}

RecordingTree expansionOf(AcRxObject* object) {
    RecordingTree tree;
    RixDwgProbix::instance()->expand(object, RecordingTree::root(), &tree);
    return tree;
}

RecordingTree expansionOfId(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    if (!object) return {};
    RecordingTree tree = expansionOf(object);
    // The object is closed before the tree is returned, so callers should rely on the recorded
    // labels and links, not on the object being open.
    object->close();
    return tree;
}

std::string pointerText(const void* pointer) {
    char text[32];
    // Pads to at least eight hex digits and doesn't shorten longer values: 0x1234 becomes
    // 0x00001234, and a 64-bit address keeps all its digits.
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(pointer)));
    return text;
}
