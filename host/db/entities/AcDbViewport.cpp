/*
 * Keeps a rectangular window on a sheet together with the view shown in it, and files both to DWG
 * and DXF. Setters ask checkWrite before they change a field, and a refused value leaves the
 * viewport as it was. The scale is not stored: it is the frame height divided by the view height,
 * so changing either one changes it. DWG uses a single field list for both directions, while DXF
 * has separate writing and reading code whose group codes must be kept in step. Loading fills the
 * fields directly, so the drawing and extents code tests the sizes again.
 */
#include "host/db/entities/AcDbViewport.h"

#include <algorithm>
#include <cmath>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/filers/AcDbDxfAngle.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/core/AcDbStub.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbViewport, AcDbEntity, "VIEWPORT")

namespace {
// Limit of 1,048,576 passed to the filer with the frozen layer count, checked before fileFields
// sizes the list by that count.
constexpr std::uint32_t kMaxLayers = 1u << 20;

// Paper units per model unit of each standard scale, metric ones first.
struct StandardScale {
    AcDbViewport::StandardScaleType type;
    // A foot counts as 12 inches: 1/8 inch to the foot is 0.125 / 12 = 1/96.
    double ratio;
};
// Order matters where ratios repeat, because standardScale returns the first match. 1/8 stands for
// both k1_8 and k1and1_2in_1ft, so a viewport set to the second reads back as k1_8. The same goes
// for 1, 1/2, 1/4 and 1/16.
const StandardScale kScales[] = {
    {AcDbViewport::k1_1, 1.0},           {AcDbViewport::k1_2, 1.0 / 2},       {AcDbViewport::k1_4, 1.0 / 4},
    {AcDbViewport::k1_5, 1.0 / 5},       {AcDbViewport::k1_8, 1.0 / 8},       {AcDbViewport::k1_10, 1.0 / 10},
    {AcDbViewport::k1_16, 1.0 / 16},     {AcDbViewport::k1_20, 1.0 / 20},     {AcDbViewport::k1_30, 1.0 / 30},
    {AcDbViewport::k1_40, 1.0 / 40},     {AcDbViewport::k1_50, 1.0 / 50},     {AcDbViewport::k1_100, 1.0 / 100},
    {AcDbViewport::k2_1, 2.0},           {AcDbViewport::k4_1, 4.0},           {AcDbViewport::k8_1, 8.0},
    {AcDbViewport::k10_1, 10.0},         {AcDbViewport::k100_1, 100.0},       {AcDbViewport::k1_128in_1ft, 1.0 / 1536},
    {AcDbViewport::k1_64in_1ft, 1.0 / 768}, {AcDbViewport::k1_32in_1ft, 1.0 / 384}, {AcDbViewport::k1_16in_1ft, 1.0 / 192},
    {AcDbViewport::k3_32in_1ft, 1.0 / 128}, {AcDbViewport::k1_8in_1ft, 1.0 / 96}, {AcDbViewport::k3_16in_1ft, 1.0 / 64},
    {AcDbViewport::k1_4in_1ft, 1.0 / 48}, {AcDbViewport::k3_8in_1ft, 1.0 / 32}, {AcDbViewport::k1_2in_1ft, 1.0 / 24},
    {AcDbViewport::k3_4in_1ft, 1.0 / 16}, {AcDbViewport::k1in_1ft, 1.0 / 12}, {AcDbViewport::k3in_1ft, 1.0 / 4},
    {AcDbViewport::k6in_1ft, 1.0 / 2},   {AcDbViewport::k1ft_1ft, 1.0},       {AcDbViewport::k1and1_2in_1ft, 1.0 / 8},
};

}  // namespace

AcDbViewport::AcDbViewport() = default;

// Returns from the method that uses it when writing is refused, so it has to come before the first
// change to a field.
#define RIX_CHECK() \
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es
// Makes a setter that stores its value as given. Fields with a limited range have methods of their
// own below.
#define RIX_SETTER(NAME, TYPE, MEMBER)                \
    Acad::ErrorStatus AcDbViewport::NAME(TYPE value) { \
        RIX_CHECK();                                   \
        MEMBER = value;                                \
        return Acad::eOk;                              \
    }
