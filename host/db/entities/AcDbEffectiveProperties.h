#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "host/db/core/AcDbGiContext.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/gi/AcGiLineStream.h"
#include "host/gi/AcGiTraitResolver.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbViewport;

// An entity's properties as it is drawn: what it declares, and what that
// comes to through its layer and the block references it is reached by.
struct AcDbEffectiveEntry {
    AcDbObjectId entity;
    // The block references the entity is drawn through, outermost first;
    // empty for an entity drawn on its own.
    std::vector<AcDbObjectId> path;
    AcGiDeclaredTraits declared;
    bool invisible = false;  // the entity's own visibility
    AcGiEffectiveTraits effective;
    // Drawn at all: neither the entity nor a reference on the way is
    // invisible, on a frozen layer, or (for the entity) on a layer that is off.
    bool visible = true;
};

// Resolves entities' properties as the drawing stream does, through the same
// resolver (AcGiTraitResolver) and the drawing's layers and linetypes, so
// that what the drawing view shows and what is said of an entity agree.
// Entities are read where they stand; nothing is opened or changed.
class AcDbEffectiveProperties {
public:
    // Through `viewport` (kept open by the caller) the layers frozen in it
    // are frozen too.
    explicit AcDbEffectiveProperties(AcDbDatabase* db, const AcDbViewport* viewport = nullptr);

    // The entity reached through `path` (outermost first). False, with `out`
    // unchanged, when an id of them names no live entity.
    bool resolve(AcDbObjectId entity, const std::vector<AcDbObjectId>& path, AcDbEffectiveEntry& out);

    // Every entity a block reference draws nested, in drawing order: its
    // block's entities, depth first into the references among them, then the
    // reference's attributes. As in the drawing stream, a reference met
    // again inside itself is not drawn, and nesting ends at kMaxNesting.
    // `visit` returns false to stop.
    // The number of entries visited.
    std::size_t forEachNested(AcDbObjectId blockReference,
                              const std::function<bool(const AcDbEffectiveEntry&)>& visit);

    static constexpr int kMaxNesting = AcGiLineStream::kMaxNesting;

private:
    struct Walk;
    bool resolveOne(const AcDbEntity& entity, const AcDbEffectiveEntry* parent, AcDbEffectiveEntry& out);
    bool walk(Walk& walk, const AcDbEffectiveEntry& reference);

    AcDbGiContext m_context;
    AcGiTraitResolver m_resolver;
};
