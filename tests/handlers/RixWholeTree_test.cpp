// The whole tree below a document node, as the drawing tree builds it: the
// tree sink with the module's handlers on a drawing built in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/core/AcDbObjectReactor.h"
#include "host/db/tables/AcDbRegAppTable.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/aec/AecDbEntity.h"
#include "tests/support/InspectorTestSupport.h"
#include "core/RixDwgTree.h"

namespace {

using Lines = std::vector<std::string>;

// Adds nothing to its base, so the tree labels it with the base's class name, as the transient
// reactor check below expects.
class TestReactor : public AcDbObjectReactor {};

// Opens an object for writing and leaves it open: whoever calls this must close the result before
// the same object is opened again.
template <typename T>
T* openWrite(AcDbObjectId id) {
    T* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    return object;
}

// Puts a new object into a dictionary under the key and closes both. The returned id lets the
// caller use the new entry as the next dictionary, as SetUp does to nest X in RIX_A and Y in X.
AcDbObjectId addEntry(AcDbObjectId dictionaryId, const char* key, AcDbObject* object) {
    auto* dictionary = openWrite<AcDbDictionary>(dictionaryId);
    AcDbObjectId id;
    EXPECT_EQ(dictionary->setAt(key, object, id), Acad::eOk);
    object->close();
    dictionary->close();
    return id;
}

// A drawing with a layer, three entities in model space (extended data,
// reactors, an extension dictionary), two dictionaries that are each other's
// persistent reactors, and a dictionary reached both as an entry and as a
// reactor of an entity.
class WholeTreeTest : public InspectorTest {
protected:
    // Builds the drawing in dependency order: table records first, then dictionaries, then the
    // entities that refer to them. The tree is expanded last, so it sees the finished drawing.
    void SetUp() override {
        InspectorTest::SetUp();
        m_document = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(true), "/tmp/whole.dxf", true);
        ASSERT_NE(m_document, nullptr);
        AcDbDatabase* db = m_document->database();

        auto* layers = openWrite<AcDbLayerTable>(db->layerTableId());
        auto* walls = new AcDbLayerTableRecord;
        walls->setName("Walls");
        layers->add(walls);
        walls->close();
        layers->close();
        auto* apps = openWrite<AcDbRegAppTable>(db->regAppTableId());
        auto* app = new AcDbRegAppTableRecord;
        // The name must be registered before the first line gets extended data under it.
        app->setName("RIXAPP");
        apps->add(app);
        app->close();
        apps->close();

        const AcDbObjectId nod = db->namedObjectsDictionaryId();
        // RIX_B goes in before RIX_A, so insertion order and name order differ and the sorting
        // test has something to prove.
        m_b = addEntry(nod, "RIX_B", new AcDbDictionary);
        m_a = addEntry(nod, "RIX_A", new AcDbDictionary);
        m_x = addEntry(m_a, "X", new AcDbDictionary);
        addEntry(m_x, "Y", new AcDbXrecord);
        // The first dictionary is closed before the second is opened. Together the two calls form
        // the cycle A to B to A that the expansion has to break.
        auto* a = openWrite<AcDbDictionary>(m_a);
        a->addPersistentReactor(m_b);
        a->close();
        auto* b = openWrite<AcDbDictionary>(m_b);
        b->addPersistentReactor(m_a);
        b->close();

        auto* space = openWrite<AcDbBlockTableRecord>(db->modelSpaceId());
        auto* first = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        // Appending fills in m_line1, through which the tests and TearDown find this line again.
        // The line stays open for the changes that follow.
        space->appendAcDbEntity(m_line1, first);
        // The arguments are pairs of group code and value, closed by a single 0: 1001 with the
        // application name, then 1000 with a string. They become the two nodes below "Extended
        // Data".
        resbuf* xdata = acutBuildList(1001, "RIXAPP", 1000, "hello", 0);
        first->setXData(xdata);
        // The list belongs to this function, which frees it once the line has taken its data.
        acutRelRb(xdata);
        // X is already an entry of RIX_A, so this gives it a second way into the tree, as a cross
        // reference.
        first->addPersistentReactor(m_x);
        // A transient reactor is held by plain pointer, which is why TearDown has to take it off
        // again.
        first->addReactor(&m_reactor);
        first->close();
        // Sits between the two lines so that the entity order can be checked with a different
        // class in the middle.
        auto* framework = new AecDbEntity;
        space->appendAcDbEntity(framework);
        framework->close();
        auto* last = new AcDbLine(AcGePoint3d(2, 0, 0), AcGePoint3d(3, 1, 0));
        space->appendAcDbEntity(m_line3, last);
        // The id can be read only after the dictionary has been created; the entry itself is added
        // further down, when the line and model space are closed.
        last->createExtensionDictionary();
        const AcDbObjectId extension = last->extensionDictionary();
        last->close();
        space->close();
        addEntry(extension, "DATA", new AcDbXrecord);

