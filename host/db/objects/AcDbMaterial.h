#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A material for rendering. Its record is kept as read; the getters read its fields.
class AcDbMaterial : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbMaterial)
public:
    std::string materialName() const;  // 1: its name
    std::string description() const;  // 2: its description
    ACDB_DECLARE_FIELD_TAGS()
};
