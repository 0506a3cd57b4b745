#pragma once
#include "host/db/entities/AcDbRasterImage.h"

// An area that hides what lies behind it: an image without pixels whose
// clip boundary is its outline. It draws its frame and fills the area, and
// the drawing view fills it with its background.
class AcDbWipeout : public AcDbRasterImage {
    ACDB_DECLARE_MEMBERS(AcDbWipeout)
public:
    AcDbWipeout();

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;
    const char* sectionMarker() const override;
};
