/*
 * Describes a face by four signed vertex numbers instead of coordinates. The magnitude is the
 * vertex number and the sign tells whether the edge of that slot is visible, so both travel in one
 * value. Setting and filing pass the raw signed values through; only the getters split them apart.
 */
#include "host/db/entities/AcDbFaceRecord.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbFaceRecord, AcDbVertex, "VERTEX")

AcDbFaceRecord::AcDbFaceRecord() { m_vertexFlags = kPolyfaceVertex; }
// The numbers are stored with their signs, so a negative argument creates a hidden edge. Both
// constructors set kPolyfaceVertex in the flags that DXF output writes as code 70.
AcDbFaceRecord::AcDbFaceRecord(Adesk::Int16 v0, Adesk::Int16 v1, Adesk::Int16 v2, Adesk::Int16 v3)
    : m_vertices{v0, v1, v2, v3} {
    m_vertexFlags = kPolyfaceVertex;
}

Acad::ErrorStatus AcDbFaceRecord::getVertexAt(Adesk::UInt16 index, Adesk::Int16& vertex) const {
    if (index > 3) return Acad::eInvalidIndex;
    // Strips the visibility sign: a stored -3 gives vertex 3, and an unused slot gives 0.
    vertex = m_vertices[index] < 0 ? Adesk::Int16(-m_vertices[index]) : m_vertices[index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::setVertexAt(Adesk::UInt16 index, Adesk::Int16 vertex) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (index > 3) return Acad::eInvalidIndex;
    // The sign is kept, so this call also sets the edge's visibility: 3 shows it, -3 hides it.
    m_vertices[index] = vertex;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::isEdgeVisibleAt(Adesk::UInt16 index, bool& visible) const {
    if (index > 3) return Acad::eInvalidIndex;
    // An empty slot, holding 0, reports its edge as not visible.
    visible = m_vertices[index] > 0;
    return Acad::eOk;
}

// The record holds numbers, not positions, so it has no box of its own and leaves the argument
// untouched.
Acad::ErrorStatus AcDbFaceRecord::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbFaceRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // Raw signed values are written, so hidden edges survive; dwgInFields reads the four back in
    // the same order.
    for (Adesk::Int16 v : m_vertices) filer->writeInt16(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbFaceRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    for (Adesk::Int16& v : m_vertices) filer->readInt16(&v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbFaceRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbFaceRecord");
    filer->writePoint3d(10, AcGePoint3d::kOrigin);
    filer->writeInt16(70, m_vertexFlags);
    // Empty slots are skipped, but each code stays tied to its slot: with slot 2 empty, slot 3
    // still goes out as 74.
    for (int i = 0; i < 4; ++i)
        if (m_vertices[i] != 0) filer->writeInt16(71 + i, m_vertices[i]);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    return dxfInSections(filer, {{"AcDbFaceRecord", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* f = static_cast<AcDbFaceRecord*>(e);
                                      // Claiming the point without storing it keeps it out of the
                                      // unknown codes, which dxfOutKept would write again beside
                                      // the origin from dxfOutFields.
                                      if (tag.code == 10) return true;  // always the origin
                                      if (tag.code == 70) f->m_vertexFlags = static_cast<Adesk::Int16>(tag.integer);
                                      else if (tag.code >= 71 && tag.code <= 74) f->m_vertices[tag.code - 71] = static_cast<Adesk::Int16>(tag.integer);
                                      else return false;
                                      return true;
                                  }}});
}
