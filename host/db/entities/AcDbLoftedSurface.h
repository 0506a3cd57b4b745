#pragma once
#include "host/db/entities/AcDbSurface.h"

// A surface lofted through cross sections, along guides or a path. Its record is kept as read; the getters read its fields.
class AcDbLoftedSurface : public AcDbSurface {
    ACDB_DECLARE_MEMBERS(AcDbLoftedSurface)
public:
    double startDraftAngle() const;  // radians
    double endDraftAngle() const;  // radians
    bool isRuled() const;  // straight between the sections
    bool isClosed() const;  // the last section joins the first
};
