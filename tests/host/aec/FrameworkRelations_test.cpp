// Relations, object graph and per-drawing data on a drawing built in code.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/tables/AcDbLinetypeTableRecord.h"
#include "host/aec/AecDbDispConfig.h"
#include "host/aec/AecDbDispSet.h"
#include "host/aec/AecDbDwgData.h"
#include "tests/support/db/TestDrawing.h"

namespace {
using Relation = std::pair<AcDbObjectId, int>;
using Relations = std::vector<Relation>;

// Returns the id that add fills in. The table takes the record over, yet both stay open after add,
// so each needs its own close before anything else can open it for writing. The checks are EXPECT
// because ASSERT cannot be used in a function that returns a value.
AcDbObjectId addLinetype(AcDbDatabase& db, const char* name) {
    AcDbLinetypeTable* table = nullptr;
    EXPECT_EQ(db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
}

// Puts a new dictionary under the key in the parent and returns the id that setAt fills in. The
// parent must be a dictionary, and it must not be open elsewhere, since it is opened for writing
// here. SetUp chains these calls to build a small tree.
AcDbObjectId addDictionary(AcDbObjectId parent, const char* key) {
    AcDbDictionary* owner = nullptr;
    EXPECT_EQ(acdbOpenObject(owner, parent, AcDb::kForWrite), Acad::eOk);
    auto* dict = new AcDbDictionary;
    AcDbObjectId id;
    EXPECT_EQ(owner->setAt(key, dict, id), Acad::eOk);
    dict->close();
    owner->close();
    return id;
}

// Runs fn on the opened object and closes it afterwards, so fn must neither close the object nor
// keep the pointer. When the open fails, ASSERT leaves just this function: fn is not run, the test
// is marked as failed, and the caller carries on.
template <typename Fn>
void withObject(AcDbObjectId id, AcDb::OpenMode mode, Fn&& fn) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, mode), Acad::eOk);
    fn(object);
    object->close();
}

// A small drawing: a layer with a linetype and an extension dictionary, a
// dictionary of the named-object dictionary with two child dictionaries, the
// first of which lists the layer as a persistent reactor, the second erased.
class FrameworkRelations : public ::testing::Test {
protected:
    // The order of creation matters. Later tests compare lists in handle or database order, and
    // new objects get rising handles: dashed, walls, wallsDict, top, first, second.
    void SetUp() override {
        // The first argument asks for the default drawing, whose symbol tables and named-object
        // dictionary the calls below open; the second keeps it apart from any document.
        db = std::make_unique<AcDbDatabase>(true, true);
        dashed = addLinetype(*db, "DASHED");
        walls = addTestLayer(*db, "Walls", {.linetype = dashed});
        // Open for writing because creating the extension dictionary changes the layer. Its id can
        // be read back from the layer once it has been created.
        withObject(walls, AcDb::kForWrite, [&](AcDbObject* o) {
            ASSERT_EQ(o->createExtensionDictionary(), Acad::eOk);
            wallsDict = o->extensionDictionary();
            layerTable = o->ownerId();
        });
        withObject(dashed, AcDb::kForRead, [&](AcDbObject* o) { linetypeTable = o->ownerId(); });
        nod = db->namedObjectsDictionaryId();
        top = addDictionary(nod, "FRAMEWORK_TEST");
        first = addDictionary(top, "FIRST");
        second = addDictionary(top, "SECOND");
        // The id is stored in first, not in walls, so the relation runs from the child dictionary
        // to the layer and shows up when asking who refers to walls.
        withObject(first, AcDb::kForWrite, [&](AcDbObject* o) { o->addPersistentReactor(walls); });
        // Erasing marks the object but leaves its id valid, which gives the queries on top
        // something they have to leave out.
        withObject(second, AcDb::kForWrite, [&](AcDbObject* o) { o->erase(); });
    }

    // Runs one query, 1 for references, 2 for referrers and 3 for ownership, and joins the two
    // parallel arrays into pairs. Any other number runs no query and gives an empty list.
    Relations query(int which, AcDbObjectId id) {
        AecDbRelationService* service = AecDbDwgData::forDatabase(db.get())->relationService();
        AcDbObjectIdArray ids;
        AcArray<Adesk::Int32> codes;
        withObject(id, AcDb::kForRead, [&](AcDbObject* o) {
            if (which == 1) service->getReferences(o, ids, codes);
            if (which == 2) service->getReferencedBy(o, ids, codes);
            if (which == 3) service->getOwnership(o, ids, codes);
        });
        // Arrays of different length are reported here; the loop below then stops at the shorter
        // one, so it does not read past an end.
        EXPECT_EQ(ids.length(), codes.length());
        Relations out;
        for (int i = 0; i < ids.length() && i < codes.length(); ++i) out.emplace_back(ids[i], codes[i]);
        return out;
    }

