#pragma once
#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;
class AcRxClass;

// The objects of one drawing as the framework walks them: every live
// (not erased) object, in database order, the order objects joined it.
class AecDbObjectGraph {
public:
    explicit AecDbObjectGraph(AcDbDatabase* db) : m_db(db) {}
    AcDbDatabase* database() const { return m_db; }

    // Appends the ids of the objects of class `cls` or of a class derived
    // from it; returns how many were appended. A null class appends nothing.
    int getObjectIds(AcDbObjectIdArray& ids, const AcRxClass* cls) const;

private:
    AcDbDatabase* m_db;
};
