/*
 * Checks the rules for opening database objects by id: who may hold an object open at the same
 * time, and which status a refused open returns. The tests set readers against a writer and try
 * erased objects, the wrong class, unusable or foreign ids and locked layers. A failed open is
 * expected to give a null pointer and leave nothing open; where a later open for write succeeds it
 * confirms this, since it needs an object nobody else holds open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/resbuf/AcDbEntGet.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/objects/AcDbXrecord.h"
#include "tests/host/db/DbTestSupport.h"

namespace {
// Gives the current layer, an object a new database already has, so a test needs no setup to get
// an id that opens and is not an entity.
AcDbObjectId layerZero(AcDbDatabase& db) { return db.clayer(); }
}  // namespace

TEST(OpenRules, ManyReadersOneWriter) {
    AcDbDatabase db;
    AcDbObjectId id = layerZero(db);
    AcDbObject *r1 = nullptr, *r2 = nullptr, *w = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(r1, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbObject(r2, id, AcDb::kForRead), Acad::eOk);
    // Both opens return the same object, so r1 and r2 stand for two counted opens of it rather
    // than two copies.
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(acdbOpenAcDbObject(w, id, AcDb::kForWrite), Acad::eWasOpenedForRead);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(r1->upgradeOpen(), Acad::eWasOpenedForRead);  // two readers
    EXPECT_EQ(r2->close(), Acad::eOk);
    // With r2 closed one reader is left, and that reader may turn its open into a write open. One
    // close then ends it, so the second close is refused.
    EXPECT_EQ(r1->upgradeOpen(), Acad::eOk);
    EXPECT_TRUE(r1->isWriteEnabled());
    EXPECT_EQ(acdbOpenAcDbObject(w, id, AcDb::kForRead), Acad::eWasOpenedForWrite);
    EXPECT_EQ(acdbOpenAcDbObject(w, id, AcDb::kForWrite), Acad::eWasOpenedForWrite);
    EXPECT_EQ(r1->close(), Acad::eOk);
    EXPECT_EQ(r1->close(), Acad::eNotOpenForRead);
    // This succeeds only if none of the refused calls above left a count behind.
    ASSERT_EQ(acdbOpenAcDbObject(w, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(w->close(), Acad::eOk);
}

TEST(OpenRules, ErasedObjectsOpenOnlyWhenAsked) {
    AcDbDatabase db;
    AcDbObjectId id = appendTestEntity(db);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(object->erase(), Acad::eOk);
    EXPECT_EQ(object->erase(), Acad::eWasErased);
    object->close();
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eWasErased);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
    EXPECT_TRUE(object->isErased());
    // Unerasing is a change too, so an object opened only for read refuses it.
    EXPECT_EQ(object->erase(false), Acad::eNotOpenForWrite);
    object->close();
}

TEST(OpenRules, WrongClassLeavesNothingOpen) {
    AcDbDatabase db;
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, layerZero(db), AcDb::kForRead), Acad::eNotThatKindOfClass);
    AcDbObject* object = nullptr;
    // This would be refused if the failed entity open had left the layer open for read.
    ASSERT_EQ(acdbOpenAcDbObject(object, layerZero(db), AcDb::kForWrite), Acad::eOk);
    object->close();
}

// Every open and lookup call meets ids that name nothing usable: it answers
// with a status (or an empty answer) and leaves its output empty.
TEST(OpenRules, BadIdsGiveAStatusEverywhere) {
    AcDbDatabase db;
    AcDbObjectId erased = appendTestEntity(db);
    {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, erased, AcDb::kForWrite), Acad::eOk);
        object->erase();
        object->close();
    }
    AcDbObjectId destroyed, foreign;
    // Lives to the end of the test, so foreign stays an id of a live database, whereas gone dies
    // at its closing brace and takes the object behind destroyed with it.
    auto other = std::make_unique<AcDbDatabase>();
    foreign = other->clayer();
    {
        AcDbDatabase gone;
        destroyed = gone.clayer();
    }
    struct Case {
        const char* what;
        AcDbObjectId id;
        Acad::ErrorStatus open;
    };
    const Case cases[] = {
        {"null", AcDbObjectId::kNull, Acad::eNullObjectId},
        {"made up", AcDbObjectId::fromValue(0x7ffffff0u), Acad::eInvalidInput},
        {"erased", erased, Acad::eWasErased},
        {"of a destroyed database", destroyed, Acad::eInvalidInput},
    };
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getSymbolTable(layers, AcDb::kForWrite), Acad::eOk);
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (AcDb::OpenMode mode : {AcDb::kForRead, AcDb::kForWrite, AcDb::kForNotify}) {
            // Starts as a junk pointer that is not null, so the null seen afterwards must have
            // been written by the failing call.
            AcDbObject* object = reinterpret_cast<AcDbObject*>(1);
            EXPECT_EQ(acdbOpenAcDbObject(object, c.id, mode), c.open);
            EXPECT_EQ(object, nullptr);
        }
        AcDbEntity* entity = nullptr;
        EXPECT_EQ(acdbOpenAcDbEntity(entity, c.id, AcDb::kForRead), c.open);
        AcDbLayerTableRecord* layer = nullptr;
        EXPECT_EQ(acdbOpenObject(layer, c.id, AcDb::kForRead), c.open);
        EXPECT_EQ(layer, nullptr);

        EXPECT_FALSE(c.id.isValid() && c.id != erased);
        // Only the erased id still leads to a database, because its object exists and is just
        // marked as erased; the other three give null. Several checks below leave it out.
        EXPECT_EQ(c.id.database() == nullptr, c.id != erased);
        EXPECT_FALSE(layers->has(c.id));
        EXPECT_FALSE(nod->has(c.id));
        std::string key;
        EXPECT_NE(nod->nameAt(c.id, key), Acad::eOk);
        EXPECT_EQ(AcDbSymbolTableRecord::nameOf(c.id), "");

        AcDbBlockTableRecordIterator* it = nullptr;
        ASSERT_EQ(model->newIterator(it), Acad::eOk);
        if (c.id != erased) {
            EXPECT_NE(it->seek(c.id), Acad::eOk);
        }
        delete it;
        AcDbSymbolTableIterator* records = nullptr;
        ASSERT_EQ(layers->newIterator(records), Acad::eOk);
        EXPECT_NE(records->seek(c.id), Acad::eOk);
        delete records;

        if (c.id != erased) {
            AcDbObjectIdArray ids;
            ids.append(c.id);
            // A refused purge leaves the caller's array as it was, still with its one id.
            EXPECT_NE(db.purge(ids), Acad::eOk);
            EXPECT_EQ(ids.length(), 1);
        }
        EXPECT_NE(db.setClayer(c.id), Acad::eOk);
        ads_name name;
        acdbGetAdsName(name, c.id);
        EXPECT_EQ(acdbEntGetX(name, nullptr), nullptr);
        if (c.id != erased) {
            // Starts with a value so that the null id below shows the failing call cleared it.
            AcDbObjectId back = AcDbObjectId::fromValue(5);
            EXPECT_NE(acdbGetObjectId(back, name), Acad::eOk);
            EXPECT_TRUE(back.isNull());
            EXPECT_EQ(acdbEntDel(name), RTERROR);
        }
    }

    // An object of another, live database opens, but this database's
    // containers and header refuse it.
    EXPECT_EQ(db.setClayer(foreign), Acad::eWrongDatabase);
    AcDbObjectIdArray ids;
    ids.append(foreign);
    EXPECT_EQ(db.purge(ids), Acad::eWrongDatabase);
    EXPECT_FALSE(layers->has(foreign));
    AcDbObject* otherLayer = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(otherLayer, foreign, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId entryId;
    // The refusal must leave no entry behind, so the key is absent afterwards. otherLayer still
    // belongs to its own database and has to be closed here.
    EXPECT_EQ(nod->setAt("FOREIGN", otherLayer, entryId), Acad::eWrongDatabase);
    otherLayer->close();
    EXPECT_FALSE(nod->has("FOREIGN"));

    AcDbObjectId byHandle;
    // The false asks for a lookup without creating anything. A handle with no object and a null
    // handle get different statuses.
    EXPECT_EQ(db.getAcDbObjectId(byHandle, false, AcDbHandle(0xFFFFFFu)), Acad::eUnknownHandle);
    EXPECT_EQ(db.getAcDbObjectId(byHandle, false, AcDbHandle()), Acad::eNullHandle);
    model->close();
    nod->close();
    layers->close();
}

TEST(OpenRules, EntitiesOnALockedLayerOpenForReadOnly) {
    AcDbDatabase db;
    AcDbObjectId id = appendTestEntity(db);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, db.clayer(), AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(true);
    layer->close();
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOnLockedLayer);
    EXPECT_EQ(entity, nullptr);
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    // The lock is tested again on upgrade, so reading first does not lead to a write open.
    EXPECT_EQ(entity->upgradeOpen(), Acad::eOnLockedLayer);
    entity->close();
    // The layer itself still opens for write, to be unlocked.
    ASSERT_EQ(acdbOpenObject(layer, db.clayer(), AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(false);
    layer->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->close();
}
