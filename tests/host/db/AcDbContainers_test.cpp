/*
 * Checks the database's containers, which are dictionaries, symbol tables and block table records:
 * the order they iterate in, the errors they return and what erasing does to lookups. Each test
 * builds its own AcDbDatabase and works by opening an object, using it and closing it again. The
 * helpers differ in who does the opening: addXrecord fills a dictionary the caller already holds
 * open for write, while eraseObject and layerNames open their object or table themselves, so the
 * caller must have closed it first.
 */
#include <gtest/gtest.h>

#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/objects/AcDbXrecord.h"
#include "tests/host/db/DbTestSupport.h"
#include <memory>
#include "tests/support/db/TestDrawing.h"

using Names = std::vector<std::string>;

namespace {
AcDbObjectId addXrecord(AcDbDictionary* dict, const char* key) {
    auto* x = new AcDbXrecord();
    AcDbObjectId id;
    // setAt leaves a stored object open, so it is closed here; one the dictionary refuses is still
    // the caller's and is deleted.
    if (dict->setAt(key, x, id) == Acad::eOk) x->close();
    else delete x;
    return id;
}

// The type chooses the order: kDictSorted goes by key, kDictCollated by insertion. The caller owns
// the iterator that newIterator returns.
Names keys(const AcDbDictionary* dict, AcRx::DictIterType type) {
    Names out;
    AcDbDictionaryIterator* it = dict->newIterator(type);
    for (; !it->done(); it->next()) out.push_back(it->name());
    delete it;
    return out;
}

// Passing false brings an erased object back, which is why the open call allows erased objects. A
// failed ASSERT leaves this helper but not the calling test.
void eraseObject(AcDbObjectId id, bool erasing = true) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite, true), Acad::eOk);
    ASSERT_EQ(object->erase(erasing), Acad::eOk);
    object->close();
}

Names layerNames(AcDbDatabase& db, bool skipErased) {
    Names out;
    AcDbLayerTable* layers = nullptr;
    db.getSymbolTable(layers, AcDb::kForRead);
    AcDbLayerTableIterator* it = nullptr;
    layers->newIterator(it, true, skipErased);
    for (; !it->done(); it->step(true, skipErased)) {
        AcDbLayerTableRecord* layer = nullptr;
        // Records are opened even if erased, so with skipErased false their names are listed too;
        // continue still steps the iterator.
        if (it->getRecord(layer, AcDb::kForRead, true) != Acad::eOk) continue;
        std::string name;
        layer->getName(name);
        out.push_back(name);
        layer->close();
    }
    delete it;
    layers->close();
    return out;
}
}  // namespace

