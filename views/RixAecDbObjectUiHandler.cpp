/*
 * Hands a newly allocated relations view to the RixDwgProbix singleton when views are registered.
 */
#include "views/RixAecDbObjectUiHandler.h"

#include "core/RixDwgProbix.h"
#include "views/RixAecDbObjectViewRelations.h"

RixAecDbObjectUiHandler::~RixAecDbObjectUiHandler() = default;

void RixAecDbObjectUiHandler::registerViews() { RixDwgProbix::instance()->addView(new RixAecDbObjectViewRelations); }
