#pragma once
#include "host/db/core/AcArray.h"
#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;
class AcDbObject;

// The relations between the objects of one drawing. Each query appends, for
// one object, the related ids and, entry by entry, the relation codes; what
// the codes mean is in docs/framework.md.
//
// References are what an object writes when it is filed (dwgOutFields,
// through AcDbReferenceCollector); the owner back-pointer that every object
// files first is not a reference but the ownership relation.
class AecDbRelationService {
public:
    enum RelationType {
        kHardOwnership = 0,  // the object owns the other and takes it along
        kSoftOwnership = 1,  // the object owns the other loosely
        kHardPointer = 2,    // the object needs the other (a layer, a linetype)
        kSoftPointer = 3,    // the object points at the other (a reactor, a group)
        kOwner = 4,          // the other owns the object
        kOwned = 5,          // the object is the other's owner
    };

    explicit AecDbRelationService(AcDbDatabase* db) : m_db(db) {}
    AcDbDatabase* database() const { return m_db; }

    // First query: the objects `object` refers to, in its filing order, with
    // codes 0 to 3. Each (id, code) pair is given once.
    void getReferences(const AcDbObject* object, AcDbObjectIdArray& ids, AcArray<Adesk::Int32>& codes) const;
    // Second query: the live objects of the drawing that refer to `object`,
    // by handle, with the code of their reference (0 to 3), each code once
    // per object; from the drawing's reference index (AcDbReferenceIndex).
    void getReferencedBy(const AcDbObject* object, AcDbObjectIdArray& ids, AcArray<Adesk::Int32>& codes) const;
    // Third query: the object's owner (code 4), then the live objects it
    // owns, in database order (code 5).
    void getOwnership(const AcDbObject* object, AcDbObjectIdArray& ids, AcArray<Adesk::Int32>& codes) const;

private:
    AcDbDatabase* m_db;
};
