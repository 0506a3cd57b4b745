#pragma once
#include <optional>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"

// What a test sets on a layer it adds; what it leaves unset keeps the
// record's default.
struct TestLayer {
    std::optional<int> color;
    AcDbObjectId linetype;
    bool off = false;
    bool frozen = false;
    bool locked = false;
};

// Adds a layer through the layer table, expecting the table's answer to be
// `expected`; returns its id (null when refused).
AcDbObjectId addTestLayer(AcDbDatabase& db, const char* name, const TestLayer& layer = {},
                          Acad::ErrorStatus expected = Acad::eOk);
// Adds a block definition; returns its id (null when refused).
AcDbObjectId addTestBlock(AcDbDatabase& db, const char* name, const AcGePoint3d& origin = AcGePoint3d());
// Appends an entity to a block (model space when null) and closes it;
// returns its id (null when refused, the entity then still the caller's).
AcDbObjectId appendTestEntity(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId block = AcDbObjectId::kNull);

// A database with the standard contents and model space at hand.
struct TestDrawing {
    AcDbDatabase db{true};
    AcDbObjectId modelSpace() const { return db.modelSpaceId(); }
    // Adds an entity to a block (model space when null) and closes it; returns its id.
    AcDbObjectId add(AcDbEntity* entity, AcDbObjectId block = AcDbObjectId::kNull) {
        return appendTestEntity(db, entity, block);
    }
    AcDbObjectId addLayer(const char* name, int color, bool locked = false, bool frozen = false, bool off = false);
    AcDbObjectId addBlock(const char* name, const AcGePoint3d& origin = AcGePoint3d()) {
        return addTestBlock(db, name, origin);
    }
    AcDbObjectId layerZero() const;
    AcDbObjectId linetype(const char* name) const;
};