        RixTreeInfo info(RixTreeInfo::kDocument, m_document);
        m_root = TestTreeNodes::indexOf(m_tree.addItem("whole.dxf", info, nullptr, nullptr));
        // Expands the whole tree in one go; the tests then only read the recorded nodes.
        m_tree.expandAll(false);
    }
    void TearDown() override {
        // m_reactor is a member of the fixture, so the line must drop its pointer before the
        // document is closed and the fixture goes away. If the line cannot be opened, for instance
        // because SetUp stopped early, this is skipped.
        if (AcDbObject* line = open(m_line1)) {
            line->removeReactor(&m_reactor);
            line->close();
        }
        acDocManagerPtr()->closeDocument(m_document);
        InspectorTest::TearDown();
    }
    // Gives null on failure without recording one, unlike openWrite, so TearDown can run after a
    // setup that did not finish.
    static AcDbObject* open(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        return acdbOpenAcDbObject(object, id, AcDb::kForRead) == Acad::eOk ? object : nullptr;
    }
    // The node reached from the root by labels.
    int at(std::initializer_list<const char*> path) const {
        // Follows one label per level and gives -1 at the first one not found. An empty path is
        // the root itself.
        int node = m_root;
        for (const char* label : path) {
            node = m_nodes.findChild(node, label);
            if (node < 0) return -1;
        }
        return node;
    }
    Lines below(std::initializer_list<const char*> path) const {
        const int node = at(path);
        // A missing path yields one marker entry instead of an empty list. Without it, the checks
        // that a node has no children would also pass for a node that does not exist.
        return node < 0 ? Lines{"(missing)"} : m_nodes.childLabels(node);
    }

    TestReactor m_reactor;
    AcApDocument* m_document = nullptr;
    AcDbObjectId m_a, m_b, m_x, m_line1, m_line3;
    // Must stay declared before m_tree, which is built with its address and destroyed ahead of it.
    TestTreeNodes m_nodes;
    RixDwgTree m_tree{&m_nodes};
    int m_root = -1;
};

TEST_F(WholeTreeTest, TheDatabaseHasItsTenContainers) {
    EXPECT_EQ(below({}), (Lines{"Named object dictionary", "Block table", "Layer table", "Text style table",
                                "Linetype table", "View table", "UCS table", "Viewport table",
                                "Registered application table", "Dimension style table"}));
    // Layer "0" and the entries expected in the next two checks come with a new database; SetUp
    // adds only Walls and RIXAPP.
    EXPECT_EQ(below({"Layer table"}), (Lines{"0", "Walls"}));
    EXPECT_EQ(below({"Linetype table"}), (Lines{"ByBlock", "ByLayer", "Continuous"}));
    EXPECT_EQ(below({"Registered application table"}), (Lines{"ACAD", "RIXAPP"}));
}

TEST_F(WholeTreeTest, BlocksHoldBeginEndAndEntitiesInDatabaseOrder) {
    EXPECT_EQ(below({"Block table"}), (Lines{"*Model_Space", "*Paper_Space"}));
    EXPECT_EQ(below({"Block table", "*Model_Space"}),
              (Lines{"AcDbBlockBegin", "AcDbBlockEnd", "AcDbLine", "AecDbEntity", "AcDbLine"}));
    EXPECT_EQ(below({"Block table", "*Paper_Space"}), (Lines{"AcDbBlockBegin", "AcDbBlockEnd"}));
    const int space = at({"Block table", "*Model_Space"});
    const std::vector<int>& entities = m_nodes.nodes[static_cast<std::size_t>(space)].children;
    // Both lines carry the label "AcDbLine", so only the object ids tell them apart. Begin and end
    // take indexes 0 and 1, which puts the first line at 2, the AecDbEntity at 3 and the last line
    // at 4.
    EXPECT_EQ(m_nodes.nodes[static_cast<std::size_t>(entities[2])].info.objectId(), m_line1);
    EXPECT_EQ(m_nodes.nodes[static_cast<std::size_t>(entities[4])].info.objectId(), m_line3);
}

