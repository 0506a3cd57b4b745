#pragma once
#include <cstdint>

#include "host/gi/AcGiSubEntityTraits.h"
#include "host/db/types/AcDbObjectId.h"

class AcGiDrawable;

// The traits lines are drawn with once by-layer and by-block values are
// resolved through the enclosing block references and the layers.
struct AcGiEffectiveTraits {
    AcDbObjectId layer;            // the layer that decides visibility and by-layer traits
    std::int16_t colorIndex = 7;   // 1..255
    bool hasTrueColor = false;
    std::uint32_t rgb = 0;         // 0x00RRGGBB when hasTrueColor
    AcDbObjectId linetype;         // null: continuous
    std::int16_t lineWeight = -3;  // a weight in hundredths of a millimetre, or -3 for the default
    double linetypeScale = 1.0;
    std::uint8_t alpha = 255;      // 255 opaque, 0 clear
    // The states of the layer above.
    bool layerOff = false;
    bool layerFrozen = false;
    bool layerLocked = false;
    bool layerPlottable = true;
    AcGiFillType fillType = kAcGiFillNever;
    long selectionMarker = -1;
    const AcGiDrawable* entity = nullptr;     // the innermost drawable being drawn
    const AcGiDrawable* topEntity = nullptr;  // the drawable the stream was asked to draw
    int depth = 0;                            // 1 for the top drawable, 2 inside its block, ...
};
