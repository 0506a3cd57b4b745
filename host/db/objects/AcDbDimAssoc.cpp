/*
 * Reads the dimension's id and the associativity value from the kept record's tags on each call,
 * with no copy in members.
 */
#include "host/db/objects/AcDbDimAssoc.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDimAssoc, AcDbObject, "DIMASSOC")
ACDB_DEFINE_FIELD_TAGS(AcDbDimAssoc)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDimensionId{"AcDbDimAssoc", 330};
constexpr AcDbDxfField kAssociativity{"AcDbDimAssoc", 90};
}  // namespace

AcDbObjectId AcDbDimAssoc::dimensionId() const {
    AcDbTagList::Tag t;
    // A record without a 330 gives a null id.
    return m_fields.find(kDimensionId, t) ? t.id : AcDbObjectId::kNull;
}

Adesk::Int32 AcDbDimAssoc::associativity() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kAssociativity));
}