    // Each test gets a fixture of its own, so a test may erase or add objects without affecting
    // the others.
    std::unique_ptr<AcDbDatabase> db;
    AcDbObjectId dashed, walls, wallsDict, layerTable, linetypeTable, nod, top, first, second;
};
}  // namespace

// Whole lists are compared, so a missing or extra relation, a wrong code or a different order
// makes a case fail.
TEST_F(FrameworkRelations, QueriesListWhatTheObjectsFile) {
    using R = AecDbRelationService;
    struct Case {
        const char* what;
        int query;
        AcDbObjectId object;
        Relations expected;
    };
    // A local table, not a static one: the ids in it exist only after SetUp has run for this test.
    const Case cases[] = {
        // The layer needs its linetype and owns its extension dictionary; the
        // owner back-pointer is no reference.
        {"layer references", 1, walls, {{wallsDict, R::kHardOwnership}, {dashed, R::kHardPointer}}},
        {"linetype referenced by", 2, dashed, {{linetypeTable, R::kHardOwnership}, {walls, R::kHardPointer}}},
        {"layer ownership", 3, walls, {{layerTable, R::kOwner}, {wallsDict, R::kOwned}}},
        // The extension dictionary watches its owner (a soft pointer).
        {"extension dictionary references", 1, wallsDict, {{walls, R::kSoftPointer}}},
        // The erased child is neither owned nor listed as referring.
        {"dictionary references", 1, top, {{first, R::kSoftOwnership}}},
        {"dictionary ownership", 3, top, {{nod, R::kOwner}, {first, R::kOwned}}},
        {"child referenced by", 2, first, {{top, R::kSoftOwnership}}},
    };
    for (const Case& c : cases) EXPECT_EQ(query(c.query, c.object), c.expected) << c.what;
}

TEST_F(FrameworkRelations, ReferrersComeInHandleOrder) {
    // The table owns the layer; its extension dictionary and the first child
    // dictionary watch it. The extension dictionary's owner back-pointer to
    // the layer does not count, its reactor entry does.
    using R = AecDbRelationService;
    // The layer table came with the new drawing, wallsDict was made right after the layer, and
    // first came later still. The order follows these handles and not the kind of relation.
    EXPECT_EQ(query(2, walls),
              (Relations{{layerTable, R::kHardOwnership}, {wallsDict, R::kSoftPointer}, {first, R::kSoftPointer}}));
}

// The layer belongs to the fixture's drawing while the service belongs to the other one. Such a
// mismatch must give empty results rather than an error or relations from the wrong drawing.
TEST_F(FrameworkRelations, ObjectsOfAnotherDrawingGetNoRelations) {
    AcDbDatabase other(true, true);
    AecDbRelationService* service = AecDbDwgData::forDatabase(&other)->relationService();
    AcDbObjectIdArray ids;
    AcArray<Adesk::Int32> codes;
    withObject(walls, AcDb::kForRead, [&](AcDbObject* o) {
        service->getReferences(o, ids, codes);
        service->getReferencedBy(o, ids, codes);
        service->getOwnership(o, ids, codes);
    });
    EXPECT_EQ(ids.length(), 0);
    EXPECT_EQ(codes.length(), 0);
}

