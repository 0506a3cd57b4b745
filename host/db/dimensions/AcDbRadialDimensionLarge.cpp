#include "host/db/dimensions/AcDbRadialDimensionLarge.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRadialDimensionLarge, AcDbDimension, "LARGE_RADIAL_DIMENSION")
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbRadialDimensionLarge, AcDbDimension, "AcDbRadialDimensionLarge")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kChordPoint{"AcDbRadialDimensionLarge", 13};
constexpr AcDbDxfField kOverrideCenter{"AcDbRadialDimensionLarge", 14};
constexpr AcDbDxfField kJogPoint{"AcDbRadialDimensionLarge", 15};
constexpr AcDbDxfField kJogAngle{"AcDbRadialDimensionLarge", 40};
}  // namespace

// Files give jogged radii kind 9 in group 70; a new one starts as a radius.
AcDbRadialDimensionLarge::AcDbRadialDimensionLarge() : AcDbDimension(kRadius) {}

AcGePoint3d AcDbRadialDimensionLarge::chordPoint() const { return m_fields.point(kChordPoint); }
AcGePoint3d AcDbRadialDimensionLarge::overrideCenter() const { return m_fields.point(kOverrideCenter); }
AcGePoint3d AcDbRadialDimensionLarge::jogPoint() const { return m_fields.point(kJogPoint); }
double AcDbRadialDimensionLarge::jogAngle() const { return m_fields.real(kJogAngle); }

void AcDbRadialDimensionLarge::dxfOutOwnSections(AcDbDxfFiler* filer) const { dxfOutClonePoint(filer); }

const char* AcDbRadialDimensionLarge::ownMarker(int) const { return nullptr; }
