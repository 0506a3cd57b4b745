#pragma once
#include <vector>

#include "host/db/entities/AcDbCurve.h"
#include "host/db/entities/AcDbPolylineDrawing.h"
#include "host/ge/AcGePoint2d.h"

// The lightweight polyline: 2D vertices in the plane of its normal at its
// elevation, each with the bulge and widths of the segment it starts.
class AcDbPolyline : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbPolyline)
public:
    AcDbPolyline();

    unsigned int numVerts() const { return static_cast<unsigned int>(m_vertices.size()); }
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    // The vertex in world coordinates.
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    // Inserts before index (index == numVerts() appends).
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    bool hasBulges() const;
    bool hasWidth() const;

    bool isClosed() const override { return (m_flags & kClosed) != 0; }
    Acad::ErrorStatus setClosed(bool closed);
    bool hasPlinegen() const { return (m_flags & kPlinegen) != 0; }
    Acad::ErrorStatus setPlinegen(bool plinegen);
    // The width of every segment that has none of its own; eInvalidInput when widths vary.
    Acad::ErrorStatus getConstantWidth(double& width) const;
    Acad::ErrorStatus setConstantWidth(double width);
    double elevation() const { return m_elevation; }
    Acad::ErrorStatus setElevation(double elevation);
    double thickness() const { return storedThickness(); }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: flags, constant width, elevation, thickness, normal, vertex
    // count, then per vertex point, bulge, start and end width; the count of
    // vertex identifiers and the identifiers.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    enum : Adesk::Int16 { kClosed = 1, kPlinegen = 128 };
    template <class F>
    void fileFields(F& filer);
    // The vertices with the constant width where they have none of their own.
    std::vector<AcDbPlineVertex> effectiveVertices() const;

    std::vector<AcDbPlineVertex> m_vertices;
    std::vector<Adesk::Int32> m_vertexIds;  // DXF 91 of later releases, when given
    double m_constantWidth = 0.0;
    double m_elevation = 0.0;
    Adesk::Int16 m_flags = 0;
    bool m_hasConstantWidth = false;  // group 43 was given (a file may give 0)
};
