/*
 * Implements a door entity that stores only its offset, width and height and works out its place
 * from the wall it is anchored to. Drawing and extents both go through leaf, which calls
 * placement, which opens the wall for read each time, so nothing here has to be refreshed after
 * the wall moves. When the wall does not open, that chain returns false and the door has neither
 * graphics nor extents. The filing methods let the base class file its data first and then add the
 * three numbers.
 */
#include "host/aecsample/RixAecDbDoor.h"

#include <cmath>

#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/aec/AecDbUtil.h"
#include "host/aec/AecDesc.h"
#include "host/aec/AecRxClassDecorator.h"
#include "host/aecsample/RixAecDbWall.h"
#include "host/aecsample/RixAecSampleClasses.h"

AEC_DB_DEFINE_MEMBERS(RixAecDbDoor, AecDbGeo, "RIXAEC_DOOR", kRixAecSampleAppName, kRixAecDoorProxyFlags)

namespace {
// The offset may be zero or negative and is not compared with the wall's length. The isfinite
// tests on width and height are needed because infinity passes the > 0.0 test.
bool validSize(double offset, double width, double height) {
    return std::isfinite(offset) && std::isfinite(width) && width > 0.0 && std::isfinite(height) && height > 0.0;
}
}  // namespace

RixAecDbDoor::RixAecDbDoor() = default;

// A constructor has no status to return, so one bad value drops all three and the door keeps the
// defaults: offset 0, width 1, height 1.
RixAecDbDoor::RixAecDbDoor(double offset, double width, double height) {
    if (validSize(offset, width, height)) {
        m_offset = offset;
        m_width = width;
        m_height = height;
    }
}

RixAecDbDoor::~RixAecDbDoor() = default;

Acad::ErrorStatus RixAecDbDoor::setSize(double offset, double width, double height) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!validSize(offset, width, height)) return Acad::eInvalidInput;
    m_offset = offset;
    m_width = width;
    m_height = height;
    return Acad::eOk;
}

// The open itself is the type test. A null id, the door's own id and an invalid id skip it and are
// left to the base class to judge.
Acad::ErrorStatus RixAecDbDoor::setAnchorId(AcDbObjectId anchorId) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!anchorId.isNull() && anchorId != objectId() && anchorId.isValid()) {
        RixAecDbWall* wall = nullptr;
        Acad::ErrorStatus es = AecDbUtil::openObject(wall, anchorId, AcDb::kForRead);
        if (es == Acad::eNotThatKindOfClass) return Acad::eWrongObjectType;
        // A wall open for write cannot be looked at; the caller anchors once it is closed.
        if (es != Acad::eOk) return es;
        wall->close();
    }
    return AecDbGeo::setAnchorId(anchorId);
}

// The outputs are written only on success. With a wall starting at (0,0,0), direction (1,0,0) and
// offset 3, the middle is (3,0,0). The values are taken before the wall is closed, since the
// pointer must not be used afterwards.
bool RixAecDbDoor::placement(AcGePoint3d& middle, AcGeVector3d& along, double& wallWidth) const {
    AcDbObjectId anchorId;
    getAnchorId(anchorId);
    RixAecDbWall* wall = nullptr;
    if (anchorId.isNull() || AecDbUtil::openObject(wall, anchorId, AcDb::kForRead) != Acad::eOk) return false;
    along = wall->direction();
    middle = wall->start() + along * m_offset;
    wallWidth = wall->width();
    wall->close();
    return true;
}

// For middle (3,0,0), along (1,0,0), door width 1 and wall width 0.2, across is (0,1,0), which
// gives hinge (2.5,0.1,0), jamb (3.5,0.1,0) and open (2.5,1.1,0).
bool RixAecDbDoor::leaf(AcGePoint3d& hinge, AcGePoint3d& open, AcGePoint3d& jamb) const {
    AcGePoint3d middle;
    AcGeVector3d along;
    double wallWidth = 0.0;
    if (!placement(middle, along, wallWidth)) return false;
    AcGeVector3d across = AcGeVector3d::kZAxis.crossProduct(along);
    // A wall running along Z has a zero cross product, which gives no direction, so any
    // perpendicular serves instead.
    if (across.isZeroLength()) across = along.perpVector();
    // On a sloping wall the cross product is shorter than 1: along (0.6,0,0.8) gives (0,0.6,0).
    // Unscaled, the open leaf would come out shorter than the door's width.
    across = across.normal();
    // Hinged at the left jamb on the wall's left face, opening outwards.
    hinge = middle - along * (m_width / 2.0) + across * (wallWidth / 2.0);
    jamb = hinge + along * m_width;
    open = hinge + across * m_width;
    return true;
}

