/*
 * Drives the object tree with scripted handlers in place of real ones: a test states which
 * children an object has, adds top nodes, runs the expansion and compares the resulting nodes and
 * the order of expansions. Adding a node queues it, and expandAll() works through the queue, where
 * a handler's children join at the end. Ownership set on the objects and links set in the script
 * are separate, because an object that was already expanded is expanded again only below its
 * owner. The registry's handlers reach the script through a global pointer that the fixture sets
 * and clears.
 */
#include "core/RixDwgTree.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "tests/support/InspectorTestSupport.h"
#include "core/RixAcRxClassDbHandler.h"
#include "core/RixDwgProbix.h"

namespace {

// Children by object id, as a handler would add them; every expansion is logged.
struct Script {
    // Keyed by the id's numeric value. Objects of several databases share these maps, so the
    // values must differ between databases open together.
    std::map<std::uint32_t, std::vector<std::pair<std::string, AcDbObjectId>>> children;
    std::vector<std::string> databaseChildren;
    std::vector<std::string> expanded;
    std::map<std::uint32_t, std::string> names;
};
// The registry owns the handlers, so they find the running test's script here. Null outside a
// test.
Script* s_script = nullptr;

class ScriptedHandler : public RixAcRxClassDbHandler {
public:
    bool expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const override {
        // The handler is registered for databases and for database objects, so whatever is not a
        // database can be cast to AcDbObject below.
        if (auto* db = AcDbDatabase::cast(object)) {
            s_script->expanded.push_back("database");
            for (const std::string& label : s_script->databaseChildren) {
                RixTreeInfo info(RixTreeInfo::kText);
                tree->addItem(label.c_str(), info, parentItem, nullptr);
            }
            (void)db;
            return true;
        }
        // The log entry uses the scripted name, so an object not made through make() would appear
        // as an empty string.
        const AcDbObjectId id = static_cast<AcDbObject*>(object)->objectId();
        s_script->expanded.push_back(s_script->names[id.asOldId()]);
        for (const auto& [label, child] : s_script->children[id.asOldId()]) {
            RixTreeInfo info(RixTreeInfo::kObjectId, child);
            tree->addItem(label.c_str(), info, parentItem, nullptr);
        }
        return true;
    }
};

class RixDwgTreeTest : public testing::Test {
protected:
    void SetUp() override {
        RixDwgProbix::deInit();
        RixDwgProbix::instance()->addDbHandler(AcDbObject::desc(), new ScriptedHandler);
        RixDwgProbix::instance()->addDbHandler(AcDbDatabase::desc(), new ScriptedHandler);
        s_script = &m_script;
    }
    void TearDown() override {
        // Deletes the registry with its handlers first, so none is left that could use the cleared
        // pointer.
        RixDwgProbix::deInit();
        s_script = nullptr;
    }
    // A plain object of `db` owned by `owner`.
    AcDbObjectId make(AcDbDatabase& db, const std::string& name, AcDbObjectId owner = AcDbObjectId::kNull) {
        AcDbObjectId id;
        auto* object = new AcDbDictionary;
        EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
        // The owner is set while the new object is still open; after close() the pointer must not
        // be used.
        object->setOwnerId(owner);
        object->close();
        m_script.names[id.asOldId()] = name;
        return id;
    }
    // Sets only what the handler will list, not who owns whom. The child's name is read at once,
    // so both objects must have been made before.
    void link(AcDbObjectId parent, AcDbObjectId child) {
        m_script.children[parent.asOldId()].push_back({m_script.names[child.asOldId()], child});
    }
    // A null parent puts the node at the top level, and adding it also queues it for the next run.
    void* top(AcDbObjectId id, const char* label) {
        RixTreeInfo info(RixTreeInfo::kObjectId, id);
        return m_tree.addItem(label, info, nullptr, nullptr);
    }
    // at() throws for an unknown id, which exposes an expanded object that the test did not make.
    std::vector<std::string> expandedNames() const {
        std::vector<std::string> out;
        for (AcDbObjectId id : m_tree.expandedIds()) out.push_back(m_script.names.at(id.asOldId()));
        return out;
    }

