#pragma once
#include <cstdint>

#include "host/ge/AcGePoint3d.h"

class AcGiWorldGeometry;
class AcGiSubEntityTraits;
class AcGiContext;

enum AcGiRegenType {
    kAcGiStandardDisplay = 2,
    kAcGiHideOrShadeCommand = 3,
    kAcGiRenderCommand = 4,
    kAcGiForExplode = 5,
    kAcGiSaveWorldDrawForProxy = 6
};

enum AcGiDeviationType {
    kAcGiMaxDevForCircle = 0,
    kAcGiMaxDevForCurve = 1,
    kAcGiMaxDevForBoundary = 2,
    kAcGiMaxDevForIsoline = 3,
    kAcGiMaxDevForFacet = 4
};

// What a drawable's worldDraw receives: the primitives, the traits and what
// kind of drawing this is.
class AcGiWorldDraw {
public:
    virtual ~AcGiWorldDraw() = default;

    virtual AcGiWorldGeometry& geometry() const = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
    virtual AcGiRegenType regenType() const = 0;
    virtual bool regenAbort() const = 0;
    virtual bool isDragging() const = 0;
    // The largest distance, in world units, a curve may stray from its
    // chords; 0 when the stream measures it relative to each curve's radius.
    virtual double deviation(AcGiDeviationType type, const AcGePoint3d& point) const = 0;
    virtual std::uint32_t numberOfIsolines() const = 0;
    virtual AcGiContext* context() const = 0;
};
