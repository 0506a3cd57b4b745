#pragma once
#include "host/rx/AcRxObject.h"
#include "host/db/types/AcDbObjectId.h"

class AcGiWorldDraw;
class AcGiViewportDraw;
class AcGiDrawableTraits;

// Anything that can draw itself into a drawing stream.
class AcGiDrawable : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcGiDrawable)
public:
    // What setAttributes answers about the drawable.
    enum SetAttributesFlags {
        kDrawableNone = 0,
        kDrawableIsAnEntity = 1,
        kDrawableUsesNesting = 2,   // draws other drawables (a block reference)
        kDrawableIsInvisible = 16,  // draws nothing now
    };

    // The id of the database object behind the drawable; null for transient ones.
    virtual AcDbObjectId id() const { return AcDbObjectId(); }
    virtual bool isPersistent() const { return !id().isNull(); }
    virtual unsigned setAttributes(AcGiDrawableTraits* traits);
    // Draws view-independent graphics; true when nothing view-dependent is left.
    virtual bool worldDraw(AcGiWorldDraw* wd);
    virtual void viewportDraw(AcGiViewportDraw* vd);
};
