/*
 * Stores one point of a 3D polyline with its flags and an identifier, and moves, measures and
 * files it. The flags live in the base class and tell a control vertex, a fit vertex and a simple
 * one apart; the owning polyline reads them to choose which points it draws. Setters and
 * transforms need write access, and filing runs the base class first and stops if that fails.
 */
#include "host/db/entities/AcDb3dPolylineVertex.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, "VERTEX")

AcDb3dPolylineVertex::AcDb3dPolylineVertex() { m_vertexFlags = k3dPolylineVertex; }
AcDb3dPolylineVertex::AcDb3dPolylineVertex(const AcGePoint3d& position) : m_position(position) {
    // The flags belong to the base class, so they can't be set in the initializer list. Both
    // constructors mark the vertex as a 3D one, which also gives the DXF 70 value of a new vertex.
    m_vertexFlags = k3dPolylineVertex;
}

AcDb::Vertex3dType AcDb3dPolylineVertex::vertexType() const {
    // The control flag is tested first and wins when both spline flags are set.
    if (m_vertexFlags & kSplineControl) return AcDb::k3dControlVertex;
    if (m_vertexFlags & kSplineFit) return AcDb::k3dFitVertex;
    return AcDb::k3dSimpleVertex;
}

Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d& position) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::getGeomExtents(AcDbExtents& extents) const {
    if (!AcDbPlanar::isFinite(m_position)) return Acad::eInvalidExtents;
    // A single point gives a box of zero size, with both corners at the position. A non-finite
    // position is refused before the caller's extents are changed.
    extents = AcDbExtents(m_position, m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Only the position depends on the transform; flags and identifier stay.
    m_position.transformBy(transform);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint3d(m_position);
    // Written even when 0, unlike in DXF, because DWG fields are found by their order alone.
    // dwgInFields must read the same sequence.
    filer->writeInt32(m_identifier);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint3d(&m_position);
    filer->readInt32(&m_identifier);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    // Two markers are written in a row: the first opens a section with no tags of its own, and all
    // the data follows the second.
    filer->writeSubclassMarker("AcDbVertex");
    filer->writeSubclassMarker("AcDb3dPolylineVertex");
    filer->writePoint3d(10, m_position);
    filer->writeInt16(70, m_vertexFlags);
    // Left out when 0, which is also the value a new vertex starts with, so a missing tag reads
    // back correctly. Releases before this format version don't get it at all.
    if (m_identifier != 0 && filer->dwgVersion() >= AcDb::kDHL_1024) filer->writeInt32(91, m_identifier);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    auto read = [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
        auto* v = static_cast<AcDb3dPolylineVertex*>(e);
        switch (tag.code) {
            case 10: v->m_position = tag.point; return true;
            // Replaces the whole flag word, so the mark set by the constructor lasts only if the
            // file's value has it too.
            case 70: v->m_vertexFlags = static_cast<Adesk::Int16>(tag.integer); return true;
            case 91: v->m_identifier = static_cast<Adesk::Int32>(tag.integer); return true;
            default: return false;
        }
    };
    // The first section is listed so that its marker is recognised, but its reader claims no tag.
    // Position, flags and identifier are taken from the second section only.
    return dxfInSections(filer, {{"AcDbVertex", [](AcDbEntity*, AcDbDxfFiler*, const AcDbDxfTag&) { return false; }},
                                 {"AcDb3dPolylineVertex", read}});
}
