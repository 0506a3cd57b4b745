#pragma once
#include "host/db/entities/AcDbEntity.h"

// Closes the vertices of a polyline or the attributes of a block reference;
// it has no geometry of its own.
class AcDbSequenceEnd : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbSequenceEnd)
public:
    AcDbSequenceEnd();

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};
