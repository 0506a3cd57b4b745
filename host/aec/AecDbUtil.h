#pragma once
#include "host/db/types/AcDb.h"
#include "host/db/core/AcDbObject.h"

class AcDbDictionary;
class AcDbEntity;

// The framework's object services.
class AecDbUtil {
public:
    // Opens an object; erased objects are not opened (eWasErased).
    static Acad::ErrorStatus openObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode);
    // Opens an object of class T (or derived); eNotThatKindOfClass, with
    // nothing left open, for another class.
    template <typename T>
    static Acad::ErrorStatus openObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode) {
        return acdbOpenObject(object, id, mode, false);
    }
    // Opens the extension dictionary of an open object for read;
    // eKeyNotFound when it has none (or only an erased one).
    static Acad::ErrorStatus openExtensionDictionary(const AcDbObject* object, AcDbDictionary*& dictionary);
    // Adds an entity that is in no database yet to db's current space
    // (model space, or the layout current in db); an entity without a layer
    // first takes db's current properties (setDatabaseDefaults). The database takes
    // the entity over: it is closed on success and deleted on failure, so
    // the caller never touches it again. The new id in `id` when given.
    static Acad::ErrorStatus addToDatabase(AcDbEntity* entity, AcDbDatabase* db, AcDbObjectId* id = nullptr);
};