TEST_F(WholeTreeTest, EntitiesShowReactorsExtendedDataAndExtensionDictionaries) {
    const int space = at({"Block table", "*Model_Space"});
    const std::vector<int> entities = m_nodes.nodes[static_cast<std::size_t>(space)].children;
    const int first = entities[2], last = entities[4];
    // Only groups with content get a node: this line has no extension dictionary and shows none,
    // while the last line shows nothing else.
    EXPECT_EQ(m_nodes.childLabels(first), (Lines{"Persistent reactors", "Transient reactors", "Extended Data"}));
    const int persistent = m_nodes.findChild(first, "Persistent reactors");
    EXPECT_EQ(m_nodes.childLabels(persistent), (Lines{"AcDbDictionary"}));
    EXPECT_EQ(m_nodes.childLabels(m_nodes.findChild(first, "Transient reactors")), (Lines{"AcDbObjectReactor"}));
    EXPECT_EQ(m_nodes.childLabels(m_nodes.findChild(first, "Extended Data")),
              (Lines{"[1001] - RIXAPP", "[1000] - hello"}));
    EXPECT_EQ(m_nodes.childLabels(last), (Lines{"Extension dictionary"}));
    // The object's own children (an extension dictionary names its object
    // as its reactor) come before the entries: base class first.
    EXPECT_EQ(m_nodes.childLabels(m_nodes.findChild(last, "Extension dictionary")),
              (Lines{"Persistent reactors", "DATA"}));

    // The dictionary the first line names as reactor is expanded under its
    // owner only: here it stands without children.
    const int reactor = m_nodes.nodes[static_cast<std::size_t>(persistent)].children[0];
    // The id proves that this node is X itself, so its lack of children is not that of some other,
    // empty dictionary.
    EXPECT_EQ(m_nodes.nodes[static_cast<std::size_t>(reactor)].info.objectId(), m_x);
    EXPECT_TRUE(m_nodes.childLabels(reactor).empty());
    // Under its owner the same dictionary does show its entry.
    EXPECT_EQ(below({"Named object dictionary", "RIX_A", "X"}), (Lines{"Y"}));
}

TEST_F(WholeTreeTest, DictionariesAreSortedAndReactorCyclesEnd) {
    const Lines entries = below({"Named object dictionary"});
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end())) << ::testing::PrintToString(entries);
    EXPECT_NE(std::find(entries.begin(), entries.end(), "RIX_A"), entries.end());
    // Each of the two dictionaries is the other's reactor; the cycle stops
    // where an object appears a second time away from its owner.
    EXPECT_EQ(below({"Named object dictionary", "RIX_A"}), (Lines{"Persistent reactors", "X"}));
    EXPECT_EQ(below({"Named object dictionary", "RIX_A", "Persistent reactors"}), (Lines{"AcDbDictionary"}));
    // This node stands for RIX_B, which has children under the named object dictionary; here the
    // walk ends. The next check is the mirror image, with RIX_A below RIX_B.
    EXPECT_TRUE(below({"Named object dictionary", "RIX_A", "Persistent reactors", "AcDbDictionary"}).empty());
    EXPECT_TRUE(below({"Named object dictionary", "RIX_B", "Persistent reactors", "AcDbDictionary"}).empty());
    // Nothing may be left waiting after a full expansion; a cycle that was not cut would keep
    // adding work.
    EXPECT_EQ(m_tree.pendingCount(), 0u);

    // Expanding the document again below a second node repeats the
    // ownership tree but no cross reference.
    const std::size_t before = m_nodes.nodes.size();
    RixTreeInfo info(RixTreeInfo::kDocument, m_document);
    m_tree.addItem("again", info, nullptr, nullptr);
    m_tree.expandAll(false);
    EXPECT_EQ(m_nodes.nodes.size() - before, 11u);  // the node and its ten containers, not expanded again
}

}  // namespace
