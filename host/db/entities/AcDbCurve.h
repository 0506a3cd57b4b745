#pragma once
#include "host/db/entities/AcDbEntity.h"
#include "host/ge/AcGePoint3d.h"

// An entity that is a path: lines, arcs, polylines, splines, ellipses.
class AcDbCurve : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbCurve)
public:
    virtual bool isClosed() const;
    virtual bool isPeriodic() const;
    // eNotApplicable for curves without ends (a circle, a construction line).
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;

protected:
    AcDbCurve() = default;
    AcDbCurve(const AcDbCurve&) = default;
    AcDbCurve& operator=(const AcDbCurve&) = default;
};
