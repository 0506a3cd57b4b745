/*
 * Both constructors fix the vertex kind to k3dMeshVertex and leave the rest to AcDbMeshVertex;
 * marker() supplies this class's own subclass name.
 */
#include "host/db/entities/AcDbPolygonMeshVertex.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPolygonMeshVertex, AcDbVertex, "VERTEX")

AcDbPolygonMeshVertex::AcDbPolygonMeshVertex() : AcDbMeshVertex(AcGePoint3d(), k3dMeshVertex) {}
AcDbPolygonMeshVertex::AcDbPolygonMeshVertex(const AcGePoint3d& position) : AcDbMeshVertex(position, k3dMeshVertex) {}

const char* AcDbPolygonMeshVertex::marker() const { return "AcDbPolygonMeshVertex"; }
