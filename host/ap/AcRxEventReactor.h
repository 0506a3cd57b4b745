/*
 * Declares a base class of virtual callbacks: a derived class overrides the ones it cares about
 * and inherits the rest. Databases arrive as raw pointers with no transfer of ownership expressed
 * in the signatures. Id maps come by non-const reference, so an override works on the caller's own
 * map and not on a copy.
 */
#pragma once
#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/rx/AcRxObject.h"

// Used below only through pointers and references, so no definitions are needed here; an override
// that looks inside one of them must include its header.
class AcDbDatabase;
class AcDbIdMapping;
class AcGeMatrix3d;
class AcGePoint3d;

// Told of database-wide events of the host: drawings opened and saved, DXF
// in and out, insert, wblock and deep clone. Every notification does nothing
// unless overridden.
class AcRxEventReactor : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcRxEventReactor)
public:
    virtual void dwgFileOpened(AcDbDatabase* db, char* fileName);
    virtual void initialDwgFileOpenComplete(AcDbDatabase* db);
    virtual void databaseConstructed(AcDbDatabase* db);
    virtual void databaseToBeDestroyed(AcDbDatabase* db);
    virtual void beginSave(AcDbDatabase* db, const char* intendedName);
    virtual void saveComplete(AcDbDatabase* db, const char* actualName);
    virtual void abortSave(AcDbDatabase* db);
    virtual void beginDxfIn(AcDbDatabase* db);
    virtual void abortDxfIn(AcDbDatabase* db);
    virtual void dxfInComplete(AcDbDatabase* db);
    virtual void beginDxfOut(AcDbDatabase* db);
    virtual void abortDxfOut(AcDbDatabase* db);
    virtual void dxfOutComplete(AcDbDatabase* db);
    // Overriding just one beginInsert hides the other by name in the derived class; calls through
    // the base still reach both. The same holds for the three beginWblock overloads.
    virtual void beginInsert(AcDbDatabase* to, const AcGeMatrix3d& xform, AcDbDatabase* from);
    virtual void beginInsert(AcDbDatabase* to, const char* blockName, AcDbDatabase* from);
    virtual void otherInsert(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from);
    virtual void abortInsert(AcDbDatabase* to);
    virtual void endInsert(AcDbDatabase* to);
    virtual void wblockNotice(AcDbDatabase* db);
    virtual void beginWblock(AcDbDatabase* to, AcDbDatabase* from);
    virtual void beginWblock(AcDbDatabase* to, AcDbDatabase* from, AcDbObjectId blockId);
    // The reference lets an override redirect the caller's pointer, though not alter the point
    // through it. A point local to the override would be gone once it returns.
    virtual void beginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcGePoint3d*& insertionPoint);
    virtual void otherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from);
    virtual void abortWblock(AcDbDatabase* to);
    virtual void endWblock(AcDbDatabase* to);
    virtual void beginWblockObjects(AcDbDatabase* from, AcDbIdMapping& idMap);
    virtual void beginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap);
    virtual void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status);
    virtual void abortDeepClone(AcDbIdMapping& idMap);
    virtual void endDeepClone(AcDbIdMapping& idMap);
    virtual void partialOpenNotice(AcDbDatabase* db);
};
