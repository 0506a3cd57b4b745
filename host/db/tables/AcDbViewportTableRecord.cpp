/*
 * Implements a viewport configuration record: its screen corners, snap, grid and icon settings,
 * and its DWG and DXF forms. The setters pass through checkWrite before changing anything, and
 * three of them alter single bits of a wider value. DWG appends the own fields to those of the
 * abstract view class in a fixed order. DXF bypasses that class and handles the view fields here
 * under viewport group codes, storing the width as a ratio to the height, which the reader can
 * resolve only after the last tag.
 */
#include "host/db/tables/AcDbViewportTableRecord.h"

#include <numbers>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, "VPORT")

namespace {
// Degrees per radian: angles are multiplied by it on writing and divided by it on reading, so 45
// degrees becomes about 0.7854 in memory.
constexpr double kDegrees = 180.0 / std::numbers::pi;
// The DXF filer takes 3D points, so 2D points and spacings are given z = 0. The callers below pass
// false as the last argument for these.
AcGePoint3d flat(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
AcGePoint3d flat(const AcGeVector2d& v) { return AcGePoint3d(v.x, v.y, 0.0); }
}  // namespace

AcDbViewportTableRecord::AcDbViewportTableRecord() = default;

// Runs the statement only once checkWrite has succeeded, then returns from the setter. The
// statement reads the old member value after that check, which the bit setters rely on.
#define RIX_SET(STATEMENT)                                                   \
    do {                                                                     \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es; \
        STATEMENT;                                                           \
        return Acad::eOk;                                                    \
    } while (0)

// The two corners are stored independently, without checking that this one lies below and to the
// left of the other.
Acad::ErrorStatus AcDbViewportTableRecord::setLowerLeftCorner(const AcGePoint2d& point) { RIX_SET(m_lowerLeft = point); }
Acad::ErrorStatus AcDbViewportTableRecord::setUpperRightCorner(const AcGePoint2d& point) { RIX_SET(m_upperRight = point); }
Acad::ErrorStatus AcDbViewportTableRecord::setSnapEnabled(bool on) { RIX_SET(m_snapOn = on); }
Acad::ErrorStatus AcDbViewportTableRecord::setSnapBase(const AcGePoint2d& base) { RIX_SET(m_snapBase = base); }
Acad::ErrorStatus AcDbViewportTableRecord::setSnapIncrements(const AcGeVector2d& spacing) { RIX_SET(m_snapSpacing = spacing); }
Acad::ErrorStatus AcDbViewportTableRecord::setSnapAngle(double angle) { RIX_SET(m_snapAngle = angle); }
Acad::ErrorStatus AcDbViewportTableRecord::setIsometricSnapEnabled(bool on) { RIX_SET(m_isometricSnap = on); }
Acad::ErrorStatus AcDbViewportTableRecord::setSnapPair(Adesk::Int16 pair) {
    // Only 0, 1 and 2 are accepted.
    if (pair < 0 || pair > 2) return Acad::eInvalidInput;
    RIX_SET(m_snapPair = pair);
}
Acad::ErrorStatus AcDbViewportTableRecord::setGridEnabled(bool on) { RIX_SET(m_gridOn = on); }
Acad::ErrorStatus AcDbViewportTableRecord::setGridIncrements(const AcGeVector2d& spacing) { RIX_SET(m_gridSpacing = spacing); }
Acad::ErrorStatus AcDbViewportTableRecord::setIconEnabled(bool on) {
    // Bit 1 of the icon value is switched while the others stay: 3 becomes 2 when turned off,
    // keeping the origin setting. The casts are needed because the bit operators yield int.
    RIX_SET(m_ucsIcon = on ? Adesk::Int16(m_ucsIcon | 1) : Adesk::Int16(m_ucsIcon & ~1));
}
Acad::ErrorStatus AcDbViewportTableRecord::setIconAtOrigin(bool atOrigin) {
    // Bit 2 is independent of the on/off bit, so this can be set while the icon is hidden: 0
    // becomes 2.
    RIX_SET(m_ucsIcon = atOrigin ? Adesk::Int16(m_ucsIcon | 2) : Adesk::Int16(m_ucsIcon & ~2));
}
Acad::ErrorStatus AcDbViewportTableRecord::setFastZoomsEnabled(bool on) { RIX_SET(m_fastZoom = on); }
Acad::ErrorStatus AcDbViewportTableRecord::setCircleSides(Adesk::UInt16 sides) {
    // The upper limit also keeps the value within the signed 16-bit integer that dxfOutFields
    // writes.
    if (sides < 1 || sides > 20000) return Acad::eInvalidInput;
    RIX_SET(m_circleSides = sides);
}
Acad::ErrorStatus AcDbViewportTableRecord::setUcsPerViewport(bool saved) { RIX_SET(m_ucsPerViewport = saved); }
Acad::ErrorStatus AcDbViewportTableRecord::setUcsFollowModeOn(bool on) {
    // The follow setting is one bit of the view mode held by the base class, so the current mode
    // is read, that bit is changed and the whole value is stored again.
    RIX_SET(setViewModeDirect(on ? Adesk::Int16(viewMode() | kUcsFollow) : Adesk::Int16(viewMode() & ~kUcsFollow)));
}
#undef RIX_SET

Acad::ErrorStatus AcDbViewportTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbAbstractViewTableRecord::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // This order is the format: dwgInFields reads the same fields one after another, and a field
    // added or moved here has to be matched there.
    filer->writePoint2d(m_lowerLeft);
    filer->writePoint2d(m_upperRight);
    filer->writeBool(m_snapOn);
    filer->writePoint2d(m_snapBase);
    filer->writeVector2d(m_snapSpacing);
    filer->writeDouble(m_snapAngle);
    filer->writeBool(m_isometricSnap);
    filer->writeInt16(m_snapPair);
    filer->writeBool(m_gridOn);
    filer->writeVector2d(m_gridSpacing);
    filer->writeInt16(m_ucsIcon);
    filer->writeBool(m_fastZoom);
    filer->writeUInt16(m_circleSides);
    filer->writeBool(m_ucsPerViewport);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbAbstractViewTableRecord::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint2d(&m_lowerLeft);
    filer->readPoint2d(&m_upperRight);
    filer->readBool(&m_snapOn);
    filer->readPoint2d(&m_snapBase);
    filer->readVector2d(&m_snapSpacing);
    filer->readDouble(&m_snapAngle);
    filer->readBool(&m_isometricSnap);
    filer->readInt16(&m_snapPair);
    filer->readBool(&m_gridOn);
    filer->readVector2d(&m_gridSpacing);
    filer->readInt16(&m_ucsIcon);
    filer->readBool(&m_fastZoom);
    filer->readUInt16(&m_circleSides);
    filer->readBool(&m_ucsPerViewport);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    // The abstract view class is skipped on purpose of the codes: 40 is the height in both
    // records, but 50 is the snap angle here and the twist in a named view.
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbViewportTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writePoint3d(10, flat(m_lowerLeft), false);
    filer->writePoint3d(11, flat(m_upperRight), false);
    filer->writePoint3d(12, flat(centerPoint()), false);
    filer->writePoint3d(13, flat(m_snapBase), false);
    filer->writePoint3d(14, flat(m_snapSpacing), false);
    filer->writePoint3d(15, flat(m_gridSpacing), false);
    AcGeVector3d dir = viewDirection();
    filer->writePoint3d(16, AcGePoint3d(dir.x, dir.y, dir.z));
    filer->writePoint3d(17, target());
    filer->writeDouble(40, height());
    // Code 41 holds width divided by height, not the width that a named view writes. A view 15
    // wide and 10 high gives 1.5.
    filer->writeDouble(41, width() / height());
    dxfOutCamera(filer);
    filer->writeDouble(50, m_snapAngle * kDegrees);
    filer->writeDouble(51, viewTwist() * kDegrees);
    filer->writeInt16(71, viewMode());
    filer->writeInt16(72, m_circleSides);
    filer->writeInt16(73, m_fastZoom ? 1 : 0);
    filer->writeInt16(74, m_ucsIcon);
    filer->writeInt16(75, m_snapOn ? 1 : 0);
    filer->writeInt16(76, m_gridOn ? 1 : 0);
    filer->writeInt16(77, m_isometricSnap ? 1 : 0);
    filer->writeInt16(78, m_snapPair);
    // R12 output stops here, so render mode, the per-viewport UCS setting, the UCS itself and kept
    // tags are not written.
    if (filer->isR12()) return Acad::eOk;
    filer->writeInt16(281, renderMode());
    // Written only if the given flag is set, so a record read from DXF without tag 65 is written
    // back without it.
    if (m_ucsPerViewportGiven) filer->writeInt16(65, m_ucsPerViewport ? 1 : 0);
    dxfOutUcs(filer);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbViewportTableRecord");
    // Cleared for each read so that it reflects this input alone; case 65 sets it again when the
    // tag is present.
    m_ucsPerViewportGiven = false;
    beginDxfUcs();
    // Holds the ratio from tag 41 until the loop ends; 0 means that no usable ratio was read.
    double aspect = 0.0;
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        // Built for each tag to keep the cases short; only the cases for 2D codes use p or v.
        AcGePoint2d p(tag.point.x, tag.point.y);
        AcGeVector2d v(tag.point.x, tag.point.y);
        switch (tag.code) {
            case 10: m_lowerLeft = p; break;
            case 11: m_upperRight = p; break;
            case 12: setCenterPoint(p); break;
            case 13: m_snapBase = p; break;
            case 14: m_snapSpacing = v; break;
            case 15: m_gridSpacing = v; break;
            case 16: setViewDirection(AcGeVector3d(tag.point.x, tag.point.y, tag.point.z)); break;
            case 17: setTarget(tag.point); break;
            case 40: setHeight(tag.real); break;
            case 41: aspect = tag.real; break;
            case 50: m_snapAngle = tag.real / kDegrees; break;
            case 51: setViewTwist(tag.real / kDegrees); break;
            // A value outside the setter's range is ignored and the old one stays. Testing before
            // the cast matters, since 65537 would otherwise wrap to 1 and look valid.
            case 72: if (tag.integer >= 1 && tag.integer <= 20000) m_circleSides = Adesk::UInt16(tag.integer); break;
            case 73: m_fastZoom = tag.integer != 0; break;
            case 74: m_ucsIcon = static_cast<Adesk::Int16>(tag.integer); break;
            case 75: m_snapOn = tag.integer != 0; break;
            case 76: m_gridOn = tag.integer != 0; break;
            case 77: m_isometricSnap = tag.integer != 0; break;
            case 78: m_snapPair = static_cast<Adesk::Int16>(tag.integer); break;
            case 65:
                m_ucsPerViewport = tag.integer != 0;
                m_ucsPerViewportGiven = true;
                break;
            // Later releases' display settings that this host does not keep.
            case 1: case 60: case 61: case 63: case 141: case 142: case 170: case 282: case 292:
            case 332: case 333: case 348: case 361: case 421: case 431:
                // These codes are named explicitly so that they go straight to dxfInKeep, without
                // being offered to the name, camera and UCS handlers or to dxfInUnknown.
                dxfInKeep(filer, tag);
                break;
            default:
                // Evaluation stops at the first handler that returns true, so dxfInUnknown sees
                // only tags that all three declined.
                if (!dxfInNameOrFlags(tag) && !dxfInCamera(tag) && !dxfInUcs(filer, tag))
                    dxfInUnknown(filer, tag);
        }
    }
    // Done after the loop because the height may come after the ratio. Height 10 and ratio 1.5
    // give width 15; without a positive ratio the width is left alone.
    if (aspect > 0.0) setWidth(height() * aspect);
    return Acad::eOk;
}
