/*
 * Gives an arc dimension its own fields on top of the common dimension. The getters look their
 * values up in m_fields by subclass marker and group code, so nothing is copied into members here.
 * Filing of the common part stays with AcDbDimension, which calls the two overrides at the end.
 */
#include "host/db/dimensions/AcDbArcDimension.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbArcDimension, AcDbDimension, "ARC_DIMENSION")
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbArcDimension, AcDbDimension, "AcDbArcDimension")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kXLine1{"AcDbArcDimension", 13};
constexpr AcDbDxfField kXLine2{"AcDbArcDimension", 14};
constexpr AcDbDxfField kCenter{"AcDbArcDimension", 15};
constexpr AcDbDxfField kStartParam{"AcDbArcDimension", 40};
constexpr AcDbDxfField kEndParam{"AcDbArcDimension", 41};
constexpr AcDbDxfField kPartial{"AcDbArcDimension", 70};
constexpr AcDbDxfField kHasLeader{"AcDbArcDimension", 71};
constexpr AcDbDxfField kLeader1{"AcDbArcDimension", 16};
constexpr AcDbDxfField kLeader2{"AcDbArcDimension", 17};
}  // namespace

// Files give arc dimensions kind 8 in group 70; a new one starts as a plain dimension.
AcDbArcDimension::AcDbArcDimension() : AcDbDimension(kRotated) {}

AcGePoint3d AcDbArcDimension::xLine1Point() const { return m_fields.point(kXLine1); }
AcGePoint3d AcDbArcDimension::xLine2Point() const { return m_fields.point(kXLine2); }
AcGePoint3d AcDbArcDimension::centerPoint() const { return m_fields.point(kCenter); }
double AcDbArcDimension::arcStartParam() const { return m_fields.real(kStartParam); }
double AcDbArcDimension::arcEndParam() const { return m_fields.real(kEndParam); }
bool AcDbArcDimension::isPartial() const { return m_fields.integer(kPartial) != 0; }
bool AcDbArcDimension::hasLeader() const { return m_fields.integer(kHasLeader) != 0; }
AcGePoint3d AcDbArcDimension::leader1Point() const { return m_fields.point(kLeader1); }
AcGePoint3d AcDbArcDimension::leader2Point() const { return m_fields.point(kLeader2); }

// Group 12 goes out here only while the type is kAligned or kRotated, as in a new object; for
// other types dxfOutFields has already offered it in the common part.
void AcDbArcDimension::dxfOutOwnSections(AcDbDxfFiler* filer) const { dxfOutClonePoint(filer); }

// Null for index 1 sends dxfInFields down its branch with a single own section.
const char* AcDbArcDimension::ownMarker(int) const { return nullptr; }
