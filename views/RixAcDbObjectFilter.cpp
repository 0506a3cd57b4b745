/*
 * Holds a set of object ids and accepts the objects whose id is in it, or any object, even null,
 * while the filter is inactive.
 */
#include "views/RixAcDbObjectFilter.h"

#include "host/db/core/AcDbObject.h"

Acad::ErrorStatus RixAcDbObjectFilter::add(const AcDbObjectId& id) {
    if (id.isNull()) return Acad::eInvalidInput;
    if (!m_ids.contains(id)) m_ids.append(id);
    return Acad::eOk;
}

// Counts each id that add() takes without error, so for A, A and the null id it returns 2 while
// the list grows by at most one.
int RixAcDbObjectFilter::add(const AcDbObjectIdArray& ids) {
    int added = 0;
    for (const AcDbObjectId& id : ids)
        if (add(id) == Acad::eOk) ++added;
    return added;
}

Acad::ErrorStatus RixAcDbObjectFilter::remove(const AcDbObjectId& id) {
    if (id.isNull()) return Acad::eInvalidInput;
    m_ids.remove(id);
    return Acad::eOk;
}

AcDbObjectId RixAcDbObjectFilter::at(int index) const {
    return index >= 0 && index < m_ids.length() ? m_ids[index] : AcDbObjectId::kNull;
}

bool RixAcDbObjectFilter::accepts(const AcDbObject* obj) const {
    if (!m_active) return true;
    return obj && m_ids.contains(obj->objectId());
}
