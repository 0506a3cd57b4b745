/*
 * Checks what entities have in common whatever their kind: opening by id against a locked layer,
 * defaults taken from the drawing, colour and lineweight values, highlighting and size. Entities
 * are used either on the stack or after a TestDrawing has taken them and given back an id. With an
 * id the order is open, use, close: an entity still open for read would stand in the way of a
 * later open for write.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbText.h"
#include "tests/support/db/TestDrawing.h"

TEST(EntityProperties, AnEntityOnALockedLayerDoesNotOpenForWrite) {
    TestDrawing d;
    AcDbObjectId locked = d.addLayer("Locked", 1, true);
    auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
    line->setLayer(locked);
    AcDbObjectId id = d.add(line);
    AcDbEntity* entity = nullptr;
    // The refusal leaves the pointer null, so there is nothing to close after it.
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOnLockedLayer);
    EXPECT_EQ(entity, nullptr);
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    // Reading passes the lock, and upgradeOpen meets the same check as a write open. The failed
    // upgrade leaves the entity open for read, so one close still balances it.
    EXPECT_EQ(entity->upgradeOpen(), Acad::eOnLockedLayer);
    EXPECT_TRUE(entity->isReadEnabled());
    EXPECT_EQ(entity->close(), Acad::eOk);
    // Unlocked, it opens.
    AcDbLayerTableRecord* layer = nullptr;
    // The flag guards the entities on the layer, not the layer's own record, which opens for write
    // while locked. The entity finds the change through its layer id.
    ASSERT_EQ(acdbOpenObject(layer, locked, AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(false);
    layer->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->close();
    // Not an entity: refused and nothing left open.
    EXPECT_EQ(acdbOpenAcDbEntity(entity, locked, AcDb::kForRead), Acad::eNotThatKindOfClass);
    AcDbObject* object = nullptr;
    // Opening for write needs a record nobody else has open, so success here shows that the
    // refused call let go of it.
    ASSERT_EQ(acdbOpenAcDbObject(object, locked, AcDb::kForWrite), Acad::eOk);
    object->close();
}

TEST(EntityProperties, NamesAreCopiesAndDefaultsComeFromTheDrawing) {
    TestDrawing d;
    AcDbObjectId walls = d.addLayer("Walls", 3);
    ASSERT_EQ(d.db.setClayer(walls), Acad::eOk);
    AcCmColor red;
    red.setColorIndex(1);
    d.db.setCecolor(red);
    d.db.setCeltscale(0.5);
    d.db.setCelweight(AcDb::kLnWt025);
    AcDbLine line;
    // The line is never added to the drawing; this call alone brings over the current settings.
    // The linetype was not set above, hence ByLayer below.
    line.setDatabaseDefaults(&d.db);
    char* layer = line.layer();
    EXPECT_STREQ(layer, "Walls");
    // The caller owns the returned copy. acutDelString frees it and nulls the pointer; plain free,
    // used for the linetype, leaves the pointer as it was.
    acutDelString(layer);
    EXPECT_EQ(layer, nullptr);
    char* linetype = line.linetype();
    EXPECT_STREQ(linetype, "ByLayer");
    std::free(linetype);
    EXPECT_EQ(line.colorIndex(), 1);
    EXPECT_EQ(line.linetypeScale(), 0.5);
    EXPECT_EQ(line.lineWeight(), AcDb::kLnWt025);
    // A true colour keeps the index it stands in for.
    AcCmColor rgb;
    rgb.setRGB(10, 20, 30);
    line.setColor(rgb);
    EXPECT_TRUE(line.color().isByColor());
    // Red is the high byte: 10, 20, 30 are 0x0A, 0x14, 0x1E.
    EXPECT_EQ(line.color().rgb(), 0x0A141Eu);
    // 7 lies between the lineweights 5 and 9 and is accepted, while -4 lies below the lowest one,
    // -3.
    EXPECT_EQ(line.setLineWeight(static_cast<AcDb::LineWeight>(7)), Acad::eOk);
    EXPECT_EQ(line.setLineWeight(static_cast<AcDb::LineWeight>(-4)), Acad::eInvalidInput);
    EXPECT_EQ(line.setLayer("No such layer"), Acad::eKeyNotFound);
}

TEST(EntityProperties, HighlightingIsSeenByTheView) {
    // Static, since a lambda without captures can reach no local variable of the test.
    static std::vector<std::pair<AcDbObjectId, bool>> seen;
    AcDbEntity::setHighlightObserver([](AcDbObjectId id, bool on) { seen.push_back({id, on}); });
    TestDrawing d;
    AcDbObjectId id = d.add(new AcDbLine());
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForRead), Acad::eOk);
    e->highlight();
    // Highlighting what is already highlighted is not reported: three calls give two entries.
    e->highlight();
    EXPECT_TRUE(e->isHighlighted());
    e->unhighlight();
    e->close();
    // The observer belongs to the class, not to this drawing, and would otherwise stay set for
    // later tests.
    AcDbEntity::setHighlightObserver(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(id, true));
    EXPECT_EQ(seen[1], std::make_pair(id, false));
}

TEST(EntityProperties, ASimpleEntityIsSmall) {
    // With its id stub (24), handle slot (8), block entry (4) and the
    // allocation's overhead (16) a line stays within 200 bytes.
    EXPECT_LE(sizeof(AcDbLine), 130u);
}
