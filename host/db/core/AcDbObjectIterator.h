#pragma once
#include <vector>

#include "host/db/types/AcDbObjectId.h"
#include "host/rx/AcRxObject.h"

class AcDbEntity;

// Walks a fixed list of entity ids (a block reference's attributes, a
// polyline's vertices), skipping erased ones. The caller deletes it.
class AcDbObjectIterator : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbObjectIterator)
public:
    explicit AcDbObjectIterator(std::vector<AcDbObjectId> ids);

    void start(bool atEnd = false);
    bool done() const;
    void step(bool backwards = false, bool skipErased = true);
    AcDbObjectId objectId() const;
    // The entity where it stands (not opened); null when done.
    AcDbEntity* entity() const;
    bool seek(AcDbObjectId id);

private:
    void skipErased(bool backwards);
    std::vector<AcDbObjectId> m_ids;
    long m_index = 0;
};
