/*
 * Looks up the class version and the linked image's id in the kept tags at each call.
 */
#include "host/db/objects/AcDbRasterImageDefReactor.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRasterImageDefReactor, AcDbObject, "IMAGEDEF_REACTOR")
ACDB_DEFINE_FIELD_TAGS(AcDbRasterImageDefReactor)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kClassVersion{"AcDbRasterImageDefReactor", 90};
constexpr AcDbDxfField kImageId{"AcDbRasterImageDefReactor", 330};
}  // namespace

Adesk::Int32 AcDbRasterImageDefReactor::classVersion() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kClassVersion));
}

AcDbObjectId AcDbRasterImageDefReactor::imageId() const {
    AcDbTagList::Tag t;
    // A record without a 330 in this subclass part yields the null id, so callers should test for
    // it before opening the image.
    return m_fields.find(kImageId, t) ? t.id : AcDbObjectId::kNull;
}
