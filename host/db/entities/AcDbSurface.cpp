/*
 * Gives access to the two isoline densities held as tags in the surface's record, and draws the
 * surface from the graphics saved with it. Both setters pass through setDensity, which checks for
 * write access before it looks at the value.
 */
#include "host/db/entities/AcDbSurface.h"

#include "host/db/entities/AcDbProxyGraphics.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSurface, AcDbEntity, "SURFACE")
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbSurface, AcDbEntity, "AcDbModelerGeometry")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kUIsolines{"AcDbSurface", 71};
constexpr AcDbDxfField kVIsolines{"AcDbSurface", 72};
}  // namespace

Adesk::Int32 AcDbSurface::uIsolineDensity() const { return static_cast<Adesk::Int32>(m_fields.integer(kUIsolines)); }
Adesk::Int32 AcDbSurface::vIsolineDensity() const { return static_cast<Adesk::Int32>(m_fields.integer(kVIsolines)); }

Acad::ErrorStatus AcDbSurface::setUIsolineDensity(Adesk::Int32 density) { return setDensity(kUIsolines, density); }
Acad::ErrorStatus AcDbSurface::setVIsolineDensity(Adesk::Int32 density) { return setDensity(kVIsolines, density); }

Acad::ErrorStatus AcDbSurface::setDensity(const AcDbDxfField& field, Adesk::Int32 density) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (density < 0) return Acad::eInvalidInput;
    // Zero is accepted as a density. The value goes to the place of its tag in the record, and a
    // refusal by setInteger reaches the caller as eNotApplicable.
    return m_fields.setInteger(m_fields.indexOf(field), density) ? Acad::eOk : Acad::eNotApplicable;
}

bool AcDbSurface::subWorldDraw(AcGiWorldDraw* wd) {
    AcDbProxyGraphics(savedGraphics()).draw(wd);
    return true;
}