RIX_SETTER(setCenterPoint, const AcGePoint3d&, m_center)
RIX_SETTER(setViewTarget, const AcGePoint3d&, m_target)
RIX_SETTER(setViewCenter, const AcGePoint2d&, m_viewCenter)
RIX_SETTER(setTwistAngle, double, m_twist)
#undef RIX_SETTER

Acad::ErrorStatus AcDbViewport::setWidth(double width) {
    RIX_CHECK();
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with negative widths. Zero is accepted; subWorldDraw then draws no frame.
    if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
    m_width = width;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setHeight(double height) {
    RIX_CHECK();
    if (!(height >= 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
    // The view height stays, so the scale follows the frame: with a view height of 400, going from
    // height 200 to 100 takes the scale from 0.5 to 0.25.
    m_height = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setViewHeight(double height) {
    RIX_CHECK();
    // Zero is refused here, unlike for the frame height, because customScale divides by this
    // value.
    if (!(height > 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
    m_viewHeight = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setViewDirection(const AcGeVector3d& direction) {
    RIX_CHECK();
    // A zero vector gives no direction to look along. Other vectors keep their length; they are
    // not made unit vectors.
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    m_direction = direction;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setLensLength(double length) {
    RIX_CHECK();
    if (!(length > 0.0)) return Acad::eInvalidInput;
    m_lens = length;
    return Acad::eOk;
}

// A height of 200 showing a view height of 400 gives 0.5 paper units per model unit. The result is
// 0 when the view height is not positive, which no scale in the table matches.
double AcDbViewport::customScale() const { return m_viewHeight > 0.0 ? m_height / m_viewHeight : 0.0; }

// The view height that shows the viewport at that many paper units per model unit.
Acad::ErrorStatus AcDbViewport::setCustomScale(double scale) {
    RIX_CHECK();
    // The frame height must be positive as well, since a zero height would give a zero view
    // height. The frame itself is not resized: height 200 at scale 0.5 sets the view height to
    // 400.
    if (!(scale > 0.0) || !std::isfinite(scale) || !(m_height > 0.0)) return Acad::eInvalidInput;
    m_viewHeight = m_height / scale;
    return Acad::eOk;
}

AcDbViewport::StandardScaleType AcDbViewport::standardScale() const {
    const double scale = customScale();
    // The tolerance is relative, one part in 10^9 of each ratio, so it suits 100:1 and 1:1536
    // alike. It absorbs the rounding of dividing the height by a scale and then by the resulting
    // view height.
    for (const StandardScale& s : kScales)
        if (std::fabs(scale - s.ratio) <= 1e-9 * s.ratio) return s.type;
    return kCustomScale;
}

Acad::ErrorStatus AcDbViewport::setStandardScale(StandardScaleType type) {
    // The write check is left to setCustomScale. A type that is not in the table, kCustomScale
    // among them, carries no ratio and ends in eInvalidInput.
    for (const StandardScale& s : kScales)
        if (s.type == type) return setCustomScale(s.ratio);
    return Acad::eInvalidInput;
}

// Two fields have to agree: a status of 0 or a set kOff bit is enough to turn the viewport off.
// Any nonzero status counts as on.
bool AcDbViewport::isOn() const { return m_status != 0 && !flag(kOff); }

Acad::ErrorStatus AcDbViewport::setOn() {
    RIX_CHECK();
    m_flags &= ~kOff;
    // Only 0 is replaced, so a status number read from a file survives being switched on again
    // without a setOff between.
    if (m_status == 0) m_status = 1;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setOff() {
    RIX_CHECK();
    m_flags |= kOff;
    m_status = 0;
    return Acad::eOk;
}

Adesk::UInt16 AcDbViewport::snapIsoPair() const {
    // The pair is held in two flag bits: top alone gives 1, right alone gives 2, and neither or
    // both give 0.
    const bool top = flag(kIsoPairTop), right = flag(kIsoPairRight);
    if (top && !right) return 1;
    if (right && !top) return 2;
    return 0;
}

Acad::ErrorStatus AcDbViewport::setStatusFlag(StatusFlags bit, bool on) {
    RIX_CHECK();
    // Changes the bit and nothing else. Clearing kOff this way leaves m_status alone, so a
    // viewport with status 0 stays off; setOn and setOff update both.
    m_flags = on ? (m_flags | bit) : (m_flags & ~bit);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::getFrozenLayerList(AcDbObjectIdArray& ids) const {
    // Whatever the caller's array held before is dropped, so the result is this viewport's list
    // alone.
    ids.removeAll();
    for (AcDbObjectId id : m_frozenLayers) ids.append(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::freezeLayersInViewport(const AcDbObjectIdArray& ids) {
    RIX_CHECK();
    // All ids are checked before the first is added, so one id that does not lead to a layer
    // record leaves the list unchanged.
    for (AcDbObjectId id : ids) {
        if (!AcDbLayerTableRecord::cast(acdbStubObject(id))) return Acad::eWrongObjectType;
    }
    for (AcDbObjectId id : ids)
        if (std::find(m_frozenLayers.begin(), m_frozenLayers.end(), id) == m_frozenLayers.end()) m_frozenLayers.push_back(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::thawLayersInViewport(const AcDbObjectIdArray& ids) {
    RIX_CHECK();
    // Removes each copy of the id, since a list read from a file may hold duplicates. Ids that are
    // not in the list are passed over, and none has to lead to a layer record.
    for (AcDbObjectId id : ids) m_frozenLayers.erase(std::remove(m_frozenLayers.begin(), m_frozenLayers.end(), id), m_frozenLayers.end());
    return Acad::eOk;
}

bool AcDbViewport::isLayerFrozenInViewport(AcDbObjectId layerId) const {
    return std::find(m_frozenLayers.begin(), m_frozenLayers.end(), layerId) != m_frozenLayers.end();
}

Acad::ErrorStatus AcDbViewport::plotStyleSheet(const char*& name) const {
    // The pointer leads into m_sheet: it belongs to the viewport and must not be kept past the
    // next change of the sheet name.
    name = m_sheet.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setPlotStyleSheet(const char* name) {
    RIX_CHECK();
    // Null clears the name, as a std::string cannot be assigned from a null pointer.
    m_sheet = name ? name : "";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::effectivePlotStyleSheet(const char*& name) const {
    // The viewport's own sheet wins. Without one, the search goes from the owning block to its
    // layout and takes that layout's sheet. If a link is missing, the name stays an empty string
    // and the result is still eOk. The pointer may therefore belong to the layout rather than to
    // this viewport.
    name = m_sheet.c_str();
    if (!m_sheet.empty()) return Acad::eOk;
    if (const AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(acdbStubObject(ownerId())))
        if (const AcDbLayout* layout = AcDbLayout::cast(acdbStubObject(block->getLayoutId()))) {
            const char* sheet = nullptr;
            if (layout->getCurrentStyleSheet(sheet) == Acad::eOk && sheet) name = sheet;
        }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const {
    origin = m_ucsOrigin;
    xAxis = m_ucsX;
    yAxis = m_ucsY;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis) {
    RIX_CHECK();
    // Checked before any field is set, because a zero axis cannot be made a unit vector. Only the
    // lengths are adjusted; the angle between the axes stays as given.
    if (xAxis.isZeroLength() || yAxis.isZeroLength()) return Acad::eInvalidInput;
    m_ucsOrigin = origin;
    m_ucsX = xAxis.normal();
    m_ucsY = yAxis.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setRenderMode(RenderMode mode) {
    RIX_CHECK();
    // Relies on the RenderMode values running from k2DOptimized to kGouraudShadedWithWireframe; a
    // mode added outside that span would be refused.
    if (mode < k2DOptimized || mode > kGouraudShadedWithWireframe) return Acad::eInvalidInput;
    m_renderMode = static_cast<Adesk::Int16>(mode);
    return Acad::eOk;
}
#undef RIX_CHECK

Acad::ErrorStatus AcDbViewport::getGeomExtents(AcDbExtents& extents) const {
    // Sizes loaded from a file have not passed through the setters, so infinite and NaN values are
    // caught here before they reach the box.
    if (!AcDbPlanar::isFinite(m_center) || !std::isfinite(m_width) || !std::isfinite(m_height)) return Acad::eInvalidExtents;
    // Half sizes in x and y only, so the box is flat at the center's z. Center (5, 5, 0) with
    // width 4 and height 2 gives (3, 4, 0) to (7, 6, 0).
    AcGeVector3d half(0.5 * m_width, 0.5 * m_height, 0.0);
    extents = AcDbExtents(m_center - half, m_center + half);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    double scale = 1.0;
    // Width and height share one factor, so a transform that scales unevenly is refused before the
    // center moves.
    if (!AcDbPlanar::isUniform(transform, scale)) return Acad::eNotApplicable;
    m_center.transformBy(transform);
    // The frame grows but the view height does not, so the scale changes too: height 200 over view
    // height 400 is 0.5, and doubling the frame makes it 1. No rotation is stored, so turning the
    // viewport moves only its center.
    m_width *= scale;
    m_height *= scale;
    return Acad::eOk;
}

// A layout's own paper-space viewport (number 1) shows no frame; a viewport
// clipped by an entity shows that entity instead.
bool AcDbViewport::subWorldDraw(AcGiWorldDraw* wd) {
    if (m_number == 1 || flag(kNonRectClip)) return true;
    // An empty frame is not an error: nothing is drawn and the result is still true. The negated
    // tests also catch NaN.
    if (!(m_width > 0.0) || !(m_height > 0.0)) return true;
    const double w = 0.5 * m_width, h = 0.5 * m_height;
    // Corners run counterclockwise from the lower left, parallel to the x and y axes at the
    // center's height.
    AcGePoint3d frame[4] = {m_center + AcGeVector3d(-w, -h, 0), m_center + AcGeVector3d(w, -h, 0),
                            m_center + AcGeVector3d(w, h, 0), m_center + AcGeVector3d(-w, h, 0)};
    wd->geometry().polygon(4, frame);
    return true;
}

// The order of these calls is the DWG layout for writing and reading alike. Moving, adding or
// removing one shifts each later field, so data written before the change would no longer read
// correctly.
template <class F>
void AcDbViewport::fileFields(F& f) {
    f.point(m_center);
    f.real(m_width);
    f.real(m_height);
    f.int16(m_status);
    f.int16(m_number);
    f.point(m_viewCenter);
    f.point(m_snapBase);
    f.vector(m_snapIncrement);
    f.vector(m_gridIncrement);
    f.vector(m_direction);
    f.point(m_target);
    f.real(m_lens);
    f.real(m_frontClip);
    f.real(m_backClip);
    f.real(m_viewHeight);
    f.real(m_snapAngle);
    f.real(m_twist);
    f.int16(m_circleZoom);
    std::uint32_t count = static_cast<std::uint32_t>(m_frozenLayers.size());
    // When writing, this is the list's size; when reading, the filer replaces it with the stored
    // count. A refused count ends the method, leaving the fields below as they were.
    if (!f.count(count, kMaxLayers)) return;
    // Reading first makes room with null ids, which the loop below then fills. Writing skips this,
    // so the same loop passes on the ids already held.
    if constexpr (F::kReading) m_frozenLayers.assign(count, AcDbObjectId());
    for (AcDbObjectId& id : m_frozenLayers) f.hardPointer(id);
    f.int32(m_flags);
    f.hardPointer(m_clipEntity);
    f.string(m_sheet);
    f.int16(m_renderMode);
    f.int16(m_ucsPerViewport);
    f.int16(m_ucsIcon);
    f.point(m_ucsOrigin);
    f.vector(m_ucsX);
    f.vector(m_ucsY);
    f.hardPointer(m_namedUcs);
    f.hardPointer(m_baseUcs);
    f.int16(m_orthoType);
    f.real(m_elevation);
    f.int16(m_shadePlot);
    f.boolean(m_transparent);
}

Acad::ErrorStatus AcDbViewport::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // The shared field list is not const because reading changes the fields. The cast holds only
    // as long as the writing filer leaves them alone.
    const_cast<AcDbViewport*>(this)->fileFields(out);
    m_later.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewport::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    // The later-release data follows the own fields, as in dwgOutFields. After a failed read the
    // position in the data is unknown, so it is not attempted.
    if (filer->filerStatus() == Acad::eOk) m_later.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewport::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    // Lifts a plane pair to a point with z 0, as the filer's call takes 3D points; v3 below does
    // the same service for vectors.
    auto p2 = [&](int code, double x, double y) { filer->writePoint3d(code, AcGePoint3d(x, y, 0.0), false); };
    auto v3 = [&](int code, const AcGeVector3d& v) { filer->writePoint3d(code, AcGePoint3d(v.x, v.y, v.z)); };
    // Must match the section name in dxfInFields, which ties the groups below to the code that
    // reads them.
    filer->writeSubclassMarker("AcDbViewport");
    filer->writePoint3d(10, m_center);
    filer->writeDouble(40, m_width);
    filer->writeDouble(41, m_height);
    filer->writeInt16(68, m_status);
    filer->writeInt16(69, m_number);
    // R12 keeps the view in the viewport's extended data, which is the object's.
    if (filer->isR12()) {
        // Leaves early: of the viewport's own groups R12 gets just the center, size, status and
        // number, followed by the kept data.
        dxfOutKept(filer);
        return Acad::eOk;
    }
    p2(12, m_viewCenter.x, m_viewCenter.y);
    p2(13, m_snapBase.x, m_snapBase.y);
    p2(14, m_snapIncrement.x, m_snapIncrement.y);
    p2(15, m_gridIncrement.x, m_gridIncrement.y);
    v3(16, m_direction);
    filer->writePoint3d(17, m_target);
    filer->writeDouble(42, m_lens);
    filer->writeDouble(43, m_frontClip);
    filer->writeDouble(44, m_backClip);
    filer->writeDouble(45, m_viewHeight);
    // Angles are radians in memory and degrees in DXF, so a quarter turn of pi/2 is written as 90.
    // Reading converts back.
    filer->writeDouble(50, acdbDxfRadiansToDegrees(m_snapAngle));
    filer->writeDouble(51, acdbDxfRadiansToDegrees(m_twist));
    filer->writeInt16(72, m_circleZoom);
    // One group for each layer and no count, unlike the DWG form; the reader appends them as they
    // come.
    for (AcDbObjectId id : m_frozenLayers) filer->writeObjectId(331, id);
    filer->writeInt32(90, m_flags);
    // A null pointer is left out rather than written as an empty reference; the UCS pointers below
    // follow the same rule.
    if (!m_clipEntity.isNull()) filer->writeObjectId(340, m_clipEntity);
    filer->writeString(1, m_sheet);
    filer->writeInt16(281, m_renderMode);
    filer->writeInt16(71, m_ucsPerViewport);
    filer->writeInt16(74, m_ucsIcon);
    filer->writePoint3d(110, m_ucsOrigin);
    v3(111, m_ucsX);
    v3(112, m_ucsY);
    if (!m_namedUcs.isNull()) filer->writeObjectId(345, m_namedUcs);
    if (!m_baseUcs.isNull()) filer->writeObjectId(346, m_baseUcs);
    filer->writeInt16(79, m_orthoType);
    filer->writeDouble(146, m_elevation);
    // The flag is set when a DXF read meets group 170, so a file that came without the group does
    // not gain one on the way out.
    if (m_shadePlotGiven) filer->writeInt16(170, m_shadePlot);
    m_later.dxfOut(filer);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // These lists are appended to while reading, so they are emptied first; otherwise a second
    // read would add to the first. The other fields are simply overwritten, and keep their value
    // when their group is absent.
    m_frozenLayers.clear();
    m_later.clear();
    m_shadePlotGiven = false;
    // The function captures nothing, so the viewport arrives as its entity argument. It returns
    // true for a group it has taken and false for one it does not know. Values go straight into
    // the fields without the setters' range checks.
    return dxfInSections(filer, {{"AcDbViewport", [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                      auto* v = static_cast<AcDbViewport*>(e);
                                      auto id = [&]() { return filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); };
                                      const AcGePoint3d& p = tag.point;
                                      switch (tag.code) {
                                          case 10: v->m_center = p; return true;
                                          case 40: v->m_width = tag.real; return true;
                                          case 41: v->m_height = tag.real; return true;
                                          case 68: v->m_status = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 69: v->m_number = static_cast<Adesk::Int16>(tag.integer); return true;
                                          // The tag carries a 3D point; the view center, snap and
                                          // grid values use only its x and y.
                                          case 12: v->m_viewCenter = AcGePoint2d(p.x, p.y); return true;
                                          case 13: v->m_snapBase = AcGePoint2d(p.x, p.y); return true;
                                          case 14: v->m_snapIncrement = AcGeVector2d(p.x, p.y); return true;
                                          case 15: v->m_gridIncrement = AcGeVector2d(p.x, p.y); return true;
                                          case 16: v->m_direction = p.asVector(); return true;
                                          case 17: v->m_target = p; return true;
                                          case 42: v->m_lens = tag.real; return true;
                                          case 43: v->m_frontClip = tag.real; return true;
                                          case 44: v->m_backClip = tag.real; return true;
                                          case 45: v->m_viewHeight = tag.real; return true;
                                          case 50: v->m_snapAngle = acdbDxfDegreesToRadians(tag.real); return true;
                                          case 51: v->m_twist = acdbDxfDegreesToRadians(tag.real); return true;
                                          case 72: v->m_circleZoom = static_cast<Adesk::Int16>(tag.integer); return true;
                                          // Keeps file order and does not look for duplicates,
                                          // which thawLayersInViewport allows for.
                                          case 331: v->m_frozenLayers.push_back(id()); return true;
                                          case 90: v->m_flags = static_cast<Adesk::Int32>(tag.integer); return true;
                                          case 340: v->m_clipEntity = id(); return true;
                                          case 1: v->m_sheet.assign(tag.text); return true;
                                          case 281: v->m_renderMode = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 71: v->m_ucsPerViewport = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 74: v->m_ucsIcon = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 110: v->m_ucsOrigin = p; return true;
                                          case 111: v->m_ucsX = p.asVector(); return true;
                                          case 112: v->m_ucsY = p.asVector(); return true;
                                          case 345: v->m_namedUcs = id(); return true;
                                          case 346: v->m_baseUcs = id(); return true;
                                          case 79: v->m_orthoType = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 146: v->m_elevation = tag.real; return true;
                                          case 170:
                                              // The flag is stored with the value so that
                                              // dxfOutFields knows to write the group again, even
                                              // when the value is 0.
                                              v->m_shadePlot = static_cast<Adesk::Int16>(tag.integer);
                                              v->m_shadePlotGiven = true;
                                              return true;
                                          // Visual style, background, lighting and sun of later releases.
                                          case 61: case 332: case 333: case 348: case 292: case 282: case 141: case 142:
                                          case 63: case 421: case 431: case 361: case 335: case 343: case 344: case 91:
                                              // Not interpreted here, only held so that
                                              // dxfOutFields can write these groups after the
                                              // viewport's own.
                                              v->m_later.append(tag, filer);
                                              return true;
                                          default: return false;
                                      }
                                  }}});
}
