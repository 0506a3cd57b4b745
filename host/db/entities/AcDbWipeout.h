#pragma once
#include "host/db/entities/AcDbRasterImage.h"

// An area that hides what lies behind it: an image without pixels whose
// clip boundary is its outline. The host draws its frame.
class AcDbWipeout : public AcDbRasterImage {
    ACDB_DECLARE_MEMBERS(AcDbWipeout)
public:
    AcDbWipeout();

protected:
    const char* sectionMarker() const override;
};
