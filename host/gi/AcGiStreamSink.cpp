/*
 * Gives the optional sink callbacks empty bodies, so that a derived sink overrides just the events
 * it uses and must supply wcsLine itself. pushEntity() and popEntity() are the exceptions: they
 * split a drawable's begin and end into the single trait calls, which reach the derived class
 * through virtual dispatch. No state is kept here.
 */
#include "host/gi/AcGiStreamSink.h"

#include "host/gi/AcGiSubEntityTraits.h"

AcGiStreamSink::~AcGiStreamSink() = default;

void AcGiStreamSink::wcsFill(const AcGePoint3d*, const std::uint32_t*, std::uint32_t) {}

// Null traits mean that no trait is pushed, and the matching popEntity() must then be given false.
void AcGiStreamSink::pushEntity(const AcGiDrawable* entity, const AcGiEntityTraits* t) {
    pushEnt(entity);
    if (!t) return;
    pushLayer(t->layer);
    pushColor(t->color.colorIndex());
    pushLinetype(t->linetype);
    pushLineWeight(t->lineWeight);
    pushLineTypeScale(t->linetypeScale);
    pushPlotStyle(t->plotStyleType, t->plotStyle);
}

void AcGiStreamSink::popEntity(bool isEntity) {
    // Nothing records what was pushed, so isEntity has to repeat whether the traits were present;
    // a wrong value would leave six traits unpopped or pop six that were not pushed.
    if (isEntity) {
        popPlotStyle();
        popLineTypeScale();
        popLineWeight();
        popLinetype();
        popColor();
        popLayer();
    }
    popEnt();
}

// No stack lies behind these defaults. A sink that overrides a push to keep values needs to
// override its pop too.
void AcGiStreamSink::pushLayer(AcDbObjectId) {}
void AcGiStreamSink::popLayer() {}
void AcGiStreamSink::pushColor(int) {}
void AcGiStreamSink::popColor() {}
void AcGiStreamSink::pushLinetype(AcDbObjectId) {}
void AcGiStreamSink::popLinetype() {}
void AcGiStreamSink::pushFillType(int) {}
void AcGiStreamSink::popFillType() {}
void AcGiStreamSink::pushRenderMode(int) {}
void AcGiStreamSink::popRenderMode() {}
void AcGiStreamSink::pushBodyEdgeColorMode(int) {}
void AcGiStreamSink::popBodyEdgeColorMode() {}
void AcGiStreamSink::pushBodyFaceColorMode(int) {}
void AcGiStreamSink::popBodyFaceColorMode() {}
void AcGiStreamSink::pushGsMarker(int) {}
void AcGiStreamSink::popGsMarker() {}
void AcGiStreamSink::pushEnt(const AcGiDrawable*) {}
void AcGiStreamSink::popEnt() {}
void AcGiStreamSink::pushMaskProfile(const AcRxObject*) {}
void AcGiStreamSink::popMaskProfile() {}
void AcGiStreamSink::pushViewParams(const AcRxObject*) {}
void AcGiStreamSink::popViewParams() {}
void AcGiStreamSink::pushViewConfig(const AcRxObject*) {}
void AcGiStreamSink::popViewConfig() {}
void AcGiStreamSink::pushViewSet(const AcRxObject*) {}
void AcGiStreamSink::popViewSet() {}
void AcGiStreamSink::pushViewRep(const AcRxObject*) {}
void AcGiStreamSink::popViewRep() {}
void AcGiStreamSink::pushViewDir(const AcGeVector3d&) {}
void AcGiStreamSink::popViewDir() {}
void AcGiStreamSink::pushXform(const AcGeMatrix3d&) {}
void AcGiStreamSink::popXform() {}
void AcGiStreamSink::pushLineWeight(int) {}
void AcGiStreamSink::popLineWeight() {}
void AcGiStreamSink::pushLineTypeScale(double) {}
void AcGiStreamSink::popLineTypeScale() {}
void AcGiStreamSink::pushPlotStyle(int, AcDbObjectId) {}
void AcGiStreamSink::popPlotStyle() {}
void AcGiStreamSink::pushClipBoundary(const AcGiClipBoundary*) {}
void AcGiStreamSink::popClipBoundary() {}
