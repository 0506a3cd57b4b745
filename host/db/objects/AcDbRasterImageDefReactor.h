#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// Ties an image definition to an image that shows it. Its record is kept as read; the getters read its fields.
class AcDbRasterImageDefReactor : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbRasterImageDefReactor)
public:
    Adesk::Int32 classVersion() const;  // 90: the class version
    AcDbObjectId imageId() const;  // 330: the image
    ACDB_DECLARE_FIELD_TAGS()
};
