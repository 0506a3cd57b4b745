#include <gtest/gtest.h>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "tests/host/db/DbTestSupport.h"
#include "tests/support/db/TestDrawing.h"

// Purge keeps in the array what nothing refers to: a layer an entity is on
// is referred to, an unused one is not, nor is an owned entity by its owner.
TEST(Purge, TakesOutWhatOthersReferTo) {
    AcDbDatabase db;
    AcDbObjectId used = addTestLayer(db, "Used"), unused = addTestLayer(db, "Unused");
    AcDbObjectId onUsed = appendTestEntity(db);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, onUsed, AcDb::kForWrite), Acad::eOk);
    entity->setLayer(used);
    entity->close();
    AcDbObjectId pointedAt = appendTestEntity(db), pointer = appendTestEntity(db);
    RixTestEntity* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, pointer, AcDb::kForWrite), Acad::eOk);
    p->reference = pointedAt;
    p->close();

    AcDbObjectIdArray ids;
    for (AcDbObjectId id : {used, unused, onUsed, pointedAt, pointer, db.clayer(), db.modelSpaceId()}) ids.append(id);
    ASSERT_EQ(db.purge(ids), Acad::eOk);
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[0], unused);
    EXPECT_EQ(ids[1], onUsed);
    EXPECT_EQ(ids[2], pointer);

    // What only erased objects refer to can go.
    ASSERT_EQ(acdbOpenAcDbEntity(entity, onUsed, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    AcDbObjectIdArray again;
    again.append(used);
    ASSERT_EQ(db.purge(again), Acad::eOk);
    EXPECT_EQ(again.length(), 1);
}
