#pragma once
#include "host/db/entities/AcDbMeshVertex.h"

// A vertex of a polygon mesh, in world coordinates.
class AcDbPolygonMeshVertex : public AcDbMeshVertex {
    ACDB_DECLARE_MEMBERS(AcDbPolygonMeshVertex)
public:
    AcDbPolygonMeshVertex();
    explicit AcDbPolygonMeshVertex(const AcGePoint3d& position);

protected:
    const char* marker() const override;
};
