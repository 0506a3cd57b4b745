/*
 * Implements the settings a named view adds to the abstract view record, and its DWG and DXF
 * forms. DWG lets the abstract view class handle the shared fields and appends two booleans. DXF
 * instead starts from AcDbSymbolTableRecord and handles the shared fields here, because their
 * group codes differ between views and viewports: 11 is the view direction here but the upper
 * right corner in a viewport record.
 */
#include "host/db/tables/AcDbViewTableRecord.h"

#include <numbers>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, "VIEW")

namespace {
// Degrees per radian, about 57.2958. Writing multiplies by it and reading divides, so a twist of
// pi/2 goes out as 90 and comes back as pi/2.
constexpr double kDegrees = 180.0 / std::numbers::pi;
}

AcDbViewTableRecord::AcDbViewTableRecord() = default;

Acad::ErrorStatus AcDbViewTableRecord::setIsPaperspaceView(bool paperspace) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Kept as a bit in the record's common flags, which is why the filer methods below have no
    // separate field for it.
    setFlagBit(kPaperspace, paperspace);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewTableRecord::setUcsAssociatedToView(bool associated) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_ucsAssociated = associated;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewTableRecord::setIsCameraPlottable(bool plottable) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_cameraPlottable = plottable;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbAbstractViewTableRecord::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // These two follow the abstract view's fields and must be read back in this order, as the
    // stream carries no labels.
    filer->writeBool(m_ucsAssociated);
    filer->writeBool(m_cameraPlottable);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbAbstractViewTableRecord::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readBool(&m_ucsAssociated);
    filer->readBool(&m_cameraPlottable);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbViewTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writeDouble(40, height());
    // The centre is a 2D point, so z is filled with 0 and the last argument is false; the 3D
    // direction and target leave that argument at its default.
    filer->writePoint3d(10, AcGePoint3d(centerPoint().x, centerPoint().y, 0.0), false);
    filer->writeDouble(41, width());
    AcGeVector3d dir = viewDirection();
    filer->writePoint3d(11, AcGePoint3d(dir.x, dir.y, dir.z));
    filer->writePoint3d(12, target());
    dxfOutCamera(filer);
    filer->writeDouble(50, viewTwist() * kDegrees);
    filer->writeInt16(71, viewMode());
    if (filer->isR12()) return Acad::eOk;
    filer->writeInt16(281, renderMode());
    filer->writeInt16(72, m_ucsAssociated ? 1 : 0);
    // Written only for kDHL_1021 and later targets, so a round trip through an earlier version
    // does not carry the camera setting.
    if (filer->dwgVersion() >= AcDb::kDHL_1021) filer->writeInt16(73, m_cameraPlottable ? 1 : 0);
    // The coordinate system is written only when the view has one associated, matching the 0 or 1
    // just written as 72.
    if (m_ucsAssociated) dxfOutUcs(filer);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbViewTableRecord");
    // Runs before the loop, ahead of the first tag that dxfInUcs may receive.
    beginDxfUcs();
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        switch (tag.code) {
            case 40: setHeight(tag.real); break;
            case 10: setCenterPoint(AcGePoint2d(tag.point.x, tag.point.y)); break;
            case 41: setWidth(tag.real); break;
            case 11: setViewDirection(AcGeVector3d(tag.point.x, tag.point.y, tag.point.z)); break;
            case 12: setTarget(tag.point); break;
            case 50: setViewTwist(tag.real / kDegrees); break;
            case 72: m_ucsAssociated = tag.integer != 0; break;
            case 73: m_cameraPlottable = tag.integer != 0; break;
            default:
                // The handlers are tried in turn and the first to return true claims the tag.
                // Codes 71 and 281, which dxfOutFields writes, have no case above and also pass
                // through this chain.
                if (!dxfInNameOrFlags(tag) && !dxfInCamera(tag) && !dxfInUcs(filer, tag))
                    dxfInUnknown(filer, tag);
        }
    }
    return Acad::eOk;
}
