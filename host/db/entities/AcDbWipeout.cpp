#include "host/db/entities/AcDbWipeout.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbWipeout, AcDbRasterImage, "WIPEOUT")

AcDbWipeout::AcDbWipeout() = default;

// Drawing files file a wipeout's values under its own marker.
const char* AcDbWipeout::sectionMarker() const { return "AcDbWipeout"; }
