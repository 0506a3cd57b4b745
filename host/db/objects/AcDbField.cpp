#include "host/db/objects/AcDbField.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbField, AcDbObject, "FIELD")
ACDB_DEFINE_FIELD_TAGS(AcDbField)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kEvaluatorId{"AcDbField", 1};
constexpr AcDbDxfField kFieldCode{"AcDbField", 2};
}  // namespace

std::string AcDbField::evaluatorId() const {
    return m_fields.text(kEvaluatorId);
}

std::string AcDbField::fieldCode() const {
    return m_fields.text(kFieldCode);
}
