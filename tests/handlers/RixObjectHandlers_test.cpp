// The object, database, container and xrecord handlers, through the registry
// with the module's handlers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/core/AcDbObjectReactor.h"
#include "host/db/tables/AcDbRegAppTable.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/aec/AecDbEntity.h"
#include "host/aec/AecDbUtil.h"
#include "tests/support/InspectorTestSupport.h"
#include "handlers/RixAcRxObjectHandler.h"
#include "core/RixDesc.h"
#include "core/RixDwgProbix.h"

namespace {

using Lines = std::vector<std::string>;

// Supplies a fresh default database and helpers that add or erase objects and close them again.
// The tests keep ids and let the inspector open the objects itself, which needs them closed.
class HandlerTest : public InspectorTest {
protected:
    std::string handleOf(AcDbObjectId id) {
        char hex[17];
        id.handle().getIntoAsciiBuffer(hex);
        return hex;
    }
    // A new dictionary, an entry of the named-object dictionary.
    AcDbObjectId addNamedDictionary(const char* key) {
        AcDbDictionary* nod = nullptr;
        // Helpers that return an id use EXPECT_EQ, since the ASSERT macros return without a value
        // and need a void function.
        EXPECT_EQ(m_db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        auto* dictionary = new AcDbDictionary;
        EXPECT_EQ(nod->setAt(key, dictionary, id), Acad::eOk);
        // Closed before returning so that tests can open it for write by its id.
        dictionary->close();
        nod->close();
        return id;
    }
    // Appends a bare framework entity, which has no geometry; the tests need its id and class name
    // alone.
    AcDbObjectId addEntity(AcDbObjectId blockId) {
        AcDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(acdbOpenObject(block, blockId, AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        auto* entity = new AecDbEntity;
        EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        block->close();
        return id;
    }
    // Returns void so that ASSERT_EQ can be used. A failure here leaves this helper but does not
    // end the calling test.
    void erase(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(object->erase(), Acad::eOk);
        object->close();
    }
    AcDbDatabase m_db{true};
};

TEST_F(HandlerTest, EveryObjectShowsClassDatabaseItselfAndOwner) {
    // The two dictionaries differ in their owner: this one is the root, while the added one is
    // owned by it and so names AcDbDictionary on its owner line.
    const AcDbObjectId nod = m_db.namedObjectsDictionaryId();
    const AcDbObjectId groups = addNamedDictionary("RIX_TEST");
    const std::string db = pointerText(&m_db);
    // The named-object dictionary has no owner: an empty owner line.
    EXPECT_EQ(summaryOfId(nod), (Lines{"Class: AcDbDictionary", "Database: " + db,
                                       "Object: AcDbDictionary (Handle = " + handleOf(nod) + ")", "Owner: "}));
    // From here on the object and owner lines lose their handle in brackets; the database line
    // keeps its address.
    RixDwgProbix::instance()->setObjectDisplay(RixDwgProbix::kNameOnly);
    EXPECT_EQ(summaryOfId(groups), (Lines{"Class: AcDbDictionary", "Database: " + db, "Object: AcDbDictionary",
                                          "Owner: AcDbDictionary"}));
}

TEST_F(HandlerTest, AClassThatCannotBeReadIsSaidSo) {
    struct Broken : AcRxObject {
        // An int is no std::exception, so a handler that caught just that type would let this one
        // through.
        AcRxClass* isA() const override { throw 1; }
    } broken;
    // The registry cannot collect handlers for it; the handler itself copes.
    EXPECT_TRUE(summaryOf(&broken).empty());
    RixDesc desc;
    // Called directly, without the registry's lookup by class. It still reports success and names
    // the class it could establish, AcRxObject, beside the failure text.
    EXPECT_TRUE(RixAcRxObjectHandler().summaryInfo(&broken, desc));
    EXPECT_EQ(descLines(desc), (Lines{"Class: ! isA() FAILED ! (AcRxObject)"}));
}

TEST_F(HandlerTest, AnExtensionDictionaryIsTheOnlyChildOfAPlainObject) {
    const AcDbObjectId id = addNamedDictionary("RIX_TEST");
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(object->createExtensionDictionary(), Acad::eOk);
    // The id has to be read while the object is still open.
    const AcDbObjectId extension = object->extensionDictionary();
    object->close();
    RecordingTree tree = expansionOfId(id);
    // Fatal, because nodes[0] is read next. The new dictionary has no entries or reactors that
    // could add nodes of their own.
    ASSERT_EQ(tree.nodes.size(), 1u);
    EXPECT_EQ(tree.nodes[0].label, "Extension dictionary");
    EXPECT_EQ(tree.nodes[0].info.type(), RixTreeInfo::kObjectId);
    EXPECT_EQ(tree.nodes[0].info.objectId(), extension);
}

// Overrides nothing, the class name included, so its node is labelled AcDbObjectReactor.
class TestReactor : public AcDbObjectReactor {};

TEST_F(HandlerTest, ReactorGroupsStandWhereTheirFirstReactorStands) {
    const AcDbObjectId id = addNamedDictionary("RIX_TEST");
    const AcDbObjectId first = addNamedDictionary("RIX_FIRST");
    const AcDbObjectId second = addNamedDictionary("RIX_SECOND");
    TestReactor transient;
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->addReactor(&transient);  // transient first this time
    object->addPersistentReactor(first);
    object->addPersistentReactor(second);
    object->close();
    RecordingTree tree = expansionOfId(id);
    // Nodes are recorded in the order they are added: 0 is the transient group, 1 its reactor, 2
    // the persistent group, 3 and 4 its reactors. The number passed to labelsBelow() is such an
    // index, with -1 for the top level.
    ASSERT_EQ(tree.nodes.size(), 5u);
    EXPECT_EQ(tree.labelsBelow(-1), (Lines{"Transient reactors", "Persistent reactors"}));
    EXPECT_EQ(tree.labelsBelow(0), (Lines{"AcDbObjectReactor"}));
    // A transient reactor has no object id, so its node carries the bare pointer; persistent ones
    // carry ids.
    EXPECT_EQ(tree.nodes[1].info.type(), RixTreeInfo::kTransient);
    EXPECT_EQ(tree.nodes[1].info.getPointer(), &transient);
    // Persistent reactors are named by their class.
    EXPECT_EQ(tree.labelsBelow(2), (Lines{"AcDbDictionary", "AcDbDictionary"}));
    EXPECT_EQ(tree.nodes[3].info.objectId(), first);
    EXPECT_EQ(tree.nodes[4].info.objectId(), second);
    // A group heading is plain text with no object behind it.
    EXPECT_EQ(tree.nodes[0].info.type(), RixTreeInfo::kText);
    // The reactor lives on this test's stack, whereas the dictionary lives until the fixture is
    // destroyed. Left attached, it would be a dangling pointer that the database could still
    // notify.
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->removeReactor(&transient);
    object->close();
}

TEST_F(HandlerTest, PersistentReactorsComeFirstWhenTheFirstReactorIsPersistent) {
    const AcDbObjectId id = addNamedDictionary("RIX_TEST");
    const AcDbObjectId first = addNamedDictionary("RIX_FIRST");
    const AcDbObjectId second = addNamedDictionary("RIX_SECOND");
    TestReactor transient;
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->addPersistentReactor(first);
    // Placed between the two persistent reactors to show that a group is made once, at its first
    // reactor, and reused later.
    object->addReactor(&transient);
    object->addPersistentReactor(second);
    object->close();
    RecordingTree tree = expansionOfId(id);
    EXPECT_EQ(tree.labelsBelow(-1), (Lines{"Persistent reactors", "Transient reactors"}));
    // Recorded order: 0 persistent group, 1 first, 2 transient group, 3 the transient reactor, 4
    // second. Node 4 goes back under node 0 although another group was opened in between.
    ASSERT_EQ(tree.nodes.size(), 5u);
    // Both persistent reactors under their group, wherever the transient one stands.
    EXPECT_EQ(tree.childrenOf(0), (std::vector<int>{1, 4}));
    EXPECT_EQ(tree.nodes[1].info.objectId(), first);
    EXPECT_EQ(tree.nodes[4].info.objectId(), second);
    EXPECT_EQ(tree.labelsBelow(2), (Lines{"AcDbObjectReactor"}));
    // Detached for the same reason as in the test above: the object outlives the local reactor.
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->removeReactor(&transient);
    object->close();
}

TEST_F(HandlerTest, ExtendedDataIsAGroupOfValueLines) {
    {
        AcDbRegAppTable* apps = nullptr;
        ASSERT_EQ(m_db.getSymbolTable(apps, AcDb::kForWrite), Acad::eOk);
        auto* app = new AcDbRegAppTableRecord;
        // The application name must be registered in the database before extended data can be
        // stored under it, and must match the 1001 value below.
        app->setName("RIXAPP");
        ASSERT_EQ(apps->add(app), Acad::eOk);
        app->close();
        apps->close();
    }
    const AcDbObjectId id = addNamedDictionary("RIX_TEST");
    // Pairs of group code and value, ended by 0. The 1001 entry comes first because it names the
    // application the following values belong to.
    resbuf* xdata = acutBuildList(1001, "RIXAPP", 1000, "hello", 1070, 42, 0);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(object->setXData(xdata), Acad::eOk);
    object->close();
    // The list still belongs to the test after setXData() and is released here.
    acutRelRb(xdata);
    RecordingTree tree = expansionOfId(id);
    EXPECT_EQ(tree.labelsBelow(-1), (Lines{"Extended Data"}));
    // One line per list entry, in list order, the application name included.
    EXPECT_EQ(tree.labelsBelow(0), (Lines{"[1001] - RIXAPP", "[1000] - hello", "[1070] - 42"}));
    // An object without extended data gets no group.
    EXPECT_TRUE(expansionOfId(m_db.namedObjectsDictionaryId()).labelsBelow(-1) !=
                (Lines{"Extended Data"}));
}

TEST_F(HandlerTest, ADatabaseWithoutDocumentShowsItsFileHistory) {
    const std::string db = pointerText(&m_db);
    // A null document is shown as a zero address and its detail lines are left out. The object
    // count is read from the database, so the test does not depend on what a default drawing
    // contains. With no file name to give, the line shows the error status instead.
    Lines expected = {"Class: AcDbDatabase",
                      "Document: 0x00000000",
                      "Database: " + db,
                      "Approximate object count: " + std::to_string(m_db.approxNumObjects()),
                      "Saved by the original software: 0",
                      "File name: eNotApplicable",
                      "Number of saves: 0",
                      "Maintenance release: 0",
                      "Last saved as version: 33",
                      "Last saved as maintenance version: 0",
                      "File name as read: NULL",
                      "File version as read: 33",
                      "File maintenance version as read: 0",
                      "Saved by version: 33",
                      "Saved by maintenance version: 0"};
    EXPECT_EQ(summaryOf(&m_db), expected);

    // The first version and release describe the file as read, the second pair who saved it, and
    // the flag sets "Saved by the original software" to 1.
    m_db.setFileHistory("", AcDb::kDHL_1015, AcDb::kMReleaseFirst, AcDb::kDHL_1800, AcDb::kMReleaseFirst, true);
    m_db.setFilename("/tmp/plan.dxf");
    Lines lines = summaryOf(&m_db);
    EXPECT_EQ(lines[4], "Saved by the original software: 1");
    EXPECT_EQ(lines[5], "File name: '/tmp/plan.dxf'");
    EXPECT_EQ(lines[10], "File name as read: ''");
    // These versions are shown by name and description, unlike the bare number 33 above.
    EXPECT_EQ(lines[11], "File version as read: kDHL_1015 (R15 final version)");
    EXPECT_EQ(lines[13], "Saved by version: kDHL_1800 (2004 final)");
}

TEST_F(HandlerTest, ADatabaseInADocumentShowsTheDocument) {
    // The document takes ownership of the database through the unique_ptr, so the test asks the
    // document for the pointer instead of keeping its own.
    AcApDocument* document =
        acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(true), "/tmp/rix-plan.dxf", true);
    ASSERT_NE(document, nullptr);
    AcDbDatabase* db = document->database();
    Lines lines = summaryOf(db);
    // The 15 lines of a database without a document plus six: title, file, context, save format
    // and two lock modes. They stand between the document and database lines, which moves the
    // latter from index 2 to 8.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[1], "Document: " + pointerText(document));
    EXPECT_EQ(lines[2], std::string("Document title: '") + document->docTitle() + "'");
    EXPECT_EQ(lines[3], std::string("Document file: '") + document->fileName() + "'");
    EXPECT_EQ(lines[4], "Document context: " + pointerText(document->contextPtr()));
    // The format itself is left open; just the presence and place of the line count.
    EXPECT_EQ(lines[5].rfind("Save format: ", 0), 0u);
    EXPECT_EQ(lines[6], "Lock mode: kNotLocked");
    EXPECT_EQ(lines[7], "Own lock mode: kNotLocked");
    EXPECT_EQ(lines[8], "Database: " + pointerText(db));

    // The decimal preference shows the three addresses as decimal numbers.
    RixDwgProbix::instance()->setIntDisplay(RixDwgProbix::kDecimal);
    lines = summaryOf(db);
    EXPECT_EQ(lines[1], "Document: " + std::to_string(reinterpret_cast<std::uintptr_t>(document)));
    EXPECT_EQ(lines[8], "Database: " + std::to_string(reinterpret_cast<std::uintptr_t>(db)));
    // The document manager is shared by the whole process, so the document is removed again.
    // Neither document nor db may be used after this.
    acDocManagerPtr()->closeDocument(document);
}

TEST_F(HandlerTest, ADatabaseHasItsTenContainersInAFixedOrder) {
    RecordingTree tree = expansionOf(&m_db);
    EXPECT_EQ(tree.labelsBelow(-1),
              (Lines{"Named object dictionary", "Block table", "Layer table", "Text style table", "Linetype table",
                     "View table", "UCS table", "Viewport table", "Registered application table",
                     "Dimension style table"}));
    // Listed in the same order as the labels above; the loop pairs them by index, so a new
    // container has to be added in both places.
    const AcDbObjectId ids[] = {m_db.namedObjectsDictionaryId(), m_db.blockTableId(), m_db.layerTableId(),
                                m_db.textStyleTableId(), m_db.linetypeTableId(), m_db.viewTableId(),
                                m_db.UCSTableId(), m_db.viewportTableId(), m_db.regAppTableId(),
                                m_db.dimStyleTableId()};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(tree.nodes[i].info.type(), RixTreeInfo::kObjectId);
        // Prints the index, which tells the container that failed.
        EXPECT_EQ(tree.nodes[i].info.objectId(), ids[i]) << i;
    }
    // A database has no class lines but the class name before its own.
    EXPECT_EQ(summaryOf(&m_db)[0], "Class: AcDbDatabase");
}

TEST_F(HandlerTest, ASymbolTableListsItsLiveRecords) {
    // A default drawing starts with layer 0 alone.
    EXPECT_EQ(expansionOfId(m_db.layerTableId()).labelsBelow(-1), (Lines{"0"}));
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(m_db.getSymbolTable(layers, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId walls, doors;
    // Pairs a name with the address of the variable that receives the new id, so both layers go
    // through the same code.
    for (auto [name, id] : {std::pair{"Walls", &walls}, std::pair{"Doors", &doors}}) {
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(name);
        ASSERT_EQ(layers->add(*id, layer), Acad::eOk);
        layer->close();
    }
    // Closed before the expansion, which opens the table by id.
    layers->close();
    erase(walls);
    RecordingTree tree = expansionOfId(m_db.layerTableId());
    EXPECT_EQ(tree.labelsBelow(-1), (Lines{"0", "Doors"}));
    // Doors moves up to index 1: the erased layer leaves no gap and no placeholder.
    EXPECT_EQ(tree.nodes[1].info.objectId(), doors);
    // Tables add no lines of their own.
    EXPECT_EQ(summaryOfId(m_db.layerTableId()).size(), 4u);
}

TEST_F(HandlerTest, ABlockListsBeginEndAndItsLiveEntitiesInOrder) {
    const AcDbObjectId space = m_db.modelSpaceId();
    // An empty block still shows its begin and end objects. Both stand ahead of the entities, so
    // the first entity is at index 2.
    EXPECT_EQ(expansionOfId(space).labelsBelow(-1), (Lines{"AcDbBlockBegin", "AcDbBlockEnd"}));
    // Declarators in one declaration are evaluated from left to right, so the entities are
    // appended in the order a, b, c.
    const AcDbObjectId a = addEntity(space), b = addEntity(space), c = addEntity(space);
    // Erasing the middle one shows both that it is skipped and that the other two keep their
    // order.
    erase(b);
    RecordingTree tree = expansionOfId(space);
    EXPECT_EQ(tree.labelsBelow(-1), (Lines{"AcDbBlockBegin", "AcDbBlockEnd", "AecDbEntity", "AecDbEntity"}));
    EXPECT_EQ(tree.nodes[2].info.objectId(), a);
    EXPECT_EQ(tree.nodes[3].info.objectId(), c);
}

TEST_F(HandlerTest, ADictionaryListsItsEntriesInKeyOrderByKey) {
    const AcDbObjectId id = addNamedDictionary("RIX_TEST");
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, id, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId b, a, gone;
    // Stored as B, A, C on purpose: a listing in order of insertion would give B first and fail
    // below.
    for (auto [key, out] : {std::pair{"B", &b}, std::pair{"A", &a}, std::pair{"C", &gone}}) {
        auto* entry = new AcDbXrecord;
        ASSERT_EQ(dictionary->setAt(key, entry, *out), Acad::eOk);
        entry->close();
    }
    dictionary->close();
    // The entry is erased through the object, not removed from the dictionary by key, and still
    // must not be listed.
    erase(gone);
    RecordingTree tree = expansionOfId(id);
    EXPECT_EQ(tree.labelsBelow(-1), (Lines{"A", "B"}));
    EXPECT_EQ(tree.nodes[0].info.objectId(), a);
    EXPECT_EQ(tree.nodes[1].info.objectId(), b);
}

TEST_F(HandlerTest, AnXrecordShowsOneLinePerValue) {
    const AcDbObjectId owner = addNamedDictionary("RIX_TEST");
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, owner, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId full, empty;
    auto* record = new AcDbXrecord;
    ASSERT_EQ(dictionary->setAt("FULL", record, full), Acad::eOk);
    char bytes[] = {1, 2, 3, 4};
    resbuf* data = acutBuildList(1, "ABC", 70, 5, 0);
    // acutBuildList() makes the text and integer items; the binary one is put together by hand.
    resbuf* chunk = acutNewRb(310);
    chunk->resval.rbinary.clen = 4;
    // A heap copy, not the local array, because acutRelRb() below releases the chain together with
    // its buffers.
    chunk->resval.rbinary.buf = static_cast<char*>(std::malloc(4));
    std::memcpy(chunk->resval.rbinary.buf, bytes, 4);
    // Hangs the chunk behind the 70 item, giving the chain 1, 70, 310.
    data->rbnext->rbnext = chunk;
    ASSERT_EQ(record->setFromRbChain(*data), Acad::eOk);
    // Releases the chunk too, now that it is linked in, so it must not be released separately.
    acutRelRb(data);
    record->close();
    auto* blank = new AcDbXrecord;
    ASSERT_EQ(dictionary->setAt("EMPTY", blank, empty), Acad::eOk);
    blank->close();
    // Both records and the dictionary are closed before the summaries open them by id.
    dictionary->close();

    Lines lines = summaryOfId(full);
    // Four common lines and one for each of the three values, in chain order.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Class: AcDbXrecord");
    EXPECT_EQ(lines[3], "Owner: AcDbDictionary (Handle = " + handleOf(owner) + ")");
    EXPECT_EQ(Lines(lines.begin() + 4, lines.end()), (Lines{"[1]: ABC", "[70]: 5", "[310]: -TBD-"}));
    // A record without values adds nothing to the four common lines.
    EXPECT_EQ(summaryOfId(empty).size(), 4u);
}

}  // namespace
