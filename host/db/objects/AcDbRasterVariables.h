#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The drawing's settings for raster images. Its record is kept as read; the getters read its fields.
class AcDbRasterVariables : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbRasterVariables)
public:
    Adesk::Int32 imageFrame() const;  // 70: 0 no frame, 1 frames shown
    Adesk::Int32 imageQuality() const;  // 71: 0 draft, 1 high
    Adesk::Int32 userScale() const;  // 72: the units of images
    ACDB_DECLARE_FIELD_TAGS()
};
