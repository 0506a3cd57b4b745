#pragma once
#include "host/db/entities/AcDbEntity.h"
#include "host/db/filers/AcDbTagList.h"

// A bounded planar area of the modeller. The host does not decode the modeller data; it
// keeps the tags of its modeller section (version, encoded data, ...) as the
// drawing had them and writes them back. It draws nothing and has no
// extents of its own.
class AcDbRegion : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbRegion)
public:
    AcDbRegion();

    // The tags after the AcDbEntity part, subclass markers included.
    const AcDbTagList& modelerData() const { return m_data; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    // Own fields after the entity's: the kept tags (count, then code and value of each).
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    AcDbTagList m_data;
};
