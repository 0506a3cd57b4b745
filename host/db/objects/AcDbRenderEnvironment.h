#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The environment of a rendering: fog and background. Its record is kept as read; the getters read its fields.
class AcDbRenderEnvironment : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbRenderEnvironment)
public:
    Adesk::Int32 classVersion() const;  // 90: the class version
    ACDB_DECLARE_FIELD_TAGS()
};
