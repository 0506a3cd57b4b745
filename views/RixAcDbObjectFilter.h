#pragma once
#include "host/db/core/AcArray.h"
#include "host/rx/AcadErrorStatus.h"
#include "host/db/types/AcDbObjectId.h"
#include "views/RixAcDbFilter.h"

class AcDbObject;

// The objects an object activity log lists: a set of ids, each once, in
// the order added.
class RixAcDbObjectFilter : public RixAcDbFilter {
public:
    // eInvalidInput for the null id; an id already there is eOk.
    Acad::ErrorStatus add(const AcDbObjectId& id);
    // How many of the ids were taken (or were there already).
    int add(const AcDbObjectIdArray& ids);
    Acad::ErrorStatus remove(const AcDbObjectId& id);
    // The null id outside 0 to count() - 1.
    AcDbObjectId at(int index) const;
    bool accepts(const AcDbObject* obj) const;
    int count() const { return m_ids.length(); }
    void clear() override { m_ids.removeAll(); }

private:
    AcDbObjectIdArray m_ids{0, 8};
};
