/*
 * Supplies the defaults for a path: open, not periodic and without end points, unless a derived
 * class overrides them.
 */
#include "host/db/entities/AcDbCurve.h"

#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS_EX(AcDbCurve, AcDbEntity, nullptr, "ObjectDBX Classes", nullptr)

bool AcDbCurve::isClosed() const { return false; }
bool AcDbCurve::isPeriodic() const { return false; }
Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d&) const { return Acad::eNotApplicable; }
