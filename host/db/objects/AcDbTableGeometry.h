#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The geometry of a table's cells. Its record is kept as read; the getters read its fields.
class AcDbTableGeometry : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbTableGeometry)
public:
    Adesk::Int32 rowCount() const;  // 90: how many rows
    Adesk::Int32 columnCount() const;  // 91: how many columns
    ACDB_DECLARE_FIELD_TAGS()
};
