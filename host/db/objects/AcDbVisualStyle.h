#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A visual style: how faces, edges and the display are shown. Its record is kept as read; the getters read its fields.
class AcDbVisualStyle : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbVisualStyle)
public:
    std::string description() const;  // 2: its description
    Adesk::Int32 styleType() const;  // 70: its type
    ACDB_DECLARE_FIELD_TAGS()
};
