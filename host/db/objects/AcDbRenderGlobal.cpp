#include "host/db/objects/AcDbRenderGlobal.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRenderGlobal, AcDbObject, "RENDERGLOBAL")
ACDB_DEFINE_FIELD_TAGS(AcDbRenderGlobal)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kClassVersion{"AcDbRenderGlobal", 90};
}  // namespace

Adesk::Int32 AcDbRenderGlobal::classVersion() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kClassVersion));
}
