#include "host/db/objects/AcDbGeoData.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbGeoData, AcDbObject, "GEODATA")
ACDB_DEFINE_FIELD_TAGS(AcDbGeoData)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kVersion{"AcDbGeoData", 90};
constexpr AcDbDxfField kBlockId{"AcDbGeoData", 330};
}  // namespace

Adesk::Int32 AcDbGeoData::version() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kVersion));
}

AcDbObjectId AcDbGeoData::blockId() const {
    AcDbTagList::Tag t;
    return m_fields.find(kBlockId, t) ? t.id : AcDbObjectId::kNull;
}