// Layers and linetypes are added alternately, so that database order can be told apart from an
// order that goes table by table.
TEST_F(FrameworkRelations, ObjectGraphListsLiveObjectsOfAClassInDatabaseOrder) {
    AcDbObjectId floors = addTestLayer(*db, "Floors");
    AcDbObjectId dotted = addLinetype(*db, "DOTTED");
    AcDbObjectId roofs = addTestLayer(*db, "Roofs");
    withObject(floors, AcDb::kForWrite, [](AcDbObject* o) { o->erase(); });
    AecDbObjectGraph* graph = AecDbDwgData::forDatabase(db.get())->objectGraph();

    AcDbObjectIdArray layers;
    layers.append(AcDbObjectId::kNull);  // what the caller had stays
    int added = graph->getObjectIds(layers, AcDbLayerTableRecord::desc());
    // The result counts the ids added by this call, not the length of the array, which already
    // held one null id.
    EXPECT_EQ(added, layers.length() - 1);
    EXPECT_TRUE(layers[0].isNull());
    // The null id, walls and roofs make three at least; this guards the index from the end used
    // next.
    ASSERT_GE(layers.length(), 3);
    EXPECT_EQ(layers[layers.length() - 2], walls);
    EXPECT_EQ(layers.last(), roofs);
    EXPECT_FALSE(layers.contains(floors));

    // A base class takes in every derived class, still in database order.
    AcDbObjectIdArray records;
    graph->getObjectIds(records, AcDbSymbolTableRecord::desc());
    // A new drawing brings symbol table records of its own, so just the last four are compared.
    // Listed table by table, dotted would not stand between walls and roofs.
    std::vector<AcDbObjectId> tail(records.end() - 4, records.end());
    EXPECT_EQ(tail, (std::vector<AcDbObjectId>{dashed, walls, dotted, roofs}));
    EXPECT_FALSE(records.contains(top));

    AcDbObjectIdArray none;
    // A null class matches nothing; it does not mean all objects.
    EXPECT_EQ(graph->getObjectIds(none, nullptr), 0);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(FrameworkRelations, DrawingDataLivesAsLongAsItsDatabase) {
    auto temporary = std::make_unique<AcDbDatabase>(true, true);
    AecDbDwgData* data = AecDbDwgData::forDatabase(temporary.get());
    ASSERT_NE(data, nullptr);
    // Asking again gives the same object, so what is set through one pointer is seen through the
    // other. The caller does not delete it.
    EXPECT_EQ(AecDbDwgData::forDatabase(temporary.get()), data);
    EXPECT_EQ(AecDbDwgData::find(temporary.get()), data);
    // Kept as a bare address for the lookup below. After the reset it must not be dereferenced,
    // and find has to report that the entry went with the database.
    const AcDbDatabase* gone = temporary.get();
    temporary.reset();
    EXPECT_EQ(AecDbDwgData::find(gone), nullptr);
    EXPECT_EQ(AecDbDwgData::forDatabase(nullptr), nullptr);
}

TEST_F(FrameworkRelations, DisplayConfigurationChoosesTheSetByViewDirection) {
    AcDbObjectId plan, model, standard, other;
    auto* planSet = new AecDbDispSet("Plan");
    ASSERT_EQ(AecDbDispSet::addToDatabase(db.get(), planSet, plan), Acad::eOk);
    planSet->close();
    auto* modelSet = new AecDbDispSet("Model");
    ASSERT_EQ(AecDbDispSet::addToDatabase(db.get(), modelSet, model), Acad::eOk);
    modelSet->close();
    // This one has neither entries nor a default set. It is also added before "Standard", so
    // "Standard" being current cannot come from having been added first.
    auto* otherConfig = new AecDbDispConfig("Other");
    ASSERT_EQ(AecDbDispConfig::addToDatabase(db.get(), otherConfig, other), Acad::eOk);
    otherConfig->close();
    auto* config = new AecDbDispConfig("Standard");
    // The length of a direction does not count: this entry of length 2 still answers for (0, 0, 1)
    // below.
    config->setDisplaySet(AcGeVector3d(0, 0, 2), plan);
    config->setDisplaySet(AcGeVector3d(1, -1, 1), model);
    // A zero vector has no direction to compare, so it is refused.
    EXPECT_EQ(config->setDisplaySet(AcGeVector3d(0, 0, 0), model), Acad::eInvalidInput);
    config->setDefaultDisplaySet(model);
    ASSERT_EQ(AecDbDispConfig::addToDatabase(db.get(), config, standard), Acad::eOk);
    config->close();

    AecDbDwgData* data = AecDbDwgData::forDatabase(db.get());
    // "Standard" is current until another is chosen.
    EXPECT_EQ(data->currentDisplayConfigId(), standard);
    // The entry at the smaller angle wins. (0.1, 0, 1) is about 6 degrees from the plan entry and
    // 51 from the model entry. (1, -1, 0.2) is about 82 degrees from plan and 27 from model. (0,
    // 0, -1) is 180 and about 125 degrees away, so the default answers.
    struct Case {
        AcGeVector3d direction;
        AcDbObjectId set;
    } const cases[] = {
        {{0, 0, 1}, plan},
        {{0.1, 0, 1}, plan},
        {{1, -1, 1}, model},
        {{1, -1, 0.2}, model},
        {{0, 0, -1}, model},  // below: no entry within 90 degrees, the default
    };
    for (const Case& c : cases) EXPECT_EQ(data->currentDisplaySetId(c.direction), c.set) << c.direction.z;

    // The id is valid but names a display set, not a configuration.
    EXPECT_EQ(data->setCurrentDisplayConfig(plan), Acad::eWrongObjectType);
    ASSERT_EQ(data->setCurrentDisplayConfig(other), Acad::eOk);
    EXPECT_EQ(data->currentDisplayConfigId(), other);
    // With no entries and no default the answer is a null id, which callers have to expect.
    EXPECT_TRUE(data->currentDisplaySetId(AcGeVector3d::kZAxis).isNull());
    withObject(other, AcDb::kForWrite, [](AcDbObject* o) { o->erase(); });
    // Erasing the current configuration does not leave a dead id behind: the choice falls back to
    // "Standard".
    EXPECT_EQ(data->currentDisplayConfigId(), standard);

    AecRmCString name;
    withObject(plan, AcDb::kForRead, [&](AcDbObject* o) { AecDbDispSet::cast(o)->getName(name); });
    EXPECT_STREQ(name, "Plan");
    // The lookup ignores case: the set was added as "Plan".
    EXPECT_EQ(AecDbDispSet::lookUp(db.get(), "plan"), plan);
}
