#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The content of a table: its columns, rows and cells. Its record is kept as read; the getters read its fields.
class AcDbTableContent : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbTableContent)
public:
    Adesk::Int32 columnCount() const;  // 90: how many columns (the first 90 of the table data)
    ACDB_DECLARE_FIELD_TAGS()
};
