#pragma once
#include "host/db/entities/AcDbCircle.h"

// A circular arc from its start angle counterclockwise to its end angle,
// both in radians in the plane of its normal.
class AcDbArc : public AcDbCircle {
    ACDB_DECLARE_MEMBERS(AcDbArc)
public:
    AcDbArc();
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
            double endAngle);

    double startAngle() const { return m_startAngle; }
    Acad::ErrorStatus setStartAngle(double angle);
    double endAngle() const { return m_endAngle; }
    Acad::ErrorStatus setEndAngle(double angle);

    bool isClosed() const override { return false; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields after the circle's: start angle, end angle.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcGePoint3d pointAt(double angle) const;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
};
