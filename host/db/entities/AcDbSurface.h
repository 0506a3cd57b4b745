#pragma once
#include "host/db/entities/AcDbEntity.h"
#include "host/db/filers/AcDbFieldTags.h"

// A surface of the modeller: its modeller data and how densely it is shown.
// The kinds (extruded, lofted, revolved, swept, plane, NURBS) add what they
// were made from. The host does not decode the modeller data: the record is
// kept as read, in place, and the getters read its fields.
class AcDbSurface : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbSurface)
public:
    // Isolines shown in each direction.
    Adesk::Int32 uIsolineDensity() const;
    Adesk::Int32 vIsolineDensity() const;
    Acad::ErrorStatus setUIsolineDensity(Adesk::Int32 density);
    Acad::ErrorStatus setVIsolineDensity(Adesk::Int32 density);

protected:
    // The graphics the record saved, if any.
    bool subWorldDraw(AcGiWorldDraw* wd) override;

    const AcDbFieldTags& fields() const { return m_fields; }

    ACDB_DECLARE_FIELD_TAGS()
    Acad::ErrorStatus setDensity(const AcDbDxfField& field, Adesk::Int32 density);
};
