#include "host/db/objects/AcDbMaterial.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbMaterial, AcDbObject, "MATERIAL")
ACDB_DEFINE_FIELD_TAGS(AcDbMaterial)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kMaterialName{"AcDbMaterial", 1};
constexpr AcDbDxfField kDescription{"AcDbMaterial", 2};
}  // namespace

std::string AcDbMaterial::materialName() const {
    return m_fields.text(kMaterialName);
}

std::string AcDbMaterial::description() const {
    return m_fields.text(kDescription);
}
