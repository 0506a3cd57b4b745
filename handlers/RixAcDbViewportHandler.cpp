/*
 * Writes out a viewport's properties as a flat list of lines, labelled with fixed names rather
 * than resource labels. Values are read and streamed one after the other; lengths, points and
 * directions share one linear unit setting, angles share one angular setting, and flags become 1
 * or 0. The frozen layers need more work, so a helper opens them in turn and joins their names
 * into one string first.
 */
#include "handlers/RixAcDbViewportHandler.h"

#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/aec/AecDesc.h"
#include "handlers/RixHandlerSupport.h"

namespace {

// The linear lines of the summary take their unit from here, so a change alters them together.
constexpr Aec::LinearUnit kLinear = Aec::kLinearCurrent;
constexpr Aec::AngularUnit kAngular = Aec::kAngularCurrent;

// The names of the frozen layers, separated by ";".
AecRmCString frozenLayerNames(const AcDbViewport* viewport) {
    AecRmCString text;
    AcDbObjectIdArray ids;
    // A failing getter gives the empty text, the same as a viewport with no frozen layers.
    if (viewport->getFrozenLayerList(ids) != Acad::eOk) return text;
    for (const AcDbObjectId& id : ids) {
        AcDbObject* object = nullptr;
        // A layer that cannot be opened is left out, and the remaining ids are still tried.
        if (acdbOpenAcDbObject(object, id, AcDb::kForRead, false) != Acad::eOk) continue;
        const AcDbObjectCloser closer(object);
        // The id is opened as a plain object, so the cast makes sure of a layer before its name is
        // read.
        if (const auto* layer = AcDbLayerTableRecord::cast(object)) {
            const char* name = nullptr;
            if (layer->getName(name) == Acad::eOk) {
                // The separator goes before a name, except the first, so layers A and B give "A;B"
                // with none at the end.
                if (!text.IsEmpty()) text += ";";
                text += name;
            }
        }
    }
    return text;
}

}  // namespace

bool RixAcDbViewportHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AcDbViewport::desc())) return false;
    const auto* vp = static_cast<const AcDbViewport*>(object);
    desc.stream("centerPoint", vp->centerPoint(), kLinear, -1);
    desc.streamDouble("width", vp->width(), kLinear, -1);
    desc.streamDouble("height", vp->height(), kLinear, -1);
    desc.streamDouble("customScale", vp->customScale(), kLinear, -1);
    desc.streamInt("number", vp->number());
    desc.streamInt("isOn", vp->isOn() ? 1 : 0);
    desc.stream("viewTarget", vp->viewTarget(), kLinear, -1);
    desc.stream("viewDirection", vp->viewDirection(), kLinear, -1);
    desc.streamDouble("viewHeight", vp->viewHeight(), kLinear, -1);
    desc.stream("viewCenter", vp->viewCenter(), kLinear, -1);
    desc.streamAngle("twistAngle", vp->twistAngle(), kAngular, -1);
    desc.streamDouble("lensLength", vp->lensLength(), kLinear, -1);
    desc.streamInt("isFrontClipOn", vp->isFrontClipOn() ? 1 : 0);
    desc.streamInt("isBackClipOn", vp->isBackClipOn() ? 1 : 0);
    desc.streamInt("isFrontClipAtEyeOn", vp->isFrontClipAtEyeOn() ? 1 : 0);
    desc.streamDouble("frontClipDistance", vp->frontClipDistance(), kLinear, -1);
    desc.streamDouble("backClipDistance", vp->backClipDistance(), kLinear, -1);
    desc.streamInt("isPerspectiveOn", vp->isPerspectiveOn() ? 1 : 0);
    desc.streamInt("isUcsFollowModeOn", vp->isUcsFollowModeOn() ? 1 : 0);
    desc.streamInt("isUcsIconVisible", vp->isUcsIconVisible() ? 1 : 0);
    desc.streamInt("isUcsIconAtOrigin", vp->isUcsIconAtOrigin() ? 1 : 0);
    desc.streamInt("circleSides", vp->circleSides());
    desc.streamInt("isSnapOn", vp->isSnapOn() ? 1 : 0);
    desc.streamInt("isSnapIsometric", vp->isSnapIsometric() ? 1 : 0);
    desc.streamAngle("snapAngle", vp->snapAngle(), kAngular, -1);
    desc.stream("snapBasePoint", vp->snapBasePoint(), kLinear, -1);
    desc.stream("snapIncrement", vp->snapIncrement(), kLinear, -1);
    desc.streamInt("snapIsoPair", vp->snapIsoPair());
    desc.streamInt("isGridOn", vp->isGridOn() ? 1 : 0);
    desc.stream("gridIncrement", vp->gridIncrement(), kLinear, -1);
    desc.streamInt("hiddenLinesRemoved", vp->hiddenLinesRemoved() ? 1 : 0);
    desc.stream("FrozenLayerList", frozenLayerNames(vp));
    desc.streamInt("isLocked", vp->isLocked() ? 1 : 0);
    desc.streamInt("isTransparent", vp->isTransparent() ? 1 : 0);
    desc.streamInt("standardScale", static_cast<int>(vp->standardScale()));
    const char* sheet = nullptr;
    // The line is written in any case; a failed getter and a null name both give an empty value.
    desc.stream("plotStyleSheet", vp->plotStyleSheet(sheet) == Acad::eOk && sheet ? sheet : "");
    // Cleared so that the first sheet's name cannot stand in for the second when the getter leaves
    // the pointer alone.
    sheet = nullptr;
    desc.stream("effectivePlotStyleSheet",
                vp->effectivePlotStyleSheet(sheet) == Acad::eOk && sheet ? sheet : "");
    desc.streamInt("isNonRectClipOn", vp->isNonRectClipOn() ? 1 : 0);
    AcGePoint3d origin;
    AcGeVector3d xAxis, yAxis;
    // One call fills the origin and both axes, so it must come before the three lines that show
    // them.
    vp->getUcs(origin, xAxis, yAxis);
    desc.stream("UCS (Origin)", origin, kLinear, -1);
    desc.stream("UCS (xAxis)", xAxis, kLinear, -1);
    desc.stream("UCS (yAxis)", yAxis, kLinear, -1);
    desc.streamDouble("elevation", vp->elevation(), kLinear, -1);
    desc.streamInt("isUcsSavedWithViewport", vp->isUcsSavedWithViewport() ? 1 : 0);
    desc.streamInt("renderMode", static_cast<int>(vp->renderMode()));
    return true;
}
