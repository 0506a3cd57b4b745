/*
 * Opens or reuses the inspector window, then selects the last object of the current document's
 * pick-first set; with no record or an empty set the tree selection is left alone.
 */
#include "shell/RixCommandRixProbix.h"

#include "host/ap/AcApDocManager.h"
#include "host/aec/AecUiDocRecord.h"
#include "shell/ResourceScope.h"
#include "ui/RixUiDwgProbixFrame.h"

void rixCommandRixProbix() {
    // Declared before the frame is created, so the window loads its resources from the module's
    // own library.
    ResourceScope scope;
    RixUiDwgProbixFrame* frame = RixUiDwgProbixFrame::createInstance();
    if (!frame) return;
    AecUiDocRecord* record = AecUiDocRecord::forDocument(acDocManagerPtr()->curDocument());
    const AcDbObjectIdArray* ids = record ? record->pickfirstSet() : nullptr;
    if (ids && !ids->isEmpty()) frame->selectObject(ids->last());
}
