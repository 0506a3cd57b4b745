#pragma once
#include "host/db/entities/AcDbEntity.h"
#include "host/db/filers/AcDbTagList.h"

// What the modeller's entities (bodies, regions, solids) share. The host
// does not decode the modeller data; it keeps the tags of its modeller
// section (version, encoded data, ...) as the drawing had them and writes
// them back. They draw nothing and have no extents of their own. Each keeps
// its own run-time class, derived from AcDbEntity as files know it.
class AcDbModelerEntity : public AcDbEntity {
public:
    // The tags after the AcDbEntity part, subclass markers included.
    const AcDbTagList& modelerData() const { return m_data; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    // Own fields after the entity's: the kept tags (count, then code and value of each).
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    AcDbModelerEntity() = default;

private:
    AcDbTagList m_data;
};
