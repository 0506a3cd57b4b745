#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The drawing's list of fields. Its record is kept as read; the getters read its fields.
class AcDbFieldList : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbFieldList)
public:
    std::vector<AcDbObjectId> fieldIds() const;  // 330: the fields
    ACDB_DECLARE_FIELD_TAGS()
};
