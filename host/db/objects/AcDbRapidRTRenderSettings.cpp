/*
 * Answers queries about render settings from the kept tags, searching them again on each call.
 */
#include "host/db/objects/AcDbRapidRTRenderSettings.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRapidRTRenderSettings, AcDbObject, "RAPIDRTRENDERSETTINGS")
ACDB_DEFINE_FIELD_TAGS(AcDbRapidRTRenderSettings)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kClassVersion{"AcDbRenderSettings", 90};
// Both fields belong to the AcDbRenderSettings part, which is not named after this class, so the
// marker must stay as it is.
constexpr AcDbDxfField kPresetName{"AcDbRenderSettings", 1};
}  // namespace

Adesk::Int32 AcDbRapidRTRenderSettings::classVersion() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kClassVersion));
}

std::string AcDbRapidRTRenderSettings::presetName() const {
    return m_fields.text(kPresetName);
}