void RixAecDbDoor::describe(AecDesc& desc) const {
    desc.streamDouble("Offset along the wall", m_offset, Aec::kLinearCurrent, -1);
    desc.streamDouble("Width", m_width, Aec::kLinearCurrent, -1);
    desc.streamDouble("Height", m_height, Aec::kLinearCurrent, -1);
    AcGePoint3d middle;
    AcGeVector3d along;
    double wallWidth = 0.0;
    if (placement(middle, along, wallWidth)) desc.stream("Position", middle, Aec::kLinearCurrent, -1);
    else desc.stream("Position", "none: no wall holds the door");
}

// The returned pointer is the buffer of `text`, so it lasts only as long as the caller keeps that
// string unchanged.
const char* RixAecDbDoor::getDescriptiveText(AecRmCString& text) const {
    text.Format("Door %g x %g", m_width, m_height);
    return text.GetString();
}

bool RixAecDbDoor::subWorldDraw(AcGiWorldDraw* wd) {
    AcGePoint3d hinge, open, jamb;
    if (!leaf(hinge, open, jamb)) return true;
    AcGiWorldGeometry& g = wd->geometry();
    const AcGePoint3d door[2] = {hinge, open};
    g.polyline(2, door);
    // The swing, a quarter turn from the open leaf back to the far jamb.
    const AcGeVector3d start = open - hinge;
    const AcGeVector3d toJamb = jamb - hinge;
    // The order of the product sets the way the arc turns. With start (0,1,0) and toJamb (1,0,0)
    // the normal is (0,0,-1), so the sweep runs towards the jamb; swapped, it would run away from
    // it.
    const AcGeVector3d normal = start.crossProduct(toJamb).normal();
    g.circularArc(hinge, m_width, normal, start, AcDbPlanar::kPi / 2.0);
    return true;
}

// Each point is added at the base and again raised by the height along world Z, so the box covers
// the height although only the flat plan symbol is drawn. `extents` is left untouched on failure.
Acad::ErrorStatus RixAecDbDoor::getGeomExtents(AcDbExtents& extents) const {
    AcGePoint3d hinge, open, jamb;
    if (!leaf(hinge, open, jamb)) return Acad::eInvalidExtents;
    AcDbExtents box;
    for (const AcGePoint3d& p : {hinge, open, jamb}) {
        box.addPoint(p);
        box.addPoint(p + AcGeVector3d::kZAxis * m_height);
    }
    extents = box;
    return Acad::eOk;
}

// One field list serves both writing and reading, which keeps the DWG order identical in both
// directions. Reordering or inserting a field here makes drawings already saved read wrongly.
template <class F>
void RixAecDbDoor::fileFields(F& f) {
    f.real(m_offset);
    f.real(m_width);
    f.real(m_height);
}

Acad::ErrorStatus RixAecDbDoor::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AecDbGeo::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // fileFields cannot be const because reading assigns the members through the same list.
    const_cast<RixAecDbDoor*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus RixAecDbDoor::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AecDbGeo::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus RixAecDbDoor::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AecDbGeo::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    // The marker and the codes 40, 41 and 42 must match the table in dxfInFields, which finds the
    // values by them.
    filer->writeSubclassMarker("RixAecDbDoor");
    filer->writeDouble(40, m_width);
    filer->writeDouble(41, m_height);
    filer->writeDouble(42, m_offset);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus RixAecDbDoor::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AecDbGeo::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Values are matched by group code, so their order does not matter and a missing one leaves
    // its member as it was. The handler captures nothing and reaches the door through the entity
    // it is passed.
    return dxfInSections(filer, {{"RixAecDbDoor", [](AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
                                      auto* door = static_cast<RixAecDbDoor*>(e);
                                      switch (tag.code) {
                                          case 40: door->m_width = tag.real; return true;
                                          case 41: door->m_height = tag.real; return true;
                                          case 42: door->m_offset = tag.real; return true;
                                          default: return false;
                                      }
                                  }}});
}
