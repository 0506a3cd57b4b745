#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A table style. Its record is kept as read; the getters read its fields.
class AcDbTableStyle : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbTableStyle)
public:
    std::string description() const;  // 3: its description
    Adesk::Int32 flowDirection() const;  // 70: 0 down, 1 up
    ACDB_DECLARE_FIELD_TAGS()
};
