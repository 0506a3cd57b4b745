#include "host/aec/AecDbObjectGraph.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbStub.h"
#include "host/rx/AcRxClass.h"

int AecDbObjectGraph::getObjectIds(AcDbObjectIdArray& ids, const AcRxClass* cls) const {
    if (!m_db || !cls) return 0;
    // The class is read off the id table: objects open for write elsewhere
    // still count, and nothing is opened.
    AcDbIdTable& table = AcDbIdTable::instance();
    int added = 0;
    for (std::size_t i = 0, n = m_db->numIds(); i < n; ++i) {
        AcDbObjectId id = m_db->idAt(i);
        const AcDbStub* stub = table.stub(id);
        if (!stub || !stub->object || stub->has(AcDbStub::kErased)) continue;
        if (!stub->object->isKindOf(cls)) continue;
        ids.append(id);
        ++added;
    }
    return added;
}
