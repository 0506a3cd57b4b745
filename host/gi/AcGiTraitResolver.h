#pragma once
#include <cstdint>

#include "host/gi/AcCmEntityColor.h"
#include "host/gi/AcGiContext.h"
#include "host/gi/AcGiEffectiveTraits.h"
#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"

// What a drawable declares in setAttributes, before anything is resolved.
struct AcGiDeclaredTraits {
    AcCmEntityColor color{0};
    bool layerSet = false;  // false: the enclosing drawable's layer
    AcDbObjectId layer;
    bool linetypeSet = false;  // false: the enclosing drawable's linetype
    AcDbObjectId linetype;     // null: by layer
    AcDb::LineWeight lineWeight = AcDb::kLnWtByBlock;
    double linetypeScale = 1.0;
    // As DXF group 440 has it: 0 by layer, 0x01000000 by block,
    // 0x02000000 | alpha a value of its own (alpha 255 opaque).
    std::int32_t transparency = kTransparencyByLayer;

    static constexpr std::int32_t kTransparencyByLayer = 0;
    static constexpr std::int32_t kTransparencyByBlock = 0x01000000;
    static constexpr std::int32_t kTransparencyByAlpha = 0x02000000;
};

// The one place where by-layer and by-block traits are resolved: the
// drawing stream resolves every drawable it draws through it, and whoever
// asks what an entity looks like resolves the entity and its inserts the
// same way. By-layer values come from the drawable's layer; by-block values,
// and a drawable on layer "0" inside a block, take what the enclosing
// drawable resolved. The last layer looked up is remembered, as most
// drawables in a row share one: make one resolver per drawing pass.
class AcGiTraitResolver {
public:
    explicit AcGiTraitResolver(AcGiContext* context = nullptr) : m_context(context) {}

    // Resolves `declared` inside `parent` (the enclosing drawable's traits,
    // or the defaults for a drawable drawn on its own, `nested` false) into
    // `out`: layer, colour, linetype, lineweight, linetype scale,
    // transparency and the layer's states. The stream's own fields of `out`
    // (fill, marker, drawables, depth) are left alone.
    void resolve(const AcGiDeclaredTraits& declared, const AcGiEffectiveTraits& parent, bool nested,
                 AcGiEffectiveTraits& out);
    // The layer `out` was resolved on, as the context described it (the
    // defaults when it named none: layerKnown() false).
    const AcGiLayerTraits& layer() const { return m_layer; }
    bool layerKnown() const { return m_layerKnown; }

    // Whether a drawable so resolved is drawn at all: not when it is
    // invisible or its layer frozen, nor when its layer is off, unless it
    // draws others nested (a block reference on an off layer still shows its
    // entities on layers that are on; its own lines are hidden).
    static bool isHidden(const AcGiEffectiveTraits& traits, bool invisible, bool drawsNested);

private:
    bool lookupLayer(AcDbObjectId id);
    AcGiContext::LinetypeKind lookupLinetype(AcDbObjectId id);

    AcGiContext* m_context;
    AcGiLayerTraits m_layer;
    bool m_layerKnown = false;
    AcDbObjectId m_cachedLayerId;
    bool m_cachedLayerValid = false;
    bool m_cachedLayerKnown = false;
    AcGiLayerTraits m_cachedLayer;
    AcDbObjectId m_cachedLinetypeId;
    AcGiContext::LinetypeKind m_cachedLinetypeKind = AcGiContext::kOtherLinetype;
    bool m_cachedLinetypeValid = false;
};
