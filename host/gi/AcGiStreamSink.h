#pragma once
#include <cstdint>

#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/db/types/AcDbObjectId.h"

class AcRxObject;
class AcGiDrawable;
struct AcGiClipBoundary;
struct AcGiEntityTraits;

// Where a drawing stream delivers what entities draw: world-coordinate lines
// and, around them, the traits pushed and popped in drawing order. The host's
// drawing view and the framework's drawing stream both consume it. Every
// push is matched by its pop; traits of different kinds nest independently.
// Values are the ones the drawables set (by-layer and by-block included);
// the resolved traits are the stream's (AcGiLineStream::effectiveTraits).
class AcGiStreamSink {
public:
    virtual ~AcGiStreamSink();

    virtual void wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) = 0;
    // An area filled in the current traits: loopCount loops of world points
    // one after the other (loopSizes[i] points each, closed back to their
    // first), inside by the even-odd rule, so holes and islands are loops
    // too. It comes with the area's outline, which still arrives as lines;
    // a sink that keeps lines only leaves it.
    virtual void wcsFill(const AcGePoint3d* points, const std::uint32_t* loopSizes, std::uint32_t loopCount);
    // A drawable begins: pushEnt, then for an entity (traits not null) its
    // layer, colour, linetype, lineweight, linetype scale and plot style.
    // A sink that keeps no trait records may take this in one call.
    virtual void pushEntity(const AcGiDrawable* entity, const AcGiEntityTraits* traits);
    // The drawable ends: the pops of pushEntity, in reverse.
    virtual void popEntity(bool isEntity);
    virtual void pushLayer(AcDbObjectId layerId);
    virtual void popLayer();
    virtual void pushColor(int colorIndex);
    virtual void popColor();
    virtual void pushLinetype(AcDbObjectId linetypeId);
    virtual void popLinetype();
    virtual void pushFillType(int fillType);
    virtual void popFillType();
    virtual void pushRenderMode(int renderMode);
    virtual void popRenderMode();
    virtual void pushBodyEdgeColorMode(int mode);
    virtual void popBodyEdgeColorMode();
    virtual void pushBodyFaceColorMode(int mode);
    virtual void popBodyFaceColorMode();
    virtual void pushGsMarker(int marker);
    virtual void popGsMarker();
    // The drawable whose graphics follow until the matching pop.
    virtual void pushEnt(const AcGiDrawable* entity);
    virtual void popEnt();
    virtual void pushMaskProfile(const AcRxObject* profile);
    virtual void popMaskProfile();
    // Display objects of the framework that select how objects draw.
    virtual void pushViewParams(const AcRxObject* displayObject);
    virtual void popViewParams();
    virtual void pushViewConfig(const AcRxObject* displayObject);
    virtual void popViewConfig();
    virtual void pushViewSet(const AcRxObject* displayObject);
    virtual void popViewSet();
    virtual void pushViewRep(const AcRxObject* displayObject);
    virtual void popViewRep();
    virtual void pushViewDir(const AcGeVector3d& direction);
    virtual void popViewDir();
    // A model transform as pushed (relative to the one current before);
    // the lines arrive already transformed.
    virtual void pushXform(const AcGeMatrix3d& transform);
    virtual void popXform();
    virtual void pushLineWeight(int lineWeight);
    virtual void popLineWeight();
    virtual void pushLineTypeScale(double scale);
    virtual void popLineTypeScale();
    virtual void pushPlotStyle(int nameType, AcDbObjectId plotStyleId);
    virtual void popPlotStyle();
    // The lines arrive already clipped.
    virtual void pushClipBoundary(const AcGiClipBoundary* boundary);
    virtual void popClipBoundary();
};
