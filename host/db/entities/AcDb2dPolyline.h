#pragma once
#include "host/db/entities/AcDbCurve.h"
#include "host/db/entities/AcDbPolylineFlags.h"
#include "host/db/entities/AcDbSubEntityList.h"

class AcDb2dVertex;

// The old-style 2D polyline: vertex entities it owns (AcDb2dVertex, closed
// by a sequence end), in the plane of its normal at its elevation. Curve- and
// spline-fit polylines draw through their fitted vertices.
class AcDb2dPolyline : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDb2dPolyline)
public:
    enum Flags : Adesk::Int16 {
        kClosed = AcDbPolylineFlags::kClosed,
        kCurveFit = AcDbPolylineFlags::kCurveFit,
        kSplineFit = AcDbPolylineFlags::kSplineFit,
        kLinetypeGeneration = AcDbPolylineFlags::kLinetypeGeneration,
    };

    AcDb2dPolyline();

    AcDb::Poly2dType polyType() const;
    Adesk::Int16 polylineFlags() const { return m_flags; }
    bool isClosed() const override { return (m_flags & kClosed) != 0; }
    Acad::ErrorStatus makeClosed();
    Acad::ErrorStatus makeOpen();
    bool isLinetypeGenerationOn() const { return (m_flags & kLinetypeGeneration) != 0; }
    double elevation() const { return m_elevation; }
    Acad::ErrorStatus setElevation(double elevation);
    double defaultStartWidth() const { return m_defaultStartWidth; }
    double defaultEndWidth() const { return m_defaultEndWidth; }
    Acad::ErrorStatus setDefaultStartWidth(double width);
    Acad::ErrorStatus setDefaultEndWidth(double width);
    double thickness() const { return storedThickness(); }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    // Vertices: a new vertex joins the polyline's database (the polyline
    // must be in one) and stays open for write for the caller to close.
    Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex);
    Acad::ErrorStatus appendVertex(AcDbObjectId& vertexId, AcDb2dVertex* vertex);
    const std::vector<AcDbObjectId>& vertexIds() const { return m_vertices.ids(); }
    AcDbObjectId sequenceEndId() const { return m_vertices.sequenceEndId(); }
    // While a drawing is read.
    void appendVertexDirect(AcDbObjectId id) { m_vertices.appendDirect(id); }
    void setSequenceEndDirect(AcDbObjectId id) { m_vertices.setSequenceEndDirect(id); }

    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // Moves the vertices too (each opened for write).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subErase(bool erasing) override;

    // Own fields: flags, elevation, default widths, curve type, mesh counts
    // and densities, thickness, normal, the vertices-follow flag, then the
    // vertex count, the vertices and the sequence end.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    template <class F>
    void fileFields(F& filer);
    std::vector<const AcDb2dVertex*> drawnVertices() const;

    AcDbSubEntityList m_vertices;
    double m_elevation = 0.0;
    double m_defaultStartWidth = 0.0;
    double m_defaultEndWidth = 0.0;
    Adesk::Int16 m_flags = 0;
    Adesk::Int16 m_curveType = 0;  // DXF 75: 0 none, 5 quadratic, 6 cubic, 8 Bezier
    Adesk::Int16 m_meshCounts[4] = {0, 0, 0, 0};  // DXF 71 to 74
    bool m_verticesFollow = true;  // DXF 66
};
