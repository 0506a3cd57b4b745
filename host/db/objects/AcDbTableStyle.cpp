#include "host/db/objects/AcDbTableStyle.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbTableStyle, AcDbObject, "TABLESTYLE")
ACDB_DEFINE_FIELD_TAGS(AcDbTableStyle)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDescription{"AcDbTableStyle", 3};
constexpr AcDbDxfField kFlowDirection{"AcDbTableStyle", 70};
}  // namespace

std::string AcDbTableStyle::description() const {
    return m_fields.text(kDescription);
}

Adesk::Int32 AcDbTableStyle::flowDirection() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kFlowDirection));
}
