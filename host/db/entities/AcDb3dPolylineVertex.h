/*
 * Adds a position and an identifier to the common vertex, whose flags decide what vertexType
 * reports. The position is handed out by value, so it can be changed only through setPosition,
 * transformBy or reading a file.
 */
#pragma once
#include "host/db/entities/AcDbVertex.h"

// A vertex of a 3D polyline, in world coordinates.
class AcDb3dPolylineVertex : public AcDbVertex {
    ACDB_DECLARE_MEMBERS(AcDb3dPolylineVertex)
public:
    AcDb3dPolylineVertex();
    explicit AcDb3dPolylineVertex(const AcGePoint3d& position);

    AcDb::Vertex3dType vertexType() const;
    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    Adesk::Int32 vertexIdentifier() const { return m_identifier; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields after the vertex flags: position, identifier.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    AcGePoint3d m_position;
    // 0 stands for no identifier: DXF output then omits it, while DWG always stores it.
    Adesk::Int32 m_identifier = 0;
};
