#include "host/db/objects/AcDbPdfDefinition.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPdfDefinition, AcDbObject, "PDFDEFINITION")
ACDB_DEFINE_FIELD_TAGS(AcDbPdfDefinition)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kSourceFileName{"AcDbUnderlayDefinition", 1};
constexpr AcDbDxfField kItemName{"AcDbUnderlayDefinition", 2};
}  // namespace

std::string AcDbPdfDefinition::sourceFileName() const {
    return m_fields.text(kSourceFileName);
}

std::string AcDbPdfDefinition::itemName() const {
    return m_fields.text(kItemName);
}
