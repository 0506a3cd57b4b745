#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A multileader style. Its record is kept as read; the getters read its fields.
class AcDbMLeaderStyle : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbMLeaderStyle)
public:
    std::string description() const;  // 3: its description
    Adesk::Int32 contentType() const;  // 170: 0 none, 1 block, 2 multiline text
    ACDB_DECLARE_FIELD_TAGS()
};
