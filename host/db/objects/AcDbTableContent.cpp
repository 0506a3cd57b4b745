#include "host/db/objects/AcDbTableContent.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbTableContent, AcDbObject, "TABLECONTENT")
ACDB_DEFINE_FIELD_TAGS(AcDbTableContent)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kColumnCount{"AcDbLinkedTableData", 90};
}  // namespace

Adesk::Int32 AcDbTableContent::columnCount() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kColumnCount));
}
