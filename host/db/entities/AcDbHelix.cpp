/*
 * Answers questions about a helix by looking up tagged fields, each keyed by subclass part and
 * group code, in the record held by the entity. Nothing is cached, so a getter follows the fields
 * as they stand.
 */
#include "host/db/entities/AcDbHelix.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbHelix, AcDbSpline, "HELIX")
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbHelix, AcDbSpline, "AcDbHelix")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kAxisPoint{"AcDbHelix", 10};
constexpr AcDbDxfField kStartPoint{"AcDbHelix", 11};
constexpr AcDbDxfField kAxisVector{"AcDbHelix", 12};
constexpr AcDbDxfField kTopRadius{"AcDbHelix", 40};
constexpr AcDbDxfField kTurnCount{"AcDbHelix", 41};
constexpr AcDbDxfField kHeightPerTurn{"AcDbHelix", 42};
constexpr AcDbDxfField kTwist{"AcDbHelix", 290};
constexpr AcDbDxfField kConstrain{"AcDbHelix", 280};
}  // namespace

AcGePoint3d AcDbHelix::axisPoint() const { return m_fields.point(kAxisPoint, AcGePoint3d::kOrigin); }
AcGePoint3d AcDbHelix::startPoint() const { return m_fields.point(kStartPoint, AcGePoint3d::kOrigin); }
// Without code 12 the axis is Z. The vector is returned as stored, not normalized, so callers must
// not count on unit length.
AcGeVector3d AcDbHelix::axisVector() const {
    return m_fields.point(kAxisVector, AcGePoint3d(0.0, 0.0, 1.0)).asVector();
}
double AcDbHelix::baseRadius() const {
    const AcGeVector3d offset = startPoint() - axisPoint();
    const AcGeVector3d axis = axisVector();
    if (axis.length() == 0.0) return offset.length();
    // The projection below needs a unit axis. With offset (3,4,5) and axis (0,0,2), the part along
    // the axis is 5, leaving (3,4,0) and a radius of 5.
    const AcGeVector3d along = axis.normal();
    return (offset - along * offset.dotProduct(along)).length();
}
double AcDbHelix::topRadius() const { return m_fields.real(kTopRadius); }
double AcDbHelix::turns() const { return m_fields.real(kTurnCount); }
double AcDbHelix::turnHeight() const { return m_fields.real(kHeightPerTurn); }
bool AcDbHelix::twist() const { return m_fields.integer(kTwist, 1) != 0; }
AcDbHelix::Constrain AcDbHelix::constrain() const { return static_cast<Constrain>(m_fields.integer(kConstrain)); }
