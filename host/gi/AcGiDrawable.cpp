/*
 * Supplies the defaults: no attributes, nothing drawn, and no view-dependent part left to draw.
 */
#include "host/gi/AcGiDrawable.h"

#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcGiDrawable, AcRxObject)

unsigned AcGiDrawable::setAttributes(AcGiDrawableTraits*) { return kDrawableNone; }
bool AcGiDrawable::worldDraw(AcGiWorldDraw*) { return true; }
void AcGiDrawable::viewportDraw(AcGiViewportDraw*) {}
