#pragma once
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbPolylineFlags.h"
#include "host/db/entities/AcDbSubEntityList.h"

// A mesh of faces: vertices (AcDbPolyFaceMeshVertex) then faces
// (AcDbFaceRecord) naming up to four of them, all owned and closed by a
// sequence end. It draws each face's visible edges.
class AcDbPolyFaceMesh : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbPolyFaceMesh)
public:
    AcDbPolyFaceMesh();

    // The counts the mesh gives (DXF 71 and 72).
    Adesk::Int16 numVertices() const { return m_vertexCount; }
    Adesk::Int16 numFaces() const { return m_faceCount; }
    // Vertices and face records join the mesh's database open for write; the caller closes them.
    Acad::ErrorStatus appendVertex(AcDbEntity* vertexOrFace);
    const std::vector<AcDbObjectId>& vertexIds() const { return m_vertices.ids(); }
    AcDbObjectId sequenceEndId() const { return m_vertices.sequenceEndId(); }
    void appendVertexDirect(AcDbObjectId id) { m_vertices.appendDirect(id); }
    void setSequenceEndDirect(AcDbObjectId id) { m_vertices.setSequenceEndDirect(id); }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subErase(bool erasing) override;

    // Own fields: flags, vertex and face counts, vertices-follow flag, then
    // the vertex count, the vertices and faces, and the sequence end.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcDbSubEntityList m_vertices;
    Adesk::Int16 m_flags = AcDbPolylineFlags::kPolyfaceMesh;
    Adesk::Int16 m_vertexCount = 0;
    Adesk::Int16 m_faceCount = 0;
    bool m_verticesFollow = true;
};
