#pragma once
#include "host/db/entities/AcDbMeshVertex.h"

// A vertex of a polyface mesh, in world coordinates.
class AcDbPolyFaceMeshVertex : public AcDbMeshVertex {
    ACDB_DECLARE_MEMBERS(AcDbPolyFaceMeshVertex)
public:
    AcDbPolyFaceMeshVertex();
    explicit AcDbPolyFaceMeshVertex(const AcGePoint3d& position);

protected:
    const char* marker() const override;
};
