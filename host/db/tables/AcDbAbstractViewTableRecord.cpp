/*
 * Keeps the camera and coordinate system of a view-like table record and moves them through DWG
 * and DXF filers. Setters check their argument, then write access, then assign. The DWG methods
 * handle the whole state in one fixed order after the base class's fields. The DXF side comes in
 * pieces: writers for camera and UCS, and readers that are offered one tag at a time and say
 * whether they took it. dxfInUcs notes the tags it received in m_ucsGiven, and dxfOutUcs writes
 * only those whose bit is set.
 */
#include "host/db/tables/AcDbAbstractViewTableRecord.h"

#include <cmath>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord, nullptr)

AcDbAbstractViewTableRecord::AcDbAbstractViewTableRecord() = default;

// Runs the statement once checkWrite has agreed and returns from the calling method either way, so
// argument tests must stand before it and nothing after it is reached. Several assignments may be
// joined with semicolons, but a comma outside parentheses would split the macro's argument.
#define RIX_SET(STATEMENT)                                                   \
    do {                                                                     \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es; \
        STATEMENT;                                                           \
        return Acad::eOk;                                                    \
    } while (0)

namespace {
bool isFinite(double v) { return std::isfinite(v); }
// Changes one flag and leaves the others: mode 5 with bit 4 turned off gives 1. The cast undoes
// the promotion to int.
Adesk::Int16 withBit(Adesk::Int16 mode, Adesk::Int16 bit, bool on) {
    return on ? Adesk::Int16(mode | bit) : Adesk::Int16(mode & ~bit);
}
}  // namespace

