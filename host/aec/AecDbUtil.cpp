/*
 * Opens objects with erased ones refused, and places new entities in a drawing's current space.
 * Adding is a handover: the block is opened, the entity gets its defaults and is appended, then
 * both are closed.
 */
#include "host/aec/AecDbUtil.h"

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/entities/AcDbEntity.h"

Acad::ErrorStatus AecDbUtil::openObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode) {
    return acdbOpenAcDbObject(object, id, mode, false);
}

Acad::ErrorStatus AecDbUtil::openExtensionDictionary(const AcDbObject* object, AcDbDictionary*& dictionary) {
    dictionary = nullptr;
    if (!object) return Acad::eNullObjectPointer;
    AcDbObjectId id = object->extensionDictionary();
    if (id.isNull()) return Acad::eKeyNotFound;
    Acad::ErrorStatus es = acdbOpenObject(dictionary, id, AcDb::kForRead, false);
    // An erased dictionary counts as none; other failures pass through unchanged.
    return es == Acad::eWasErased ? Acad::eKeyNotFound : es;
}

Acad::ErrorStatus AecDbUtil::addToDatabase(AcDbEntity* entity, AcDbDatabase* db, AcDbObjectId* id) {
    if (id) id->setNull();
    if (!entity) return Acad::eNullEntityPointer;
    // An entity already in a database is not deleted here, because that database owns it.
    if (!entity->objectId().isNull()) return Acad::eAlreadyInDb;
    // A missing database joins the failed open below, so one branch deletes the entity for both.
    Acad::ErrorStatus es = db ? Acad::eOk : Acad::eNoDatabase;
    AcDbBlockTableRecord* space = nullptr;
    if (es == Acad::eOk) es = acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite);
    if (es != Acad::eOk) {
        delete entity;
        return es;
    }
    if (entity->layerId().isNull()) entity->setDatabaseDefaults(db);
    AcDbObjectId newId;
    es = space->appendAcDbEntity(newId, entity);
    space->close();
    if (es != Acad::eOk) {
        delete entity;
        return es;
    }
    entity->close();
    if (id) *id = newId;
    return Acad::eOk;
}
