#pragma once
#include "host/db/entities/AcDbEntity.h"

// A 3D face: three or four corners in world coordinates, each edge visible
// or not.
class AcDbFace : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbFace)
public:
    AcDbFace();
    AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

    Acad::ErrorStatus getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const;
    Acad::ErrorStatus setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point);
    // Edge i runs from corner i to the next.
    Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 index, bool& visible) const;
    Acad::ErrorStatus makeEdgeInvisibleAt(Adesk::UInt16 index);
    Acad::ErrorStatus makeEdgeVisibleAt(Adesk::UInt16 index);

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: the four corners, the invisible-edge flags.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcGePoint3d m_points[4];
    Adesk::Int16 m_invisibleEdges = 0;  // DXF 70: bit i hides edge i
};
