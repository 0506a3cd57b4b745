/*
 * Supplies the registry with the views that show database objects, creating a new instance of
 * each.
 */
#include "views/RixAcDbObjectUiHandler.h"

#include "views/RixAcDbObjectViewDifferences.h"
#include "views/RixAcDbObjectViewDwgFiler.h"
#include "views/RixAcDbObjectViewEffectiveProperties.h"
#include "views/RixAcDbObjectViewEditorReactor.h"
#include "views/RixAcDbObjectViewPickSet.h"
#include "views/RixAcDbObjectViewReactor.h"
#include "views/RixAcDbObjectViewSummary.h"
#include "core/RixDwgProbix.h"

RixAcDbObjectUiHandler::~RixAcDbObjectUiHandler() = default;

void RixAcDbObjectUiHandler::registerViews() {
    // Each call creates seven new views, from the summary to the differences, in the order they
    // are added. This class keeps no pointer to them, so it cannot remove them later.
    RixDwgProbix* registry = RixDwgProbix::instance();
    registry->addView(new RixAcDbObjectViewSummary);
    registry->addView(new RixAcDbObjectViewPickSet);
    registry->addView(new RixAcDbObjectViewDwgFiler);
    registry->addView(new RixAcDbObjectViewReactor);
    registry->addView(new RixAcDbObjectViewEditorReactor);
    registry->addView(new RixAcDbObjectViewEffectiveProperties);
    registry->addView(new RixAcDbObjectViewDifferences);
}
