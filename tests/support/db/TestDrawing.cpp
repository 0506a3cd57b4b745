#include "tests/support/db/TestDrawing.h"

#include <gtest/gtest.h>

#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLinetypeTable.h"

AcDbObjectId addTestLayer(AcDbDatabase& db, const char* name, const TestLayer& spec, Acad::ErrorStatus expected) {
    AcDbLayerTable* table = nullptr;
    Acad::ErrorStatus es = db.getLayerTable(table, AcDb::kForWrite);
    EXPECT_EQ(es, Acad::eOk) << "the layer table, for " << name;
    if (es != Acad::eOk) return {};
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    if (spec.color) {
        AcCmColor c;
        c.setColorIndex(static_cast<std::int16_t>(*spec.color));
        layer->setColor(c);
    }
    if (!spec.linetype.isNull()) layer->setLinetypeObjectId(spec.linetype);
    layer->setIsLocked(spec.locked);
    layer->setIsFrozen(spec.frozen);
    layer->setIsOff(spec.off);
    AcDbObjectId id;
    es = table->add(id, layer);
    EXPECT_EQ(es, expected) << name;
    if (es == Acad::eOk) layer->close();
    else delete layer;
    table->close();
    return id;
}

AcDbObjectId addTestBlock(AcDbDatabase& db, const char* name, const AcGePoint3d& origin) {
    AcDbBlockTable* table = nullptr;
    if (db.getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return {};
    auto* block = new AcDbBlockTableRecord();
    block->setName(name);
    block->setOrigin(origin);
    AcDbObjectId id;
    if (table->add(id, block) == Acad::eOk) block->close();
    else delete block;
    table->close();
    return id;
}

AcDbObjectId appendTestEntity(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId block) {
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, block.isNull() ? db.modelSpaceId() : block, AcDb::kForWrite) != Acad::eOk) return {};
    AcDbObjectId id;
    Acad::ErrorStatus es = record->appendAcDbEntity(id, entity);
    record->close();
    if (es != Acad::eOk) return {};
    entity->close();
    return id;
}

AcDbObjectId TestDrawing::addLayer(const char* name, int color, bool locked, bool frozen, bool off) {
    TestLayer layer;
    layer.color = color;
    layer.locked = locked;
    layer.frozen = frozen;
    layer.off = off;
    return addTestLayer(db, name, layer);
}

AcDbObjectId TestDrawing::layerZero() const {
    AcDbLayerTable* table = nullptr;
    AcDbObjectId id;
    if (db.getLayerTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt("0", id);
    table->close();
    return id;
}

AcDbObjectId TestDrawing::linetype(const char* name) const {
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId id;
    if (db.getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name, id);
    table->close();
    return id;
}
