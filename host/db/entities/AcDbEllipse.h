#pragma once
#include "host/db/entities/AcDbCurve.h"

// An ellipse or elliptical arc: centre, major axis (a vector from the
// centre), the minor to major radius ratio and the parameters where it
// starts and ends (0 and 2 pi for a full ellipse).
class AcDbEllipse : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbEllipse)
public:
    AcDbEllipse();
    AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                double radiusRatio, double startParam = 0.0, double endParam = 6.28318530717958647692);

    AcGePoint3d center() const { return m_center; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    AcGeVector3d normal() const { return storedNormal(); }
    AcGeVector3d majorAxis() const { return m_majorAxis; }
    AcGeVector3d minorAxis() const;
    double radiusRatio() const { return m_radiusRatio; }
    Acad::ErrorStatus setRadiusRatio(double ratio);
    // The major axis must be a non-zero vector in the plane of the normal.
    Acad::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                          double radiusRatio, double startParam = 0.0, double endParam = 6.28318530717958647692);
    double startParam() const { return m_startParam; }
    Acad::ErrorStatus setStartParam(double param);
    double endParam() const { return m_endParam; }
    Acad::ErrorStatus setEndParam(double param);
    // The angles from the major axis of the start and end points.
    double startAngle() const;
    double endAngle() const;

    bool isClosed() const override;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: centre, major axis, normal, radius ratio, start and end parameters.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    template <class F>
    void fileFields(F& filer);
    AcGePoint3d pointAtParam(double param) const;
    double sweep() const;

    AcGePoint3d m_center;
    AcGeVector3d m_majorAxis{1.0, 0.0, 0.0};
    double m_radiusRatio = 1.0;
    double m_startParam = 0.0;
    double m_endParam = 6.28318530717958647692;
};
