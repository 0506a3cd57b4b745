/*
 * Reads a table's stored row and column counts from the kept tags.
 */
#include "host/db/objects/AcDbTableGeometry.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbTableGeometry, AcDbObject, "TABLEGEOMETRY")
ACDB_DEFINE_FIELD_TAGS(AcDbTableGeometry)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kRowCount{"AcDbTableGeometry", 90};
constexpr AcDbDxfField kColumnCount{"AcDbTableGeometry", 91};
}  // namespace

Adesk::Int32 AcDbTableGeometry::rowCount() const {
    // Both counts are the numbers stored under 90 and 91; neither is worked out from the cell data
    // in the record.
    return static_cast<Adesk::Int32>(m_fields.integer(kRowCount));
}

Adesk::Int32 AcDbTableGeometry::columnCount() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kColumnCount));
}