    Script m_script;
    AcDbDatabase m_db{false};
    TestTreeNodes m_nodes;
    // Declared after the nodes it points to, so it is destroyed before them.
    RixDwgTree m_tree{&m_nodes};
};

TEST_F(RixDwgTreeTest, ExpansionIsBreadthFirstAndFollowsOnlyOwnershipTwice) {
    // a owns b and c, b owns d; c refers to d, d refers back to a.
    AcDbObjectId a = make(m_db, "a"), b = make(m_db, "b", a), c = make(m_db, "c", a), d = make(m_db, "d", b);
    link(a, b);
    link(a, c);
    link(b, d);
    link(c, d);
    link(d, a);
    top(a, "a");
    // The queue runs a, then b and c, then the d below b, the d below c and last the a below d.
    // The second d is not below its owner b, and a has no owner, so neither is expanded again.
    m_tree.expandAll(false);
    EXPECT_EQ(m_script.expanded, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(expandedNames(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The cross references stand in the tree, without children of their own.
    EXPECT_EQ(m_nodes.dump(), "a\n  b\n    d\n      a\n  c\n    d\n");
    EXPECT_EQ(m_tree.pendingCount(), 0u);
}

TEST_F(RixDwgTreeTest, AnObjectIsExpandedBelowEveryNodeOfItsOwner) {
    // r holds o twice (two paths to one object); o owns x, x owns y.
    AcDbObjectId r = make(m_db, "r"), o = make(m_db, "o", r), x = make(m_db, "x", o), y = make(m_db, "y", x);
    // Set directly because link() would use the object's name for both entries, and the two paths
    // need labels of their own.
    m_script.children[r.asOldId()] = {{"k1", o}, {"k2", o}};
    link(o, x);
    link(x, y);
    top(r, "r");
    m_tree.expandAll(false);
    EXPECT_EQ(m_nodes.dump(), "r\n  k1\n    x\n      y\n  k2\n    x\n      y\n");
    // Both o nodes are below r, their owner, so both are expanded, and the same holds for x and y
    // further down. The list records an id once per expansion: 1 + 2 + 2 + 2 = 7 entries.
    EXPECT_EQ(expandedNames(), (std::vector<std::string>{"r", "o", "o", "x", "x", "y", "y"}));
}

TEST_F(RixDwgTreeTest, AReferenceCycleWithoutOwnersTerminates) {
    AcDbObjectId p = make(m_db, "p"), q = make(m_db, "q");
    link(p, q);
    link(q, p);
    link(p, p);
    top(p, "p");
    top(q, "q");
    // No object has an owner, so a second expansion is never due. The top nodes p and q are
    // reached first and get the children; the p and q found below them stay empty.
    m_tree.expandAll(false);
    EXPECT_EQ(m_script.expanded, (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(m_nodes.dump(), "p\n  q\n  p\nq\n  p\n");
}

TEST_F(RixDwgTreeTest, AnEqualNodeIsReusedAndQueuedAgain) {
    AcDbObjectId a = make(m_db, "a"), b = make(m_db, "b", a);
    link(a, b);
    RixTreeInfo info(RixTreeInfo::kObjectId, a);
    RixDbTree::eNodeCreationType creation = RixDbTree::kNodeReused;
    void* first = m_tree.addItem("a", info, nullptr, &creation);
    EXPECT_EQ(creation, RixDbTree::kNodeCreated);
    info.setFlags(0x100, true);  // flags do not make a node different
    void* second = m_tree.addItem("a", info, nullptr, &creation);
    EXPECT_EQ(second, first);
    EXPECT_EQ(creation, RixDbTree::kNodeReused);
    // The reused node is queued a second time, so two entries stand for one node.
    EXPECT_EQ(m_tree.pendingCount(), 2u);
    m_tree.addItem("A", info, nullptr, &creation);  // another label is another node
    EXPECT_EQ(creation, RixDbTree::kNodeCreated);
    m_tree.expandAll(true);
    // Node A shows the same object as node a, which has been expanded by then and has no owner, so
    // A gets no children.
    EXPECT_EQ(m_nodes.dump(), "a\n  b\nA\n");
    EXPECT_EQ(m_script.expanded, (std::vector<std::string>{"a", "b"}));
}

TEST_F(RixDwgTreeTest, TheDuplicateCheckHoldsForOneRunAndIsRestored) {
    // o owns two objects, each listing its child twice.
    AcDbObjectId o = make(m_db, "o"), s = make(m_db, "s", o), t = make(m_db, "t", o), w = make(m_db, "w", s);
    m_script.children[s.asOldId()] = {{"w", w}, {"w", w}};
    m_script.children[t.asOldId()] = {{"w", w}, {"w", w}};
    void* sItem = top(s, "s");
    // False switches the check for equal nodes off during the run, so both w entries become nodes.
    m_tree.expandAll(false);
    EXPECT_EQ(m_nodes.childLabels(TestTreeNodes::indexOf(sItem)), (std::vector<std::string>{"w", "w"}));
    void* tItem = top(t, "t");
    // With the check on, the second w finds the first one and reuses it.
    m_tree.expandAll(true);
    EXPECT_EQ(m_nodes.childLabels(TestTreeNodes::indexOf(tItem)), (std::vector<std::string>{"w"}));

    // Outside a run the check is on again.
    RixTreeInfo text(RixTreeInfo::kText);
    // Nothing is queued, so this run only turns the check off and must turn it on again. The two
    // adds that follow then give a single x.
    m_tree.expandAll(false);
    m_tree.addItem("x", text, sItem, nullptr);
    m_tree.addItem("x", text, sItem, nullptr);
    EXPECT_EQ(m_nodes.childLabels(TestTreeNodes::indexOf(sItem)), (std::vector<std::string>{"w", "w", "x"}));
}

TEST_F(RixDwgTreeTest, ErasedObjectsAndOtherNodesStayWithoutChildren) {
    AcDbObjectId a = make(m_db, "a"), b = make(m_db, "b", a);
    link(a, b);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, a, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
    top(a, "a");
    RixTreeInfo text(RixTreeInfo::kText), zombie(RixTreeInfo::kObjectId, b);
    // b itself could still be opened; it is the mark that keeps the node from being expanded.
    zombie.makeZombie();
    m_tree.addItem("text", text, nullptr, nullptr);
    m_tree.addItem("zombie", zombie, nullptr, nullptr);
    RixTreeInfo noDocument(RixTreeInfo::kDocument, static_cast<void*>(nullptr));
    m_tree.addItem("document", noDocument, nullptr, nullptr);
    m_tree.expandAll(false);
    // The erased object, the text, the zombie and the document without a pointer keep their nodes;
    // they just get no children.
    EXPECT_EQ(m_nodes.nodes.size(), 4u);
    EXPECT_TRUE(m_script.expanded.empty());
    EXPECT_TRUE(m_tree.expandedIds().isEmpty());
}

TEST_F(RixDwgTreeTest, ADocumentNodeExpandsItsDatabase) {
    m_script.databaseChildren = {"one", "two"};
    auto db = std::make_unique<AcDbDatabase>(false);
    // The document manager takes over the database, so the test reaches it only through the
    // document from here on.
    AcApDocument* document = acDocManagerPtr()->addDocument(std::move(db), "tree-test.dxf", false);
    ASSERT_NE(document, nullptr);
    RixTreeInfo info(RixTreeInfo::kDocument, document);
    m_tree.addItem("tree-test.dxf", info, nullptr, nullptr);
    // The node holds a document, yet the handler registered for databases is the one that runs and
    // adds the two children.
    m_tree.expandAll(false);
    EXPECT_EQ(m_nodes.dump(), "tree-test.dxf\n  one\n  two\n");
    acDocManagerPtr()->closeDocument(document);
}

TEST_F(RixDwgTreeTest, AClosingDrawingIsForgotten) {
    AcDbDatabase other(false);
    AcDbObjectId a = make(m_db, "a"), b = make(m_db, "b", a);
    AcDbObjectId p = make(other, "p"), q = make(other, "q", p);
    link(a, b);
    link(p, q);
    top(a, "a");
    top(p, "p");
    m_tree.expandAll(false);
    // Both top nodes come before either child, so the two drawings alternate.
    EXPECT_EQ(expandedNames(), (std::vector<std::string>{"a", "p", "b", "q"}));

    AcDbDatabase unrelated(false);
    m_tree.removeAllReferencesToDwg(&unrelated);
    EXPECT_EQ(expandedNames(), (std::vector<std::string>{"a", "p", "b", "q"}));
    // Drops a and b from the record of expanded objects and keeps the order of the rest.
    m_tree.removeAllReferencesToDwg(&m_db);
    EXPECT_EQ(expandedNames(), (std::vector<std::string>{"p", "q"}));

    // Forgotten objects are expanded again where they appear next; the
    // others still are not.
    m_script.expanded.clear();
    top(a, "a again");
    top(p, "p again");
    // a counts as new and brings b along, while p is still on record and has no owner, so it stays
    // without children.
    m_tree.expandAll(false);
    EXPECT_EQ(m_script.expanded, (std::vector<std::string>{"a", "b"}));
}

// Without a control, adding returns null, leaves the caller's creation value as it was and queues
// nothing.
TEST(RixDwgTreeWithoutControl, AddsAndExpandsNothing) {
    RixDwgTree tree(nullptr);
    RixTreeInfo info(RixTreeInfo::kText);
    RixDbTree::eNodeCreationType creation = RixDbTree::kNodeReused;
    EXPECT_EQ(tree.addItem("x", info, nullptr, &creation), nullptr);
    EXPECT_EQ(creation, RixDbTree::kNodeReused);
    EXPECT_EQ(tree.pendingCount(), 0u);
    // The address 1 is no node, so this also shows that the item is not dereferenced.
    tree.expand(reinterpret_cast<void*>(1));
    tree.expandAll(true);
}

}  // namespace
