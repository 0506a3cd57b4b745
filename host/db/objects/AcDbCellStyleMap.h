#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The cell styles of a table style. Its record is kept as read; the getters read its fields.
class AcDbCellStyleMap : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbCellStyleMap)
public:
    Adesk::Int32 cellStyleCount() const;  // 90: how many cell styles
    ACDB_DECLARE_FIELD_TAGS()
};
