/*
 * Keeps a straight wall as two end points, a width and a height, and turns them into an outline,
 * extents and file records. Drawing and extents both take the footprint from corners(), so they
 * agree on it. Edits through setGeometry and transformBy must pass validGeometry before a member
 * changes, while the file readers store what they find. The display form is not stored: each draw
 * goes from configuration to display set through displaySetFor, and showsAsBox then judges the
 * set's name.
 */
#include "host/aecsample/RixAecDbWall.h"

#include <cmath>
#include <strings.h>

#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/aec/AecDbDispConfig.h"
#include "host/aec/AecDbDispSet.h"
#include "host/aec/AecDbDwgData.h"
#include "host/aec/AecDbUtil.h"
#include "host/aec/AecDesc.h"
#include "host/aec/AecRxClassDecorator.h"
#include "host/aecsample/RixAecSampleClasses.h"

AEC_DB_DEFINE_MEMBERS(RixAecDbWall, AecDbEntity, "RIXAEC_WALL", kRixAecSampleAppName, kRixAecWallProxyFlags)

namespace {
// The distance test comes after the finite tests and refuses a wall whose ends coincide, since
// direction() needs two distinct points. Zero, negative, infinite and NaN sizes all fail.
bool validGeometry(const AcGePoint3d& start, const AcGePoint3d& end, double width, double height) {
    return AcDbPlanar::isFinite(start) && AcDbPlanar::isFinite(end) && start.distanceTo(end) > 0.0 &&
           std::isfinite(width) && width > 0.0 && std::isfinite(height) && height > 0.0;
}

// The name of a named framework object; empty when it does not open.
template <class T>
std::string nameOf(AcDbObjectId id) {
    T* object = nullptr;
    if (AecDbUtil::openObject(object, id, AcDb::kForRead) != Acad::eOk) return {};
    // The name is copied into a string before close(), because the object must not be used
    // afterwards.
    std::string name = object->name();
    object->close();
    return name;
}
}  // namespace

RixAecDbWall::RixAecDbWall() = default;

// A constructor has no status to return, so bad input leaves the member defaults in place as a
// whole: end point (1, 0, 0), width 1, height 1. Callers who need to know use setGeometry.
RixAecDbWall::RixAecDbWall(const AcGePoint3d& start, const AcGePoint3d& end, double width, double height) {
    if (validGeometry(start, end, width, height)) {
        m_start = start;
        m_end = end;
        m_width = width;
        m_height = height;
    }
}

RixAecDbWall::~RixAecDbWall() = default;

AcGeVector3d RixAecDbWall::direction() const { return (m_end - m_start).normal(); }

Acad::ErrorStatus RixAecDbWall::setGeometry(const AcGePoint3d& start, const AcGePoint3d& end, double width,
                                            double height) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!validGeometry(start, end, width, height)) return Acad::eInvalidInput;
    m_start = start;
    m_end = end;
    m_width = width;
    m_height = height;
    return Acad::eOk;
}

Acad::ErrorStatus RixAecDbWall::setDisplayConfigId(AcDbObjectId configId) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!configId.isNull()) {
        if (!configId.isValid()) return Acad::eInvalidInput;
        // A wall not yet in a drawing has no database to compare with, so this check is skipped
        // for it.
        if (database() && configId.database() != database()) return Acad::eWrongDatabase;
        AecDbDispConfig* config = nullptr;
        Acad::ErrorStatus es = AecDbUtil::openObject(config, configId, AcDb::kForRead);
        // The object is opened only to prove its class; a wrong class is reported as
        // eWrongObjectType, and other open errors pass through unchanged. The member is set after
        // all checks, so a refused id leaves the old choice standing.
        if (es == Acad::eNotThatKindOfClass) return Acad::eWrongObjectType;
        if (es != Acad::eOk) return es;
        config->close();
    }
    m_displayConfig = configId;
    return Acad::eOk;
}

