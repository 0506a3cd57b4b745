/*
 * Answers a drawing stream's questions about layers and linetypes by finding the id's stub and
 * casting its object to the record class. Layer traits and linetype kinds are worked out at the
 * first question for an id and kept in maps, while dashes, texts and scale are read anew on each
 * call. An id that leads to no record of the right class gives false, an empty list or
 * kOtherLinetype.
 */
#include "host/db/core/AcDbGiContext.h"

#include <strings.h>

#include <cmath>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbLinetypeTableRecord.h"
#include "host/db/tables/AcDbTextStyleFont.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/resbuf/AcDbResbuf.h"

namespace {
// A layer keeps its transparency in extended data of the application
// "AcCmTransparency" (DXF group 1071, 0x02000000 | alpha); none: opaque.
std::uint8_t layerAlpha(const AcDbLayerTableRecord& layer) {
    // The chain is released below through this head pointer, so the loop walks with a pointer of
    // its own.
    resbuf* data = layer.xData("AcCmTransparency");
    std::uint8_t alpha = 255;
    // The mask compares bits 24 to 30 and leaves the sign bit out, and the low byte is the alpha:
    // 0x0200007F gives 127. If several buffers match, the last one wins.
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 1071 && (rb->resval.rlong & 0x7F000000) == 0x02000000)
            alpha = static_cast<std::uint8_t>(rb->resval.rlong & 0xFF);
    acutRelRb(data);
    return alpha;
}
}  // namespace

bool AcDbGiContext::layerTraits(AcDbObjectId layerId, AcGiLayerTraits& traits) {
    // A new entry starts with known false, so an id without a layer record is remembered as well
    // and not looked up again.
    auto [it, inserted] = m_layers.try_emplace(layerId);
    Layer& entry = it->second;
    if (inserted) {
        AcDbStub* s = AcDbIdTable::instance().stub(layerId);
        const AcDbLayerTableRecord* layer = s ? AcDbLayerTableRecord::cast(s->object) : nullptr;
        if (layer) {
            entry.known = true;
            AcGiLayerTraits& t = entry.traits;
            AcCmColor c = layer->color();
            std::int16_t index = c.colorIndex();
            // Only 1 to 255 are usable as a layer's own index; anything else, such as 0 or 256,
            // falls back to 7.
            t.colorIndex = (index >= 1 && index <= 255) ? index : 7;
            t.hasTrueColor = c.isByColor();
            t.rgb = c.rgb();
            t.linetype = layer->linetypeObjectId();
            t.lineWeight = static_cast<std::int16_t>(layer->lineWeight());
            // Negative lineweights are symbolic values, not widths, so all of them become the
            // default weight here.
            if (t.lineWeight < 0) t.lineWeight = AcDb::kLnWtByLwDefault;
            t.isOff = layer->isOff();
            // The viewport's answer is stored with the layer's, which ties the cached entry to
            // this context's one viewport.
            t.isFrozen = layer->isFrozen() || (m_viewport && m_viewport->isLayerFrozenInViewport(layerId));
            t.isLocked = layer->isLocked();
            t.isPlottable = layer->isPlottable();
            t.alpha = layerAlpha(*layer);
            const char* name = nullptr;
            t.isLayerZero = layer->getName(name) == Acad::eOk && name && name[0] == '0' && name[1] == '\0';
        }
    }
    // For an unknown layer the caller's traits stay as they were.
    if (entry.known) traits = entry.traits;
    return entry.known;
}

AcGiContext::LinetypeKind AcDbGiContext::linetypeKind(AcDbObjectId linetypeId) {
    // The kind starts as kOtherLinetype, which therefore stands when the record or its name can't
    // be had.
    auto [it, inserted] = m_linetypes.try_emplace(linetypeId, kOtherLinetype);
    if (inserted) {
        AcDbStub* s = AcDbIdTable::instance().stub(linetypeId);
        const AcDbLinetypeTableRecord* linetype = s ? AcDbLinetypeTableRecord::cast(s->object) : nullptr;
        const char* name = nullptr;
        if (linetype && linetype->getName(name) == Acad::eOk && name) {
            if (strcasecmp(name, "ByLayer") == 0) it->second = kByLayerLinetype;
            else if (strcasecmp(name, "ByBlock") == 0) it->second = kByBlockLinetype;
        }
    }
    return it->second;
}

bool AcDbGiContext::linetypeDashes(AcDbObjectId linetypeId, std::vector<double>& lengths) {
    lengths.clear();
    AcDbStub* s = AcDbIdTable::instance().stub(linetypeId);
    const AcDbLinetypeTableRecord* linetype = s ? AcDbLinetypeTableRecord::cast(s->object) : nullptr;
    if (!linetype) return false;
    for (int i = 0; i < linetype->numDashes(); ++i) lengths.push_back(linetype->dashLengthAt(i));
    // A linetype without dashes also gives false, so the caller can't tell it from a missing
    // record.
    return !lengths.empty();
}

// A text's height is its dash's scale, times its style's fixed height when it has one.
void AcDbGiContext::linetypeTexts(AcDbObjectId linetypeId, std::vector<AcGiLinetypeText>& texts) {
    texts.clear();
    AcDbStub* s = AcDbIdTable::instance().stub(linetypeId);
    const AcDbLinetypeTableRecord* linetype = s ? AcDbLinetypeTableRecord::cast(s->object) : nullptr;
    if (!linetype) return;
    for (int i = 0; i < linetype->numDashes(); ++i) {
        const char* text = nullptr;
        if (linetype->textAt(i, text) != Acad::eOk || !text || !*text) continue;
        AcGiLinetypeText t;
        // Dashes without text are skipped, so a text's place in the list isn't its dash number;
        // the index is stored for that reason.
        t.dash = static_cast<std::size_t>(i);
        t.text = text;
        const AcDbTextStyleFont style = AcDbTextStyleFont::of(linetype->shapeStyleAt(i));
        t.font = style.font;
        // A scale of 0.5 with a style height of 2.0 gives 1.0; with a style height of 0, meaning
        // not fixed, it gives 0.5.
        t.height = linetype->shapeScaleAt(i) * (style.height > 0.0 ? style.height : 1.0);
        t.rotation = linetype->shapeRotationAt(i);
        t.absolute = linetype->shapeIsUcsOrientedAt(i);
        t.offsetX = linetype->shapeOffsetAt(i).x;
        t.offsetY = linetype->shapeOffsetAt(i).y;
        // Drops zero, negative, infinite and NaN heights, so each text in the list has a usable
        // size.
        if (t.height > 0.0 && std::isfinite(t.height)) texts.push_back(std::move(t));
    }
}

double AcDbGiContext::linetypeScale() {
    // Without a database, or with a scale that is zero, negative or not finite, patterns are drawn
    // at 1.0.
    double scale = m_db ? m_db->ltscale() : 1.0;
    return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}
