#include "host/db/objects/AcDbRenderEnvironment.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRenderEnvironment, AcDbObject, "RENDERENVIRONMENT")
ACDB_DEFINE_FIELD_TAGS(AcDbRenderEnvironment)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kClassVersion{"AcDbRenderEnvironment", 90};
}  // namespace

Adesk::Int32 AcDbRenderEnvironment::classVersion() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kClassVersion));
}