Acad::ErrorStatus AcDbAbstractViewTableRecord::setCenterPoint(const AcGePoint2d& center) { RIX_SET(m_center = center); }
Acad::ErrorStatus AcDbAbstractViewTableRecord::setHeight(double height) {
    // Written as a negated comparison so that NaN, for which each comparison is false, is refused
    // along with zero and negative heights. isFinite then refuses infinity.
    if (!(height > 0.0) || !isFinite(height)) return Acad::eInvalidInput;
    RIX_SET(m_height = height);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setWidth(double width) {
    if (!(width > 0.0) || !isFinite(width)) return Acad::eInvalidInput;
    RIX_SET(m_width = width);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setTarget(const AcGePoint3d& target) { RIX_SET(m_target = target); }
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& direction) {
    // Only the exact zero vector is refused, as it has no direction. Others are stored at the
    // length given, not normalized.
    if (direction.x == 0.0 && direction.y == 0.0 && direction.z == 0.0) return Acad::eInvalidInput;
    RIX_SET(m_direction = direction);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewTwist(double angle) { RIX_SET(m_twist = angle); }
Acad::ErrorStatus AcDbAbstractViewTableRecord::setLensLength(double length) {
    // NaN fails this test as well.
    if (!(length > 0.0)) return Acad::eInvalidInput;
    RIX_SET(m_lensLength = length);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setFrontClipDistance(double distance) { RIX_SET(m_frontClip = distance); }
Acad::ErrorStatus AcDbAbstractViewTableRecord::setBackClipDistance(double distance) { RIX_SET(m_backClip = distance); }
Acad::ErrorStatus AcDbAbstractViewTableRecord::setPerspectiveEnabled(bool on) {
    RIX_SET(m_viewMode = withBit(m_viewMode, kPerspective, on));
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setFrontClipEnabled(bool on) {
    RIX_SET(m_viewMode = withBit(m_viewMode, kFrontClip, on));
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setBackClipEnabled(bool on) {
    RIX_SET(m_viewMode = withBit(m_viewMode, kBackClip, on));
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setFrontClipAtEye(bool atEye) {
    // The stored bit has the opposite sense: it is set when the clip plane is not at the eye,
    // hence the negation.
    RIX_SET(m_viewMode = withBit(m_viewMode, kFrontClipNotAtEye, !atEye));
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setRenderMode(Adesk::UInt8 mode) { RIX_SET(m_renderMode = mode); }

Acad::ErrorStatus AcDbAbstractViewTableRecord::getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis,
                                                      AcGeVector3d& yAxis) const {
    origin = m_ucsOrigin;
    xAxis = m_ucsXAxis;
    yAxis = m_ucsYAxis;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                                      const AcGeVector3d& yAxis) {
    // Axes given by hand belong to no orthographic view and no named UCS, so both marks are
    // cleared together with the change. The base UCS and elevation stay.
    RIX_SET(m_ucsOrigin = origin; m_ucsXAxis = xAxis; m_ucsYAxis = yAxis; m_orthoUcs = kNonOrthoView;
            m_ucsNameId.setNull());
}

// The orthographic systems, relative to the world: top, bottom, front, back, left, right.
Acad::ErrorStatus AcDbAbstractViewTableRecord::setUcs(OrthographicView view) {
    // One row for each view value from 0 to 6, the X axis first and then the Y axis; row 0, for no
    // orthographic view, repeats the world axes. The front row has X (1,0,0) and Y (0,0,1), whose
    // cross product is (0,-1,0), the side the front is seen from.
    static const double axes[7][6] = {{1, 0, 0, 0, 1, 0},  {1, 0, 0, 0, 1, 0},  {1, 0, 0, 0, -1, 0},
                                      {1, 0, 0, 0, 0, 1},  {-1, 0, 0, 0, 0, 1}, {0, -1, 0, 0, 0, 1},
                                      {0, 1, 0, 0, 0, 1}};
    // The view indexes the table, and an enum can hold a cast value outside it.
    if (view < kNonOrthoView || view > kRightView) return Acad::eInvalidInput;
    const double* a = axes[view];
    // The origin, the named UCS and the elevation are left as they are.
    RIX_SET(m_ucsXAxis = AcGeVector3d(a[0], a[1], a[2]); m_ucsYAxis = AcGeVector3d(a[3], a[4], a[5]);
            m_orthoUcs = view);
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::setUcsName(AcDbObjectId ucsId) { RIX_SET(m_ucsNameId = ucsId); }
Acad::ErrorStatus AcDbAbstractViewTableRecord::setBaseUcsName(AcDbObjectId ucsId) { RIX_SET(m_baseUcsId = ucsId); }
Acad::ErrorStatus AcDbAbstractViewTableRecord::setElevation(double elevation) { RIX_SET(m_elevation = elevation); }
#undef RIX_SET

// The order and width of these calls are the stored layout: a field added or moved here has to be
// added or moved in dwgInFields too. Single writes are not checked; the filer's status is returned
// at the end.
Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint2d(m_center);
    filer->writeDouble(m_height);
    filer->writeDouble(m_width);
    filer->writePoint3d(m_target);
    filer->writeVector3d(m_direction);
    filer->writeDouble(m_twist);
    filer->writeDouble(m_lensLength);
    filer->writeDouble(m_frontClip);
    filer->writeDouble(m_backClip);
    filer->writeInt16(m_viewMode);
    filer->writeUInt8(m_renderMode);
    filer->writePoint3d(m_ucsOrigin);
    filer->writeVector3d(m_ucsXAxis);
    filer->writeVector3d(m_ucsYAxis);
    filer->writeInt16(static_cast<Adesk::Int16>(m_orthoUcs));
    filer->writeDouble(m_elevation);
    filer->writeHardPointerId(m_ucsNameId);
    filer->writeHardPointerId(m_baseUcsId);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint2d(&m_center);
    filer->readDouble(&m_height);
    filer->readDouble(&m_width);
    filer->readPoint3d(&m_target);
    filer->readVector3d(&m_direction);
    filer->readDouble(&m_twist);
    filer->readDouble(&m_lensLength);
    filer->readDouble(&m_frontClip);
    filer->readDouble(&m_backClip);
    filer->readInt16(&m_viewMode);
    filer->readUInt8(&m_renderMode);
    filer->readPoint3d(&m_ucsOrigin);
    filer->readVector3d(&m_ucsXAxis);
    filer->readVector3d(&m_ucsYAxis);
    Adesk::Int16 ortho = 0;
    filer->readInt16(&ortho);
    // A stored number outside the enumeration, 9 for example, becomes kNonOrthoView, so the member
    // does not take on a value with no meaning.
    m_orthoUcs = (ortho >= kNonOrthoView && ortho <= kRightView) ? OrthographicView(ortho) : kNonOrthoView;
    filer->readDouble(&m_elevation);
    filer->readHardPointerId(&m_ucsNameId);
    filer->readHardPointerId(&m_baseUcsId);
    return filer->filerStatus();
}

// Writes the lens length and clip distances alone; the view mode (71) and render mode (281), which
// dxfInCamera also takes, do not go out through here.
void AcDbAbstractViewTableRecord::dxfOutCamera(AcDbDxfFiler* filer) const {
    filer->writeDouble(42, m_lensLength);
    filer->writeDouble(43, m_frontClip);
    filer->writeDouble(44, m_backClip);
}

// True means the tag was used; false means nothing was changed and the caller can offer it to
// another reader.
bool AcDbAbstractViewTableRecord::dxfInCamera(const AcDbDxfTag& tag) {
    switch (tag.code) {
        case 42: m_lensLength = tag.real; return true;
        case 43: m_frontClip = tag.real; return true;
        case 44: m_backClip = tag.real; return true;
        case 71: m_viewMode = static_cast<Adesk::Int16>(tag.integer); return true;
        case 281: m_renderMode = static_cast<Adesk::UInt8>(tag.integer); return true;
        default: return false;
    }
}

// Bits 1, 2, 4, 8 and 16 stand for codes 110, 111, 112, 79 and 146. If just the origin and both
// axes were read, m_ucsGiven is 7, and 79 and 146 are left out. The two references have no bit and
// are written when they are not null.
void AcDbAbstractViewTableRecord::dxfOutUcs(AcDbDxfFiler* filer) const {
    if (m_ucsGiven & 1) filer->writePoint3d(110, m_ucsOrigin);
    if (m_ucsGiven & 2) filer->writePoint3d(111, AcGePoint3d(m_ucsXAxis.x, m_ucsXAxis.y, m_ucsXAxis.z));
    if (m_ucsGiven & 4) filer->writePoint3d(112, AcGePoint3d(m_ucsYAxis.x, m_ucsYAxis.y, m_ucsYAxis.z));
    if (m_ucsGiven & 8) filer->writeInt16(79, m_orthoUcs);
    if (m_ucsGiven & 16) filer->writeDouble(146, m_elevation);
    if (!m_ucsNameId.isNull()) filer->writeObjectId(345, m_ucsNameId);
    if (!m_baseUcsId.isNull()) filer->writeObjectId(346, m_baseUcsId);
}

bool AcDbAbstractViewTableRecord::dxfInUcs(AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    switch (tag.code) {
        // Only these five codes have a bit in m_ucsGiven. Others go to dxfInUcsReference, whose
        // answer is returned, before any bit is set.
        case 110: case 111: case 112: case 79: case 146: break;
        default: return dxfInUcsReference(filer, tag);
    }
    const Adesk::UInt8 bit = tag.code == 110 ? 1 : tag.code == 111 ? 2 : tag.code == 112 ? 4 : tag.code == 79 ? 8 : 16;
    // Bits add up over successive tags, so their order does not matter.
    m_ucsGiven |= bit;
    switch (tag.code) {
        case 110: m_ucsOrigin = tag.point; return true;
        case 111: m_ucsXAxis = AcGeVector3d(tag.point.x, tag.point.y, tag.point.z); return true;
        case 112: m_ucsYAxis = AcGeVector3d(tag.point.x, tag.point.y, tag.point.z); return true;
        case 79:
            // The same range rule as in dwgInFields: unknown numbers become kNonOrthoView. The bit
            // is set even then, so 79 is written again, with the replaced value.
            m_orthoUcs = (tag.integer >= kNonOrthoView && tag.integer <= kRightView) ? OrthographicView(tag.integer)
                                                                                    : kNonOrthoView;
            return true;
        case 146: m_elevation = tag.real; return true;
        default: return false;
    }
}

// The tags hold handles as the file numbers them, which the filer turns into ids. The filer is
// used without a test, so it must not be null for 345 and 346.
bool AcDbAbstractViewTableRecord::dxfInUcsReference(AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    switch (tag.code) {
        case 345: m_ucsNameId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); return true;
        case 346: m_baseUcsId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); return true;
        default: return false;
    }
}
