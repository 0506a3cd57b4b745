#include "host/db/objects/AcDbDwfDefinition.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDwfDefinition, AcDbObject, "DWFDEFINITION")
ACDB_DEFINE_FIELD_TAGS(AcDbDwfDefinition)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kSourceFileName{"AcDbUnderlayDefinition", 1};
constexpr AcDbDxfField kItemName{"AcDbUnderlayDefinition", 2};
}  // namespace

std::string AcDbDwfDefinition::sourceFileName() const {
    return m_fields.text(kSourceFileName);
}

std::string AcDbDwfDefinition::itemName() const {
    return m_fields.text(kItemName);
}
