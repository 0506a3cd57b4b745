/*
 * Reads an image definition's properties straight from its kept tags, so nothing is cached and a
 * getter reflects the tags as they are at the call.
 */
#include "host/db/objects/AcDbRasterImageDef.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRasterImageDef, AcDbObject, "IMAGEDEF")
ACDB_DEFINE_FIELD_TAGS(AcDbRasterImageDef)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kSourceFileName{"AcDbRasterImageDef", 1};
constexpr AcDbDxfField kSize{"AcDbRasterImageDef", 10};
constexpr AcDbDxfField kPixelSize{"AcDbRasterImageDef", 11};
constexpr AcDbDxfField kIsLoaded{"AcDbRasterImageDef", 280};
constexpr AcDbDxfField kResolutionUnits{"AcDbRasterImageDef", 281};
}  // namespace

std::string AcDbRasterImageDef::sourceFileName() const {
    return m_fields.text(kSourceFileName);
}

AcGePoint3d AcDbRasterImageDef::size() const {
    AcDbTagList::Tag t;
    // The tag holds a found value only when find succeeds; otherwise a default point is returned,
    // which a caller cannot tell from a stored point of the same value.
    return m_fields.find(kSize, t) ? t.point : AcGePoint3d();
}

AcGePoint3d AcDbRasterImageDef::pixelSize() const {
    AcDbTagList::Tag t;
    return m_fields.find(kPixelSize, t) ? t.point : AcGePoint3d();
}

Adesk::Int32 AcDbRasterImageDef::isLoaded() const {
    // The stored number is passed on as it is, not reduced to 0 or 1.
    return static_cast<Adesk::Int32>(m_fields.integer(kIsLoaded));
}

Adesk::Int32 AcDbRasterImageDef::resolutionUnits() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kResolutionUnits));
}
