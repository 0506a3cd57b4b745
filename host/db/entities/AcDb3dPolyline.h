#pragma once
#include "host/db/entities/AcDbCurve.h"
#include "host/db/entities/AcDbPolylineFlags.h"
#include "host/db/entities/AcDbSubEntityList.h"

class AcDb3dPolylineVertex;

// The 3D polyline: straight segments through vertex entities it owns
// (AcDb3dPolylineVertex, closed by a sequence end), in world coordinates.
class AcDb3dPolyline : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDb3dPolyline)
public:
    enum Flags : Adesk::Int16 {
        kClosed = AcDbPolylineFlags::kClosed,
        kSplineFit = AcDbPolylineFlags::kSplineFit,
        k3dPolyline = AcDbPolylineFlags::k3dPolyline,
    };

    AcDb3dPolyline();

    AcDb::Poly3dType polyType() const;
    Adesk::Int16 polylineFlags() const { return m_flags; }
    bool isClosed() const override { return (m_flags & kClosed) != 0; }
    Acad::ErrorStatus makeClosed();
    Acad::ErrorStatus makeOpen();

    // Vertices: a new vertex joins the polyline's database (the polyline
    // must be in one) and stays open for write for the caller to close.
    Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
    Acad::ErrorStatus appendVertex(AcDbObjectId& vertexId, AcDb3dPolylineVertex* vertex);
    const std::vector<AcDbObjectId>& vertexIds() const { return m_vertices.ids(); }
    AcDbObjectId sequenceEndId() const { return m_vertices.sequenceEndId(); }
    void appendVertexDirect(AcDbObjectId id) { m_vertices.appendDirect(id); }
    void setSequenceEndDirect(AcDbObjectId id) { m_vertices.setSequenceEndDirect(id); }

    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subErase(bool erasing) override;

    // Own fields: flags, curve type, the vertices-follow flag, then the
    // vertex count, the vertices and the sequence end.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    std::vector<AcGePoint3d> drawnPoints() const;

    AcDbSubEntityList m_vertices;
    Adesk::Int16 m_flags = k3dPolyline;
    Adesk::Int16 m_curveType = 0;  // DXF 75
    bool m_verticesFollow = true;  // DXF 66
};
