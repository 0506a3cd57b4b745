#pragma once
#include <unordered_map>

#include "host/gi/AcGiContext.h"

class AcDbDatabase;
class AcDbViewport;

// Tells a drawing stream what it needs of a drawing's layers and
// linetypes, read from the records where they stand (nothing is opened).
// The answers are remembered for the context's life: make one per drawing
// pass, so changed layers are seen on the next.
class AcDbGiContext : public AcGiContext {
public:
    // Through a viewport, the layers frozen in it are frozen; the viewport
    // must stay open while the context answers.
    explicit AcDbGiContext(AcDbDatabase* db = nullptr, const AcDbViewport* viewport = nullptr)
        : m_db(db), m_viewport(viewport) {}
    bool layerTraits(AcDbObjectId layerId, AcGiLayerTraits& traits) override;
    LinetypeKind linetypeKind(AcDbObjectId linetypeId) override;
    bool linetypeDashes(AcDbObjectId linetypeId, std::vector<double>& lengths) override;
    void linetypeTexts(AcDbObjectId linetypeId, std::vector<AcGiLinetypeText>& texts) override;
    // $LTSCALE.
    double linetypeScale() override;
    AcDbDatabase* database() const override { return m_db; }

private:
    struct Layer {
        bool known = false;
        AcGiLayerTraits traits;
    };
    AcDbDatabase* m_db;
    const AcDbViewport* m_viewport;
    std::unordered_map<AcDbObjectId, Layer> m_layers;
    std::unordered_map<AcDbObjectId, LinetypeKind> m_linetypes;
};
