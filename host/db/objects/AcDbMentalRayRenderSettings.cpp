/*
 * Looks up two values in the kept record by subclass part and group code, afresh on each call, so
 * the getters hold no copies.
 */
#include "host/db/objects/AcDbMentalRayRenderSettings.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbMentalRayRenderSettings, AcDbObject, "MENTALRAYRENDERSETTINGS")
ACDB_DEFINE_FIELD_TAGS(AcDbMentalRayRenderSettings)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kClassVersion{"AcDbRenderSettings", 90};
// The part is AcDbRenderSettings, not the class's own name.
constexpr AcDbDxfField kPresetName{"AcDbRenderSettings", 1};
}  // namespace

Adesk::Int32 AcDbMentalRayRenderSettings::classVersion() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kClassVersion));
}

std::string AcDbMentalRayRenderSettings::presetName() const {
    return m_fields.text(kPresetName);
}
