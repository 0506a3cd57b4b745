/*
 * Defines the polyface mesh's vertex: both constructors set the 3D mesh and polyface flag bits
 * together, and marker supplies its own subclass name to the base class.
 */
#include "host/db/entities/AcDbPolyFaceMeshVertex.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbPolyFaceMeshVertex, AcDbVertex, "VERTEX")

AcDbPolyFaceMeshVertex::AcDbPolyFaceMeshVertex() : AcDbMeshVertex(AcGePoint3d(), Adesk::Int16(k3dMeshVertex | kPolyfaceVertex)) {}
AcDbPolyFaceMeshVertex::AcDbPolyFaceMeshVertex(const AcGePoint3d& position) : AcDbMeshVertex(position, Adesk::Int16(k3dMeshVertex | kPolyfaceVertex)) {}

const char* AcDbPolyFaceMeshVertex::marker() const { return "AcDbPolyFaceMeshVertex"; }
