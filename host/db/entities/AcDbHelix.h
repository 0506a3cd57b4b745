#pragma once
#include "host/db/entities/AcDbSpline.h"
#include "host/db/filers/AcDbFieldTags.h"

// A helix: a spline (its curve, drawn as one) made from an axis, a start
// point, radii, turns and height. The spline part is read as a spline's; the
// helix's own part is kept as read, and the getters read its fields.
class AcDbHelix : public AcDbSpline {
    ACDB_DECLARE_MEMBERS(AcDbHelix)
public:
    enum Constrain { kTurnHeight = 0, kTurns = 1, kHeight = 2 };

    AcGePoint3d axisPoint() const;
    AcGePoint3d startPoint() const;  // where the helix starts, off the axis
    AcGeVector3d axisVector() const;
    double baseRadius() const;  // the start point's distance from the axis
    double topRadius() const;
    double turns() const;
    double turnHeight() const;
    bool twist() const;  // true: counterclockwise
    Constrain constrain() const;  // what stays when the helix is edited

    ACDB_DECLARE_FIELD_TAGS()
};