TEST(Dictionary, SortedByKeyWithoutRegardToCaseKeepingTheKeyText) {
    AcDbDatabase db;
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId dictId;
    auto* dict = new AcDbDictionary();
    ASSERT_EQ(nod->setAt("TEST", dict, dictId), Acad::eOk);
    nod->close();
    // dict stays open for write after setAt, and the test goes on filling it through this pointer
    // until the close further down.
    EXPECT_EQ(dict->ownerId(), db.namedObjectsDictionaryId());

    AcDbObjectId b = addXrecord(dict, "B");
    AcDbObjectId a = addXrecord(dict, "a");
    addXrecord(dict, "Zeta");
    addXrecord(dict, "alpha");
    // Ignoring case gives a, alpha, B, Zeta; comparing character codes would put B and Zeta first.
    EXPECT_EQ(keys(dict, AcRx::kDictSorted), (Names{"a", "alpha", "B", "Zeta"}));
    EXPECT_EQ(keys(dict, AcRx::kDictCollated), (Names{"B", "a", "Zeta", "alpha"}));

    AcDbObjectId found;
    EXPECT_EQ(dict->getAt("b", found), Acad::eOk);
    EXPECT_EQ(found, b);
    EXPECT_EQ(dict->getAt("A", found), Acad::eOk);
    EXPECT_EQ(found, a);
    EXPECT_EQ(dict->getAt("missing", found), Acad::eKeyNotFound);
    // A failed lookup clears the id, which still held that of "a" from the call before.
    EXPECT_TRUE(found.isNull());
    std::string key;
    EXPECT_EQ(dict->nameAt(a, key), Acad::eOk);
    EXPECT_EQ(key, "a");
    EXPECT_EQ(dict->numEntries(), 4u);

    // Setting an existing key replaces the entry and erases what it held.
    AcDbObjectId b2 = addXrecord(dict, "b");
    EXPECT_NE(b2, b);
    EXPECT_TRUE(b.isErased());
    EXPECT_EQ(dict->numEntries(), 4u);

    // Erased entries are out of lookups and iteration; unerased, they are back.
    eraseObject(a);
    EXPECT_FALSE(dict->has("a"));
    // B keeps the spelling it was first added with, although the replacement was set under "b".
    EXPECT_EQ(keys(dict, AcRx::kDictSorted), (Names{"alpha", "B", "Zeta"}));
    eraseObject(a, false);
    EXPECT_TRUE(dict->has("A"));

    AcDbObjectId removed;
    EXPECT_EQ(dict->remove("ZETA", removed), Acad::eOk);
    EXPECT_FALSE(removed.isErased()) << "removing leaves the object as it is";
    // Renaming moves the entry in the sorted order and is refused when another entry has the new
    // key, as "a" does in the next call.
    EXPECT_EQ(dict->setName("alpha", "Beta"), Acad::eOk);
    EXPECT_EQ(dict->setName("Beta", "a"), Acad::eDuplicateKey);
    EXPECT_EQ(keys(dict, AcRx::kDictSorted), (Names{"a", "B", "Beta"}));
    // A refused entry stays the caller's.
    auto refused = std::make_unique<AcDbXrecord>();
    EXPECT_EQ(dict->setAt("", refused.get(), found), Acad::eInvalidKey);
    dict->close();

    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(dict->remove("a"), Acad::eNotOpenForWrite);
    // Entries open through the iterator; the iterator outlives changes.
    AcDbDictionaryIterator* it = dict->newIterator();
    AcDbObject* entry = nullptr;
    ASSERT_EQ(it->getObject(entry, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entry->objectId(), it->objectId());
    entry->close();
    dict->close();
    delete it;
}

TEST(Dictionary, ErasingAnOwnerErasesWhatItOwns) {
    AcDbDatabase db;
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId dictId;
    auto* dict = new AcDbDictionary();
    ASSERT_EQ(nod->setAt("OWNER", dict, dictId), Acad::eOk);
    nod->close();
    AcDbObjectId entry = addXrecord(dict, "E");
    // Closed first, because eraseObject opens the dictionary for write itself.
    dict->close();
    eraseObject(dictId);
    EXPECT_TRUE(entry.isErased());
    eraseObject(dictId, false);
    EXPECT_FALSE(entry.isErased());
}

TEST(SymbolTable, NamesAreUniqueWithoutRegardToCase) {
    AcDbDatabase db;
    AcDbObjectId walls = addTestLayer(db, "Walls");
    addTestLayer(db, "WALLS", {}, Acad::eDuplicateRecordName);
    addTestLayer(db, "", {}, Acad::eInvalidSymbolTableName);
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getSymbolTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbObjectId found;
    EXPECT_EQ(layers->getAt("walls", found), Acad::eOk);
    EXPECT_EQ(found, walls);
    EXPECT_TRUE(layers->has("wALLs"));
    EXPECT_TRUE(layers->has(walls));
    auto refused = std::make_unique<AcDbLayerTableRecord>();
    // The table is open for read here, so add does not take the record, and refused goes on owning
    // it.
    EXPECT_EQ(layers->add(refused.get()), Acad::eNotOpenForWrite);
    layers->close();

    // Renaming keeps the index right and refuses a name in use.
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, walls, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(layer->setName("0"), Acad::eDuplicateRecordName);
    EXPECT_EQ(layer->setName("Doors"), Acad::eOk);
    layer->close();
    EXPECT_EQ(layerNames(db, true), (Names{"0", "Doors"}));
    ASSERT_EQ(db.getSymbolTable(layers, AcDb::kForWrite), Acad::eOk);
    EXPECT_FALSE(layers->has("Walls"));
    EXPECT_TRUE(layers->has("doors"));
    // A table takes only its own kind of record.
    auto* notALayer = new AcDbXrecord();
    // The cast gets a record of the wrong class past the compiler, leaving add to detect it at run
    // time. The table is open for write here, so the status reports the type and not the open
    // mode.
    EXPECT_EQ(layers->add(reinterpret_cast<AcDbSymbolTableRecord*>(notALayer)), Acad::eWrongObjectType);
    delete notALayer;
    layers->close();
}

TEST(SymbolTable, ErasedRecordsAreSkippedAndTheirNamesFree) {
    AcDbDatabase db;
    AcDbObjectId a = addTestLayer(db, "A");
    addTestLayer(db, "B");
    eraseObject(a);
    EXPECT_EQ(layerNames(db, true), (Names{"0", "B"}));
    EXPECT_EQ(layerNames(db, false), (Names{"0", "A", "B"}));
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getSymbolTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbObjectId found;
    // Lookups by name pass over erased records unless the third argument asks for them.
    EXPECT_EQ(layers->getAt("A", found), Acad::eKeyNotFound);
    EXPECT_EQ(layers->getAt("A", found, true), Acad::eOk);
    EXPECT_EQ(found, a);
    AcDbLayerTableRecord* record = nullptr;
    EXPECT_EQ(layers->getAt("A", record, AcDb::kForRead), Acad::eKeyNotFound);
    layers->close();
    AcDbObjectId again = addTestLayer(db, "a");
    EXPECT_NE(again, a);
    // Iteration follows the order of creation: the new "a" comes after B, though the erased A
    // stood before it.
    EXPECT_EQ(layerNames(db, true), (Names{"0", "B", "a"}));
    // The old record cannot come back while the new one has its name.
    AcDbObject* old = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(old, a, AcDb::kForWrite, true), Acad::eOk);
    // Unerasing would give two layers one name, since "a" and "A" compare equal, so it is refused
    // and the record stays erased.
    EXPECT_EQ(old->erase(false), Acad::eDuplicateRecordName);
    EXPECT_TRUE(old->isErased());
    old->close();
}

