#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// Render settings of one preset. Its record is kept as read; the getters read its fields.
class AcDbMentalRayRenderSettings : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbMentalRayRenderSettings)
public:
    Adesk::Int32 classVersion() const;  // 90: the class version
    std::string presetName() const;  // 1: its name
    ACDB_DECLARE_FIELD_TAGS()
};
