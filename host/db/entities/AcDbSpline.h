#pragma once
#include <vector>

#include "host/db/entities/AcDbCurve.h"

// A NURBS curve: degree, knots, control points and their weights, and the
// fit points it was made from (a spline may have only these: it is then
// drawn through them).
class AcDbSpline : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbSpline)
public:
    enum Flags : Adesk::Int16 { kClosed = 1, kPeriodic = 2, kRational = 4, kPlanar = 8, kLinear = 16 };

    AcDbSpline();

    int degree() const { return m_degree; }
    Adesk::Int16 splineFlags() const { return m_flags; }
    bool isRational() const { return (m_flags & kRational) != 0; }
    bool isClosed() const override { return (m_flags & kClosed) != 0; }
    bool isPeriodic() const override { return (m_flags & kPeriodic) != 0; }
    bool isPlanar() const { return (m_flags & kPlanar) != 0; }
    AcGeVector3d normal() const { return storedNormal(); }

    int numControlPoints() const { return static_cast<int>(m_controlPoints.size()); }
    Acad::ErrorStatus getControlPointAt(int index, AcGePoint3d& point) const;
    int numKnots() const { return static_cast<int>(m_knots.size()); }
    const std::vector<double>& knots() const { return m_knots; }
    // Empty unless rational.
    const std::vector<double>& weights() const { return m_weights; }
    int numFitPoints() const { return static_cast<int>(m_fitPoints.size()); }
    Acad::ErrorStatus getFitPointAt(int index, AcGePoint3d& point) const;
    bool hasFitData() const { return !m_fitPoints.empty(); }
    // False when no tangent was given at that end.
    bool startTangent(AcGeVector3d& tangent) const;
    bool endTangent(AcGeVector3d& tangent) const;

    // Replaces the curve. Weights may be empty (all 1); the knots must count
    // control points + degree + 1.
    Acad::ErrorStatus setNurbsData(int degree, bool closed, bool periodic, const std::vector<AcGePoint3d>& controlPoints,
                                   const std::vector<double>& knots, const std::vector<double>& weights);
    Acad::ErrorStatus setFitData(const std::vector<AcGePoint3d>& fitPoints, int degree);

    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: flags, degree, tolerances of knots, control points and fit
    // points, normal, the tangents given, then knots, control points,
    // weights and fit points, each with its count.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    template <class F>
    void fileFields(F& filer);
    // The curve drawn: the NURBS data, or a curve through the fit points.
    bool drawnCurve(std::vector<double>& knots, std::vector<AcGePoint3d>& controlPoints, std::vector<double>& weights,
                    int& degree) const;

    std::vector<double> m_knots;
    std::vector<AcGePoint3d> m_controlPoints;
    std::vector<double> m_weights;
    std::vector<AcGePoint3d> m_fitPoints;
    AcGeVector3d m_startTangent, m_endTangent;
    double m_knotTolerance = 1e-10;
    double m_controlTolerance = 1e-10;
    double m_fitTolerance = 1e-10;
    Adesk::Int16 m_degree = 3;
    Adesk::Int16 m_flags = 0;
    bool m_hasStartTangent = false;
    bool m_hasEndTangent = false;
    // Which tolerances the file gave (written back only then).
    bool m_hasKnotTolerance = false, m_hasControlTolerance = false, m_hasFitTolerance = false;
};