TEST(SymbolTable, AnonymousBlocksGetNumberedNames) {
    AcDbDatabase db;
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db.getSymbolTable(blocks, AcDb::kForWrite), Acad::eOk);
    Names names;
    for (int i = 0; i < 2; ++i) {
        auto* block = new AcDbBlockTableRecord();
        // The bare name *U asks for an anonymous block; add appends a number counted from 0, which
        // is why the name is read back only afterwards.
        block->setName("*U");
        ASSERT_EQ(blocks->add(block), Acad::eOk);
        std::string name;
        block->getName(name);
        names.push_back(name);
        EXPECT_FALSE(block->blockBeginId().isNull());
        block->close();
    }
    blocks->close();
    EXPECT_EQ(names, (Names{"*U0", "*U1"}));
}

TEST(BlockTableRecord, EntitiesInOrderErasedOnesSkipped) {
    AcDbDatabase db;
    AcDbObjectId e1 = appendTestEntity(db, 1), e2 = appendTestEntity(db, 2), e3 = appendTestEntity(db, 3);
    eraseObject(e2);
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The start and the direction are chosen separately, so a backward walk needs atBeginning and
    // forward both false. skip goes to newIterator as well as step, since the entity at the
    // starting end could be an erased one too.
    auto walk = [&](bool atBeginning, bool forward, bool skip) {
        std::vector<AcDbObjectId> out;
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it, atBeginning, skip);
        for (; !it->done(); it->step(forward, skip)) {
            AcDbObjectId id;
            it->getEntityId(id);
            out.push_back(id);
        }
        delete it;
        return out;
    };
    using Ids = std::vector<AcDbObjectId>;
    EXPECT_EQ(walk(true, true, true), (Ids{e1, e3}));
    EXPECT_EQ(walk(true, true, false), (Ids{e1, e2, e3}));
    EXPECT_EQ(walk(false, false, true), (Ids{e3, e1}));

    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(it->getEntity(entity, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->ownerId(), db.modelSpaceId());
    EXPECT_EQ(entity->layerId(), db.clayer()) << "an appended entity takes the database's current layer";
    entity->close();
    delete it;
    model->close();

    // Appending needs the block open for write and a new entity.
    ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The block never takes this entity, because the append is refused, so it is deleted at the
    // end of the test.
    auto* extra = new RixTestEntity();
    EXPECT_EQ(model->appendAcDbEntity(extra), Acad::eNotOpenForWrite);
    model->close();
    ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(model->appendAcDbEntity(nullptr), Acad::eNullEntityPointer);
    AcDbEntity* existing = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(existing, e1, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(model->appendAcDbEntity(existing), Acad::eAlreadyInDb);
    existing->close();
    model->close();
    delete extra;
}

TEST(BlockTableRecord, AppendedEntitiesTakeCurrentValuesUnlessSet) {
    AcDbDatabase db;
    AcCmColor red;
    red.setColorIndex(1);
    // The current values must be set before appending, as that is when entities without their own
    // pick them up.
    ASSERT_EQ(db.setCecolor(red), Acad::eOk);
    ASSERT_EQ(db.setCelweight(AcDb::kLnWt030), Acad::eOk);
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* fresh = new RixTestEntity();
    auto* blue = new RixTestEntity();
    blue->setColorIndex(5);
    ASSERT_EQ(model->appendAcDbEntity(fresh), Acad::eOk);
    ASSERT_EQ(model->appendAcDbEntity(blue), Acad::eOk);
    // The appended entities are still open, so their properties can be read directly. Values are
    // filled in property by property: blue keeps colour 5 but takes the current line weight and
    // layer.
    EXPECT_EQ(fresh->colorIndex(), 1);
    EXPECT_EQ(fresh->lineWeight(), AcDb::kLnWt030);
    EXPECT_EQ(fresh->linetypeId(), db.celtype());
    EXPECT_EQ(blue->colorIndex(), 5) << "a colour set before appending stays";
    EXPECT_EQ(blue->lineWeight(), AcDb::kLnWt030);
    EXPECT_EQ(blue->layerId(), db.clayer());
    fresh->close();
    blue->close();
    model->close();
}
