#include "host/db/entities/AcDbEffectiveProperties.h"

#include <algorithm>

#include "host/db/core/AcDbStub.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/gi/AcGiDrawable.h"

namespace {
const AcDbEntity* liveEntity(AcDbObjectId id) { return AcDbEntity::cast(acdbLiveStubObject(id)); }

const AcDbBlockTableRecord* liveBlock(AcDbObjectId id) { return AcDbBlockTableRecord::cast(acdbLiveStubObject(id)); }

// Takes down what an entity's setAttributes declares, as the stream's frame would.
class DeclaredTraitsRecorder : public AcGiDrawableTraits {
public:
    explicit DeclaredTraitsRecorder(AcGiDeclaredTraits& traits) : m_t(traits) {}
    void setColor(std::uint16_t colorIndex) override { m_t.color = AcCmEntityColor(static_cast<std::int16_t>(colorIndex)); }
    void setTrueColor(const AcCmEntityColor& color) override { m_t.color = color; }
    void setLayer(AcDbObjectId layerId) override {
        m_t.layer = layerId;
        m_t.layerSet = true;
    }
    void setLineType(AcDbObjectId linetypeId) override {
        m_t.linetype = linetypeId;
        m_t.linetypeSet = true;
    }
    void setSelectionMarker(long) override {}
    void setFillType(AcGiFillType) override {}
    void setLineWeight(AcDb::LineWeight lineWeight) override { m_t.lineWeight = lineWeight; }
    void setLineTypeScale(double scale) override { m_t.linetypeScale = scale; }
    void setThickness(double) override {}
    void setPlotStyleName(AcDb::PlotStyleNameType, AcDbObjectId) override {}
    void setTransparency(std::int32_t transparency) override { m_t.transparency = transparency; }
    std::uint16_t color() const override { return static_cast<std::uint16_t>(m_t.color.colorIndex()); }
    AcCmEntityColor trueColor() const override { return m_t.color; }
    AcDbObjectId layerId() const override { return m_t.layer; }
    AcDbObjectId lineTypeId() const override { return m_t.linetype; }
    AcGiFillType fillType() const override { return kAcGiFillNever; }
    AcDb::LineWeight lineWeight() const override { return m_t.lineWeight; }
    double lineTypeScale() const override { return m_t.linetypeScale; }
    double thickness() const override { return 0.0; }
    AcDb::PlotStyleNameType getPlotStyleNameId(AcDbObjectId& id) const override {
        id.setNull();
        return AcDb::kPlotStyleNameByLayer;
    }

private:
    AcGiDeclaredTraits& m_t;
};
}  // namespace

struct AcDbEffectiveProperties::Walk {
    const std::function<bool(const AcDbEffectiveEntry&)>& visit;
    std::size_t visited = 0;
};

AcDbEffectiveProperties::AcDbEffectiveProperties(AcDbDatabase* db, const AcDbViewport* viewport)
    : m_context(db, viewport), m_resolver(&m_context) {}

bool AcDbEffectiveProperties::resolveOne(const AcDbEntity& entity, const AcDbEffectiveEntry* parent,
                                         AcDbEffectiveEntry& out) {
    out.declared = AcGiDeclaredTraits();
    DeclaredTraitsRecorder recorder(out.declared);
    const unsigned attributes = const_cast<AcDbEntity&>(entity).setAttributes(&recorder);
    out.invisible = (attributes & AcGiDrawable::kDrawableIsInvisible) != 0;
    static const AcGiEffectiveTraits kDefaults;
    m_resolver.resolve(out.declared, parent ? parent->effective : kDefaults, parent != nullptr, out.effective);
    const bool nests = (attributes & AcGiDrawable::kDrawableUsesNesting) != 0;
    out.visible = (!parent || parent->visible) && !AcGiTraitResolver::isHidden(out.effective, out.invisible, nests);
    return true;
}

bool AcDbEffectiveProperties::resolve(AcDbObjectId entityId, const std::vector<AcDbObjectId>& path,
                                      AcDbEffectiveEntry& out) {
    const AcDbEntity* entity = liveEntity(entityId);
    if (!entity) return false;
    for (AcDbObjectId id : path)
        if (!liveEntity(id)) return false;
    AcDbEffectiveEntry outer, inner;
    const AcDbEffectiveEntry* parent = nullptr;
    for (AcDbObjectId id : path) {
        inner.entity = id;
        resolveOne(*liveEntity(id), parent, inner);
        outer = inner;
        parent = &outer;
    }
    AcDbEffectiveEntry result;
    result.entity = entityId;
    result.path = path;
    resolveOne(*entity, parent, result);
    out = std::move(result);
    return true;
}

std::size_t AcDbEffectiveProperties::forEachNested(AcDbObjectId blockReference,
                                                   const std::function<bool(const AcDbEffectiveEntry&)>& visit) {
    AcDbEffectiveEntry reference;
    if (!resolve(blockReference, {}, reference)) return 0;
    Walk w{visit, 0};
    walk(w, reference);
    return w.visited;
}

bool AcDbEffectiveProperties::walk(Walk& w, const AcDbEffectiveEntry& reference) {
    const auto* insert = AcDbBlockReference::cast(liveEntity(reference.entity));
    if (!insert) return true;
    AcDbEffectiveEntry entry;
    entry.path = reference.path;
    entry.path.push_back(reference.entity);
    auto visitOne = [&](AcDbObjectId id) {
        const AcDbEntity* entity = liveEntity(id);
        // As the stream: a reference already being drawn is not drawn
        // again, and nesting ends at its depth.
        if (!entity || entry.path.size() + 1 > static_cast<std::size_t>(kMaxNesting) ||
            std::find(entry.path.begin(), entry.path.end(), id) != entry.path.end())
            return true;
        entry.entity = id;
        resolveOne(*entity, &reference, entry);
        ++w.visited;
        if (!w.visit(entry)) return false;
        if (AcDbBlockReference::cast(entity)) {
            const AcDbEffectiveEntry nested = entry;
            if (!walk(w, nested)) return false;
        }
        return true;
    };
    if (const AcDbBlockTableRecord* block = liveBlock(insert->blockTableRecord()))
        for (AcDbObjectId id : block->entityIds())
            if (!visitOne(id)) return false;
    for (AcDbObjectId id : insert->attributeIds())
        if (!visitOne(id)) return false;
    return true;
}
