#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A detail view style. Its record is kept as read; the getters read its fields.
class AcDbDetailViewStyle : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbDetailViewStyle)
public:
    std::string description() const;  // 3: its description
    ACDB_DECLARE_FIELD_TAGS()
};
