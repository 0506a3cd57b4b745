#pragma once
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbPolylineFlags.h"
#include "host/db/entities/AcDbSubEntityList.h"

class AcDbPolygonMeshVertex;

// A mesh of M by N vertices (AcDbPolygonMeshVertex, owned, closed by a
// sequence end), open or closed in either direction; drawn as its grid.
class AcDbPolygonMesh : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbPolygonMesh)
public:
    enum Flags : Adesk::Int16 {
        kClosedM = AcDbPolylineFlags::kClosed,
        kSurfaceFit = AcDbPolylineFlags::kSplineFit,
        kMesh = AcDbPolylineFlags::kPolygonMesh,
        kClosedN = AcDbPolylineFlags::kClosedN,
    };

    AcDbPolygonMesh();
    AcDbPolygonMesh(Adesk::Int16 mSize, Adesk::Int16 nSize, bool closedM = false, bool closedN = false);

    Adesk::Int16 mSize() const { return m_counts[0]; }
    Adesk::Int16 nSize() const { return m_counts[1]; }
    Adesk::Int16 mSurfaceDensity() const { return m_counts[2]; }
    Adesk::Int16 nSurfaceDensity() const { return m_counts[3]; }
    bool isMClosed() const { return (m_flags & kClosedM) != 0; }
    bool isNClosed() const { return (m_flags & kClosedN) != 0; }
    Adesk::Int16 meshFlags() const { return m_flags; }

    Acad::ErrorStatus appendVertex(AcDbPolygonMeshVertex* vertex);
    const std::vector<AcDbObjectId>& vertexIds() const { return m_vertices.ids(); }
    AcDbObjectId sequenceEndId() const { return m_vertices.sequenceEndId(); }
    void appendVertexDirect(AcDbObjectId id) { m_vertices.appendDirect(id); }
    void setSequenceEndDirect(AcDbObjectId id) { m_vertices.setSequenceEndDirect(id); }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subErase(bool erasing) override;

    // Own fields: flags, the four counts, surface type, vertices-follow
    // flag, then the vertex count, the vertices and the sequence end.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    std::vector<AcGePoint3d> positions() const;

    AcDbSubEntityList m_vertices;
    Adesk::Int16 m_flags = kMesh;
    Adesk::Int16 m_counts[4] = {0, 0, 0, 0};  // DXF 71 to 74
    Adesk::Int16 m_surfaceType = 0;           // DXF 75
    bool m_verticesFollow = true;
};
