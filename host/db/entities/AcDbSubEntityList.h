#pragma once
#include <cstdint>
#include <vector>

#include "host/db/types/AcDbObjectId.h"
#include "host/rx/AcadErrorStatus.h"

class AcDbEntity;
class AcDbDwgFiler;

// The entities a complex entity owns (a polyline's vertices, a block
// reference's attributes) and the sequence end that closes them.
class AcDbSubEntityList {
public:
    const std::vector<AcDbObjectId>& ids() const { return m_ids; }
    AcDbObjectId sequenceEndId() const { return m_sequenceEnd; }
    bool isEmpty() const { return m_ids.empty(); }

    // Adds a new entity to the owner's database, owned by it, with the
    // owner's layer, colour, linetype and lineweight; a sequence end is made
    // when there is none. The entity stays open for write for the caller.
    Acad::ErrorStatus append(AcDbEntity* owner, AcDbEntity* entity, AcDbObjectId* id = nullptr);
    // While a drawing is read: no checks.
    void appendDirect(AcDbObjectId id) { m_ids.push_back(id); }
    void setSequenceEndDirect(AcDbObjectId id) { m_sequenceEnd = id; }
    // The live entities in order, read where they stand (nothing opened).
    std::vector<AcDbEntity*> liveEntities() const;
    // Erases or unerases them all with the owner.
    Acad::ErrorStatus eraseAll(bool erasing) const;

    // The count, the ids as hard ownership references, then the sequence end.
    void dwgOut(AcDbDwgFiler* filer) const;
    void dwgIn(AcDbDwgFiler* filer);

private:
    std::vector<AcDbObjectId> m_ids;
    AcDbObjectId m_sequenceEnd;
};
