#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The drawing's settings for wipeouts. Its record is kept as read; the getters read its fields.
class AcDbWipeoutVariables : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbWipeoutVariables)
public:
    Adesk::Int32 displayFrame() const;  // 70: 1 when wipeout frames are shown
    ACDB_DECLARE_FIELD_TAGS()
};
