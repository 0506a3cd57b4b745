#include "host/db/objects/AcDbCellStyleMap.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbCellStyleMap, AcDbObject, "CELLSTYLEMAP")
ACDB_DEFINE_FIELD_TAGS(AcDbCellStyleMap)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kCellStyleCount{"AcDbCellStyleMap", 90};
}  // namespace

Adesk::Int32 AcDbCellStyleMap::cellStyleCount() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kCellStyleCount));
}
