#include "host/db/objects/AcDbDgnDefinition.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDgnDefinition, AcDbObject, "DGNDEFINITION")
ACDB_DEFINE_FIELD_TAGS(AcDbDgnDefinition)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kSourceFileName{"AcDbUnderlayDefinition", 1};
constexpr AcDbDxfField kItemName{"AcDbUnderlayDefinition", 2};
}  // namespace

std::string AcDbDgnDefinition::sourceFileName() const {
    return m_fields.text(kSourceFileName);
}

std::string AcDbDgnDefinition::itemName() const {
    return m_fields.text(kItemName);
}
