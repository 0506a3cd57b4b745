/*
 * Turns the traits a drawable declares into the ones its lines are drawn with, filling gaps from
 * its layer and from the parent's already resolved traits. The layer is settled first, because
 * by-layer colour, linetype, lineweight and transparency all read the record left in m_layer.
 * Layer and linetype lookups each remember their last id, so a run of drawables on one layer asks
 * the context once.
 */
#include "host/gi/AcGiTraitResolver.h"

bool AcGiTraitResolver::lookupLayer(AcDbObjectId id) {
    if (!m_context || id.isNull()) return false;
    if (!m_cachedLayerValid || id != m_cachedLayerId) {
        m_cachedLayerId = id;
        m_cachedLayerValid = true;
        // Reset first so a failed lookup cannot keep the previous layer's values; the failure is
        // cached too.
        m_cachedLayer = AcGiLayerTraits();
        m_cachedLayerKnown = m_context->layerTraits(id, m_cachedLayer);
    }
    m_layer = m_cachedLayer;
    return m_cachedLayerKnown;
}

AcGiContext::LinetypeKind AcGiTraitResolver::lookupLinetype(AcDbObjectId id) {
    if (!m_cachedLinetypeValid || id != m_cachedLinetypeId) {
        m_cachedLinetypeId = id;
        m_cachedLinetypeValid = true;
        m_cachedLinetypeKind = m_context->linetypeKind(id);
    }
    return m_cachedLinetypeKind;
}

void AcGiTraitResolver::resolve(const AcGiDeclaredTraits& d, const AcGiEffectiveTraits& parent, bool nested,
                                AcGiEffectiveTraits& e) {
    AcDbObjectId layer = d.layerSet ? d.layer : parent.layer;
    m_layerKnown = lookupLayer(layer);
    // Nested content on layer zero moves to its parent's layer, so by-layer values and the off and
    // frozen states come from there.
    if (m_layerKnown && m_layer.isLayerZero && nested && d.layerSet && !parent.layer.isNull() && parent.layer != layer) {
        layer = parent.layer;
        m_layerKnown = lookupLayer(layer);
    }
    // An early return from lookupLayer leaves the last layer in m_layer, so defaults replace it.
    if (!m_layerKnown) m_layer = AcGiLayerTraits();
    e.layer = layer;
    e.layerOff = m_layer.isOff;
    e.layerFrozen = m_layer.isFrozen;
    e.layerLocked = m_layer.isLocked;
    e.layerPlottable = m_layer.isPlottable;

    e.hasTrueColor = false;
    e.rgb = 0;
    if (d.color.isByLayer()) {
        e.colorIndex = m_layer.colorIndex;
        e.hasTrueColor = m_layer.hasTrueColor;
        e.rgb = m_layer.rgb;
    } else if (d.color.isByBlock()) {
        e.colorIndex = parent.colorIndex;
        e.hasTrueColor = parent.hasTrueColor;
        e.rgb = parent.rgb;
    } else if (d.color.isByColor()) {
        e.colorIndex = d.color.colorIndex();
        e.hasTrueColor = true;
        e.rgb = d.color.rgb();
    } else {
        std::int16_t i = d.color.colorIndex();
        // Indexes outside 1 to 255 become 7, for example 0 or 256.
        e.colorIndex = (i >= 1 && i <= 255) ? i : 7;
    }

    if (!d.linetypeSet) {
        e.linetype = parent.linetype;
    } else {
        // A null id counts as by layer; lookupLinetype needs a context.
        AcGiContext::LinetypeKind kind = d.linetype.isNull() ? AcGiContext::kByLayerLinetype
                                         : m_context         ? lookupLinetype(d.linetype)
                                                             : AcGiContext::kOtherLinetype;
        e.linetype = kind == AcGiContext::kByLayerLinetype   ? m_layer.linetype
                     : kind == AcGiContext::kByBlockLinetype ? parent.linetype
                                                             : d.linetype;
    }

    if (d.lineWeight == AcDb::kLnWtByLayer)
        e.lineWeight = m_layerKnown ? m_layer.lineWeight : std::int16_t(AcDb::kLnWtByLwDefault);
    else if (d.lineWeight == AcDb::kLnWtByBlock)
        e.lineWeight = parent.lineWeight;
    else
        e.lineWeight = static_cast<std::int16_t>(d.lineWeight);

    e.linetypeScale = d.linetypeScale;

    // The high byte picks the method and the low byte holds alpha: 0x02000080 gives 128.
    const std::int32_t method = d.transparency & 0x7F000000;
    if (method == AcGiDeclaredTraits::kTransparencyByAlpha)
        e.alpha = static_cast<std::uint8_t>(d.transparency & 0xFF);
    else if (method == AcGiDeclaredTraits::kTransparencyByBlock)
        e.alpha = parent.alpha;
    else
        e.alpha = m_layer.alpha;
}

bool AcGiTraitResolver::isHidden(const AcGiEffectiveTraits& t, bool invisible, bool drawsNested) {
    // An off layer does not hide a drawable that draws others, as their layers may be on; a frozen
    // one does.
    return invisible || t.layerFrozen || (t.layerOff && !drawsNested);
}
