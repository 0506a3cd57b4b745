#pragma once
#include "host/db/types/AcDbObjectId.h"

class AcDbObject;

// Told of every change a database is about to make, so that the host can undo it.
class AcDbUndoRecorder {
public:
    virtual ~AcDbUndoRecorder() = default;
    // Called before an existing object is first changed (opened for write).
    virtual void objectWillChange(AcDbObject* object) = 0;
    // Called when an object joins the database.
    virtual void objectAppended(AcDbObjectId id) = 0;
};
