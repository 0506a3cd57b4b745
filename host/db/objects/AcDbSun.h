#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The sun of a view for rendering. Its record is kept as read; the getters read its fields.
class AcDbSun : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbSun)
public:
    Adesk::Int32 version() const;  // 90: the object version
    Adesk::Int32 isOn() const;  // 290: 1 when on
    double intensity() const;  // 40: its intensity
    ACDB_DECLARE_FIELD_TAGS()
};