AcDbObjectId RixAecDbWall::displaySetFor(const AcGeVector3d& viewDirection) const {
    AcDbObjectId configId = m_displayConfig;
    // The wall's own configuration wins; the drawing's current one is read at each call, so a
    // change to it reaches walls that name none.
    if (configId.isNull())
        if (AecDbDwgData* data = AecDbDwgData::forDatabase(database())) configId = data->currentDisplayConfigId();
    AecDbDispConfig* config = nullptr;
    // A configuration that does not open gives a null set, which showsAsBox treats as footprint.
    if (AecDbUtil::openObject(config, configId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
    AcDbObjectId set = config->displaySetFor(viewDirection);
    config->close();
    return set;
}

bool RixAecDbWall::showsAsBox() const {
    const std::string set = nameOf<AecDbDispSet>(displaySetFor(aecCurrentViewDirection()));
    // Compares the first five letters without regard to case, so "MODEL High Detail" gives a box
    // and "Plan" does not. An empty name, from a set that did not open, gives the footprint.
    return strncasecmp(set.c_str(), "Model", 5) == 0;
}

void RixAecDbWall::describe(AecDesc& desc) const {
    desc.stream("Start point", m_start, Aec::kLinearCurrent, -1);
    desc.stream("End point", m_end, Aec::kLinearCurrent, -1);
    desc.streamDouble("Length", length(), Aec::kLinearCurrent, -1);
    desc.streamDouble("Width", m_width, Aec::kLinearCurrent, -1);
    desc.streamDouble("Height", m_height, Aec::kLinearCurrent, -1);
    if (m_displayConfig.isNull()) desc.stream("Display configuration", "the drawing's current one");
    else desc.streamEntRef("Display configuration", m_displayConfig);
    const AcDbObjectId set = displaySetFor(aecCurrentViewDirection());
    if (set.isNull()) desc.stream("Display set", "none: shown as footprint");
    else desc.streamEntRef("Display set", set);
}

// The returned pointer belongs to text, so it holds only while the caller keeps text alive and
// unchanged. Length 10, width 0.5 and height 3 give "Wall 10 x 0.5 x 3".
const char* RixAecDbWall::getDescriptiveText(AecRmCString& text) const {
    text.Format("Wall %g x %g x %g", length(), m_width, m_height);
    return text.GetString();
}

// Fills four points, going round the footprint. A wall from (0,0,0) to (10,0,0) with width 2 has
// across (0,1,0), giving (0,1,0), (10,1,0), (10,-1,0) and (0,-1,0).
void RixAecDbWall::corners(AcGePoint3d* points) const {
    // Across the wall, in the plane its height stands on.
    AcGeVector3d across = AcGeVector3d::kZAxis.crossProduct(direction());
    // A wall running straight up or down is parallel to Z, so the cross product is zero and any
    // perpendicular has to serve.
    if (across.isZeroLength()) across = direction().perpVector();
    // The cross product of a sloping wall is shorter than one, so it is normalised before being
    // scaled to half the width.
    across = across.normal() * (m_width / 2.0);
    points[0] = m_start + across;
    points[1] = m_end + across;
    points[2] = m_end - across;
    points[3] = m_start - across;
}

bool RixAecDbWall::subWorldDraw(AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    AcGePoint3d base[5];
    corners(base);
    // The first corner is repeated to close the outline; the top gets its closing point from the
    // same array.
    base[4] = base[0];
    g.polyline(5, base);
    if (!showsAsBox()) return true;
    // Height goes along the world Z axis, even when the wall slopes; getGeomExtents does the same.
    const AcGeVector3d up = AcGeVector3d::kZAxis * m_height;
    AcGePoint3d top[5];
    for (int i = 0; i < 5; ++i) top[i] = base[i] + up;
    g.polyline(5, top);
    // Only four uprights are needed, as the fifth point is the first one again.
    for (int i = 0; i < 4; ++i) {
        const AcGePoint3d edge[2] = {base[i], top[i]};
        g.polyline(2, edge);
    }
    return true;
}

// The box covers base and top corners even when only the footprint is drawn, so it does not depend
// on the display configuration.
Acad::ErrorStatus RixAecDbWall::getGeomExtents(AcDbExtents& extents) const {
    AcGePoint3d points[4];
    corners(points);
    AcDbExtents box;
    for (const AcGePoint3d& p : points) {
        box.addPoint(p);
        box.addPoint(p + AcGeVector3d::kZAxis * m_height);
    }
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus RixAecDbWall::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    double scale = 1.0;
    // One width and one height cannot describe a wall stretched unevenly, so only a uniform scale
    // is accepted.
    if (!AcDbPlanar::isUniform(transform, scale)) return Acad::eNotApplicable;
    AcGePoint3d start = m_start, end = m_end;
    start.transformBy(transform);
    end.transformBy(transform);
    // The moved points and scaled sizes are tested before any member is assigned, so a refusal
    // leaves the wall as it was. With scale 2, width 1 and height 3 become 2 and 6.
    if (!validGeometry(start, end, m_width * scale, m_height * scale)) return Acad::eNotApplicable;
    m_start = start;
    m_end = end;
    m_width *= scale;
    m_height *= scale;
    return Acad::eOk;
}

// Reading and writing DWG share this one list, so their order cannot drift apart. The order is the
// stored layout: moving or inserting a field makes existing records read wrongly.
template <class F>
void RixAecDbWall::fileFields(F& f) {
    f.point(m_start);
    f.point(m_end);
    f.real(m_width);
    f.real(m_height);
    f.hardPointer(m_displayConfig);
}

Acad::ErrorStatus RixAecDbWall::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AecDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // The shared template takes the members by non-const access because reading fills them, hence
    // the cast in this const method.
    const_cast<RixAecDbWall*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus RixAecDbWall::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AecDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus RixAecDbWall::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AecDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("RixAecDbWall");
    filer->writePoint3d(10, m_start);
    filer->writePoint3d(11, m_end);
    filer->writeDouble(40, m_width);
    filer->writeDouble(41, m_height);
    // A null configuration is left out of the DXF record; dxfInFields relies on that absence
    // meaning the drawing's current one.
    if (!m_displayConfig.isNull()) filer->writeObjectId(340, m_displayConfig);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus RixAecDbWall::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AecDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Cleared first because the 340 group is optional: without this, an id held before the read
    // would survive a record that has none.
    m_displayConfig.setNull();
    es = dxfInSections(filer, {{"RixAecDbWall", [](AcDbEntity* e, AcDbDxfFiler* f, const AcDbDxfTag& tag) {
                                    auto* wall = static_cast<RixAecDbWall*>(e);
                                    switch (tag.code) {
                                        case 10: wall->m_start = tag.point; return true;
                                        case 11: wall->m_end = tag.point; return true;
                                        case 40: wall->m_width = tag.real; return true;
                                        case 41: wall->m_height = tag.real; return true;
                                        case 340:
                                            wall->m_displayConfig =
                                                f->idFromHandle(static_cast<std::uint64_t>(tag.integer));
                                            return true;
                                        // False marks a group code that is not one of the wall's
                                        // own fields.
                                        default: return false;
                                    }
                                }}});
    if (es != Acad::eOk) return es;
    // A file's wall that has no shape still reads; it keeps what the file gave.
    if (!validGeometry(m_start, m_end, m_width, m_height)) filer->warn("wall without a valid footprint");
    return Acad::eOk;
}
