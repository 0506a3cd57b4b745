/*
 * Stores one vertex of a 2D polyline: position, bulge, widths, tangent and identifier, with
 * setters that ask checkWrite first. DWG reading and writing run through the shared fileFields
 * after the base class has handled its part. DXF goes tag by tag, leaving out values that are zero
 * or not given, so the flags that tell what was given decide what is written again.
 */
#include "host/db/entities/AcDb2dVertex.h"

#include "host/db/filers/AcDbDxfAngle.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDb2dVertex, AcDbVertex, "VERTEX")

AcDb2dVertex::AcDb2dVertex() = default;
AcDb2dVertex::AcDb2dVertex(const AcGePoint3d& position, double bulge, double startWidth, double endWidth)
    : m_position(position), m_bulge(bulge), m_startWidth(startWidth), m_endWidth(endWidth) {}

// The order of the tests decides when several flags are set: control point first, then spline fit,
// then curve fit.
AcDb::Vertex2dType AcDb2dVertex::vertexType() const {
    if (m_vertexFlags & kSplineControl) return AcDb::k2dSplineCtlVertex;
    if (m_vertexFlags & kSplineFit) return AcDb::k2dSplineFitVertex;
    if (m_vertexFlags & kCurveFitExtra) return AcDb::k2dCurveFitVertex;
    return AcDb::k2dVertex;
}

#define RIX_SETTER(NAME, MEMBER)                                                 \
    Acad::ErrorStatus AcDb2dVertex::NAME(double value) {                        \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;    \
        MEMBER = value;                                                          \
        return Acad::eOk;                                                        \
    }
RIX_SETTER(setBulge, m_bulge)
RIX_SETTER(setStartWidth, m_startWidth)
RIX_SETTER(setEndWidth, m_endWidth)
#undef RIX_SETTER

Acad::ErrorStatus AcDb2dVertex::setTangent(double tangent) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_tangent = tangent;
    // The flag makes the tangent count as given, so even an angle of zero is written to DXF.
    m_vertexFlags |= kTangentUsed;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d& position) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::getGeomExtents(AcDbExtents& extents) const {
    // Checked first, so that infinite or undefined coordinates never reach a box.
    if (!AcDbPlanar::isFinite(m_position)) return Acad::eInvalidExtents;
    AcGePoint3d w = AcDbPlanar::toWorld(m_position, storedNormal());
    // The box is a single point; bulge and widths don't widen it, since the arc also depends on
    // the next vertex.
    extents = AcDbExtents(w, w);
    return Acad::eOk;
}

template <class F>
void AcDb2dVertex::fileFields(F& f) {
    // This order is the DWG layout in both directions, so a field moved or inserted here makes
    // existing data read wrongly.
    f.point(m_position);
    f.real(m_bulge);
    f.real(m_startWidth);
    f.real(m_endWidth);
    f.boolean(m_widthsGiven);
    f.real(m_tangent);
    f.int32(m_identifier);
}

Acad::ErrorStatus AcDb2dVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    const_cast<AcDb2dVertex*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbVertex::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbVertex");
    filer->writeSubclassMarker("AcDb2dVertex");
    filer->writePoint3d(10, m_position);
    // The widths go out as a pair: start 0.5 and end 0 writes both 40 and 41. Two zeros are
    // written only if the file gave them.
    if (m_widthsGiven || m_startWidth != 0.0 || m_endWidth != 0.0) {
        filer->writeDouble(40, m_startWidth);
        filer->writeDouble(41, m_endWidth);
    }
    if (m_bulge != 0.0) filer->writeDouble(42, m_bulge);
    filer->writeInt16(70, m_vertexFlags);
    // Kept in radians, written in degrees: a quarter turn goes out as 90.
    if (m_vertexFlags & kTangentUsed) filer->writeDouble(50, acdbDxfRadiansToDegrees(m_tangent));
    // Written only for a nonzero identifier and a file version from kDHL_1024 on.
    if (m_identifier != 0 && filer->dwgVersion() >= AcDb::kDHL_1024) filer->writeInt32(91, m_identifier);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbVertex::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    auto read = [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
        auto* v = static_cast<AcDb2dVertex*>(e);
        switch (tag.code) {
            case 10: v->m_position = tag.point; return true;
            // Noted even for a width of zero, so an explicit zero survives being read and written
            // again.
            case 40: v->m_startWidth = tag.real; v->m_widthsGiven = true; return true;
            case 41: v->m_endWidth = tag.real; v->m_widthsGiven = true; return true;
            case 42: v->m_bulge = tag.real; return true;
            case 70: v->m_vertexFlags = static_cast<Adesk::Int16>(tag.integer); return true;
            // Sets the angle alone; whether it counts as used comes from the flags in group 70.
            case 50: v->m_tangent = acdbDxfDegreesToRadians(tag.real); return true;
            case 91: v->m_identifier = static_cast<Adesk::Int32>(tag.integer); return true;
            default: return false;
        }
    };
    // The sections stand in the order they are written. The AcDbVertex one takes no tags, as its
    // marker is written without fields of its own.
    return dxfInSections(filer, {{"AcDbVertex", [](AcDbEntity*, AcDbDxfFiler*, const AcDbDxfTag&) { return false; }},
                                 {"AcDb2dVertex", read}});
}
