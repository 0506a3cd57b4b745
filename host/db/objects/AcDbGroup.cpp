#include "host/db/objects/AcDbGroup.h"

#include "host/db/core/AcDbStub.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbGroup, AcDbObject, "GROUP")
ACDB_DEFINE_FIELD_TAGS(AcDbGroup)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDescription{"AcDbGroup", 300};
constexpr AcDbDxfField kIsAnonymous{"AcDbGroup", 70};
constexpr AcDbDxfField kIsSelectable{"AcDbGroup", 71};
constexpr AcDbDxfField kEntityIds{"AcDbGroup", 340};
}  // namespace

std::string AcDbGroup::description() const {
    return m_fields.text(kDescription);
}

Adesk::Int32 AcDbGroup::isAnonymous() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kIsAnonymous));
}

Adesk::Int32 AcDbGroup::isSelectable() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kIsSelectable));
}

std::vector<AcDbObjectId> AcDbGroup::entityIds() const {
    std::vector<AcDbObjectId> out;
    for (const AcDbTagList::Tag& t : m_fields.all(kEntityIds)) out.push_back(t.id);
    return out;
}

std::string AcDbGroup::groupName() const {
    std::string key;
    if (auto* dict = AcDbDictionary::cast(acdbStubObject(ownerId()))) dict->nameAt(objectId(), key);
    return key;
}
