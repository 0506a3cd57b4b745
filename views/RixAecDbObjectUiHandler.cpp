#include "views/RixAecDbObjectUiHandler.h"

#include "core/RixDwgProbix.h"
#include "views/RixAcDbObjectViewReferencedBy.h"
#include "views/RixAecDbObjectViewRelations.h"

RixAecDbObjectUiHandler::~RixAecDbObjectUiHandler() = default;

// The drawing's own incoming references come after the framework's relations.
void RixAecDbObjectUiHandler::registerViews() {
    RixDwgProbix::instance()->addView(new RixAecDbObjectViewRelations);
    RixDwgProbix::instance()->addView(new RixAcDbObjectViewReferencedBy);
}
