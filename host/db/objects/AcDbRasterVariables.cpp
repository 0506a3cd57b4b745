/*
 * Exposes three raster display settings, each looked up by subclass marker and group code in the
 * kept tags.
 */
#include "host/db/objects/AcDbRasterVariables.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRasterVariables, AcDbObject, "RASTERVARIABLES")
ACDB_DEFINE_FIELD_TAGS(AcDbRasterVariables)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kImageFrame{"AcDbRasterVariables", 70};
constexpr AcDbDxfField kImageQuality{"AcDbRasterVariables", 71};
constexpr AcDbDxfField kUserScale{"AcDbRasterVariables", 72};
}  // namespace

Adesk::Int32 AcDbRasterVariables::imageFrame() const {
    // The getters here narrow the stored integer to 32 bits and do not check it against the known
    // settings, so a caller switching on it needs a default case.
    return static_cast<Adesk::Int32>(m_fields.integer(kImageFrame));
}

Adesk::Int32 AcDbRasterVariables::imageQuality() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kImageQuality));
}

Adesk::Int32 AcDbRasterVariables::userScale() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kUserScale));
}
