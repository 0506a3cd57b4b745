#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The definition of a raster image: its file and size. Its record is kept as read; the getters read its fields.
class AcDbRasterImageDef : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbRasterImageDef)
public:
    std::string sourceFileName() const;  // 1: the image file
    AcGePoint3d size() const;  // 10: width and height in pixels
    AcGePoint3d pixelSize() const;  // 11: the size of a pixel in drawing units
    Adesk::Int32 isLoaded() const;  // 280: 1 when the image is loaded
    Adesk::Int32 resolutionUnits() const;  // 281: 0 none, 2 centimetres, 5 inches
    ACDB_DECLARE_FIELD_TAGS()
};
