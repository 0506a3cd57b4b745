#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The clip boundary of a block reference. Its record is kept as read; the getters read its fields.
class AcDbSpatialFilter : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbSpatialFilter)
public:
    Adesk::Int32 pointCount() const;  // 70: how many boundary points
    std::vector<AcGePoint3d> boundary() const;  // 10: the boundary points
    Adesk::Int32 isClipped() const;  // 71: 1 when clipping is on
    ACDB_DECLARE_FIELD_TAGS()
};
