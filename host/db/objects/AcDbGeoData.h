#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// Where the drawing lies on the earth. Its record is kept as read; the getters read its fields.
class AcDbGeoData : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbGeoData)
public:
    Adesk::Int32 version() const;  // 90: the object version
    AcDbObjectId blockId() const;  // 330: the block it belongs to
    ACDB_DECLARE_FIELD_TAGS()
};
