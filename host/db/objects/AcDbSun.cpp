/*
 * Reads the sun's version, on state and intensity from the kept tags at each call.
 */
#include "host/db/objects/AcDbSun.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSun, AcDbObject, "SUN")
ACDB_DEFINE_FIELD_TAGS(AcDbSun)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kVersion{"AcDbSun", 90};
constexpr AcDbDxfField kIsOn{"AcDbSun", 290};
constexpr AcDbDxfField kIntensity{"AcDbSun", 40};
}  // namespace

Adesk::Int32 AcDbSun::version() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kVersion));
}

Adesk::Int32 AcDbSun::isOn() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kIsOn));
}

double AcDbSun::intensity() const {
    // The intensity is returned whether or not the sun is on, so callers need to check isOn() as
    // well.
    return m_fields.real(kIntensity);
}
