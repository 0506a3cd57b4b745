/*
 * Adds the anchor of an anchored framework entity to the tree as one node.
 */
#include "handlers/RixAecDbGeoHandler.h"

#include "host/db/core/AcDbObjectCloser.h"
#include "host/aec/AecDbGeo.h"
#include "host/aec/AecDbUtil.h"
#include "core/RixDbTree.h"
#include "core/RixDwgProbix.h"
#include "handlers/RixHandlerSupport.h"
#include "core/RixTreeInfo.h"

bool RixAecDbGeoHandler::expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const {
    if (!tree || !rixIsKindOf(object, AecDbGeo::desc())) return false;
    const auto* geo = static_cast<const AecDbGeo*>(object);
    AcDbObjectId anchorId;
    geo->getAnchorId(anchorId);
    // An entity without an anchor is a normal case: the answer is true, with no node.
    if (!anchorId.isValid()) return true;
    AcDbObject* anchor = nullptr;
    if (AecDbUtil::openObject(anchor, anchorId, AcDb::kForRead) == Acad::eOk) {
        // The closer's scope ends before checkAnchor is called, so the anchor is no longer held
        // open by then.
        const AcDbObjectCloser closer(anchor);
        RixTreeInfo info(RixTreeInfo::kObjectId, anchor->objectId());
        tree->addItem(RixDwgProbix::instance()->nameOfObject(anchor), info, parentItem, nullptr);
    }
    // Whether the anchor still holds; the answer is not needed here.
    geo->checkAnchor();
    return true;
}
