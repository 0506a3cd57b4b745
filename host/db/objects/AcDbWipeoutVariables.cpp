#include "host/db/objects/AcDbWipeoutVariables.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbWipeoutVariables, AcDbObject, "WIPEOUTVARIABLES")
ACDB_DEFINE_FIELD_TAGS(AcDbWipeoutVariables)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDisplayFrame{"AcDbWipeoutVariables", 70};
}  // namespace

Adesk::Int32 AcDbWipeoutVariables::displayFrame() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kDisplayFrame));
}
