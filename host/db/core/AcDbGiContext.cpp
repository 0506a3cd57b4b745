/*
 * Answers a drawing stream's questions about layers and linetypes by following an id to its stub
 * and reading the resident record. Layer traits and linetype kinds are looked up once per id and
 * then served from the maps, while dashes and the global scale are read afresh on each call.
 */
#include "host/db/core/AcDbGiContext.h"

#include <strings.h>

#include <cmath>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbLinetypeTableRecord.h"
#include "host/db/core/AcDbStub.h"

bool AcDbGiContext::layerTraits(AcDbObjectId layerId, AcGiLayerTraits& traits) {
    // An id that leads to no layer is remembered too, with known false, so it is not looked up
    // again.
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
            // Indices outside 1 to 255 are replaced by 7, so the caller gets a plain palette
            // index.
            t.colorIndex = (index >= 1 && index <= 255) ? index : 7;
            t.hasTrueColor = c.isByColor();
            t.rgb = c.rgb();
            t.linetype = layer->linetypeObjectId();
            t.lineWeight = static_cast<std::int16_t>(layer->lineWeight());
            // Negative weights are special values and not widths; a layer's are all turned into
            // the default one.
            if (t.lineWeight < 0) t.lineWeight = AcDb::kLnWtByLwDefault;
            t.isOff = layer->isOff();
            t.isFrozen = layer->isFrozen();
            const char* name = nullptr;
            t.isLayerZero = layer->getName(name) == Acad::eOk && name && name[0] == '0' && name[1] == '\0';
        }
    }
    if (entry.known) traits = entry.traits;
    return entry.known;
}

AcGiContext::LinetypeKind AcDbGiContext::linetypeKind(AcDbObjectId linetypeId) {
    // Starts as kOtherLinetype, which is also the lasting answer when the record or its name
    // cannot be read.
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
    // False also for a linetype without dashes, so a true result means at least one length.
    return !lengths.empty();
}

double AcDbGiContext::linetypeScale() {
    double scale = m_db ? m_db->ltscale() : 1.0;
    // Zero, negative and non-finite scales are replaced by 1.
    return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}
