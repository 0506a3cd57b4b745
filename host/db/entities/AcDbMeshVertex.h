#pragma once
#include "host/db/entities/AcDbVertex.h"

// What the vertices of the two meshes share: a position in world
// coordinates and how it files. Each keeps its own run-time class, derived
// from AcDbVertex, its own vertex flags and its own subclass marker.
class AcDbMeshVertex : public AcDbVertex {
public:
    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields after the vertex flags: position.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    AcDbMeshVertex(const AcGePoint3d& position, Adesk::Int16 vertexFlags);
    // The subclass marker of the own fields in DXF.
    virtual const char* marker() const = 0;

private:
    AcGePoint3d m_position;
};
