#pragma once
#include "host/db/entities/AcDbVertex.h"

// A face of a polyface mesh: up to four vertex numbers (1-based, 0 for
// none); a negative number hides the edge that starts there.
class AcDbFaceRecord : public AcDbVertex {
    ACDB_DECLARE_MEMBERS(AcDbFaceRecord)
public:
    AcDbFaceRecord();
    AcDbFaceRecord(Adesk::Int16 v0, Adesk::Int16 v1, Adesk::Int16 v2, Adesk::Int16 v3);

    Acad::ErrorStatus getVertexAt(Adesk::UInt16 index, Adesk::Int16& vertex) const;
    Acad::ErrorStatus setVertexAt(Adesk::UInt16 index, Adesk::Int16 vertex);
    Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 index, bool& visible) const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    // Own fields after the vertex flags: the four vertex numbers.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    Adesk::Int16 m_vertices[4] = {0, 0, 0, 0};
};
