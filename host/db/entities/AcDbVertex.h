#pragma once
#include "host/db/entities/AcDbEntity.h"

// A vertex of an old-style polyline: an entity the polyline owns. It draws
// nothing itself; its polyline draws it. Group 70 keeps its vertex flags.
class AcDbVertex : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbVertex)
public:
    enum Flags : Adesk::Int16 {
        kCurveFitExtra = 1,     // made by curve fitting
        kTangentUsed = 2,
        kSplineFit = 8,         // made by spline fitting
        kSplineControl = 16,    // a spline frame control point
        k3dPolylineVertex = 32,
        k3dMeshVertex = 64,
        kPolyfaceVertex = 128,
    };
    Adesk::Int16 vertexFlags() const { return m_vertexFlags; }
    Acad::ErrorStatus setVertexFlags(Adesk::Int16 flags);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    AcDbVertex() = default;
    AcDbVertex(const AcDbVertex&) = default;
    AcDbVertex& operator=(const AcDbVertex&) = default;
    Adesk::Int16 m_vertexFlags = 0;
};
