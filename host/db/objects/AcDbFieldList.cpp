#include "host/db/objects/AcDbFieldList.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbFieldList, AcDbObject, "FIELDLIST")
ACDB_DEFINE_FIELD_TAGS(AcDbFieldList)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kFieldIds{"AcDbFieldList", 330};
}  // namespace

std::vector<AcDbObjectId> AcDbFieldList::fieldIds() const {
    std::vector<AcDbObjectId> out;
    for (const AcDbTagList::Tag& t : m_fields.all(kFieldIds)) out.push_back(t.id);
    return out;
}
