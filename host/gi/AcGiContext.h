#pragma once
#include <cstdint>
#include <vector>

#include <string>

#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;
class AcGiTextFont;

// A text a linetype's dash carries, drawn where that dash begins: lengths
// in drawing units before the linetype's scale, the rotation (radians)
// from the line's direction or, when absolute, from the X axis.
struct AcGiLinetypeText {
    std::size_t dash = 0;
    std::string text;
    const AcGiTextFont* font = nullptr;  // null: the stroke font
    double height = 0.0;
    double rotation = 0.0;
    bool absolute = false;
    double offsetX = 0.0, offsetY = 0.0;
};

// What the drawing stream needs to know of a layer to resolve by-layer
// traits and layer visibility.
struct AcGiLayerTraits {
    std::int16_t colorIndex = 7;  // 1..255
    bool hasTrueColor = false;
    std::uint32_t rgb = 0;        // 0x00RRGGBB when hasTrueColor
    AcDbObjectId linetype;
    std::int16_t lineWeight = -3;  // a weight, or -3 for the default
    bool isOff = false;
    bool isFrozen = false;          // in the drawing, or in the viewport drawn through
    bool isLocked = false;
    bool isPlottable = true;
    std::uint8_t alpha = 255;       // the layer's transparency: 255 opaque
    bool isLayerZero = false;      // entities on layer "0" in a block take the insert's layer
};

// The drawing the stream draws from: answers the stream's questions about
// layers and linetypes. A stream without a context draws every layer in
// colour 7.
class AcGiContext {
public:
    enum LinetypeKind { kOtherLinetype = 0, kByLayerLinetype = 1, kByBlockLinetype = 2 };

    virtual ~AcGiContext() = default;
    // False when the id names no layer.
    virtual bool layerTraits(AcDbObjectId layerId, AcGiLayerTraits& traits) = 0;
    virtual LinetypeKind linetypeKind(AcDbObjectId linetypeId) = 0;
    // The dashes of a linetype in drawing units (positive a dash, negative
    // a gap, zero a dot); false for a continuous one or an id that names none.
    virtual bool linetypeDashes(AcDbObjectId linetypeId, std::vector<double>& lengths) {
        (void)linetypeId;
        lengths.clear();
        return false;
    }
    // The texts a linetype's dashes carry; empty when it has none.
    virtual void linetypeTexts(AcDbObjectId linetypeId, std::vector<AcGiLinetypeText>& texts) {
        (void)linetypeId;
        texts.clear();
    }
    // The drawing's global linetype scale.
    virtual double linetypeScale() { return 1.0; }
    virtual AcDbDatabase* database() const { return nullptr; }
};
