/*
 * Copies symbol table records, block definitions and entities from one drawing database into
 * another and notes each source and destination id as a pair in a shared id mapping. Objects are
 * copied by filing their DXF fields out and reading them into a fresh object of the same class,
 * with names looked up in the destination and ids sent through the mapping. The tables therefore
 * have to be merged before any entities are cloned. Merging can first be narrowed to what a given
 * set of objects refers to. Block contents go through the same entity cloning as loose entities.
 */
#include "host/app/commands/HostDeepClone.h"

#include <cctype>
#include <vector>

#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb2dVertex.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDb3dPolylineVertex.h"
#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/dimensions/AcDbDimension.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ap/AcDbIdMapping.h"
#include "host/db/entities/AcDbPolyFaceMesh.h"
#include "host/db/entities/AcDbPolygonMesh.h"
#include "host/db/entities/AcDbPolygonMeshVertex.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/filers/AcDbReferenceCollector.h"
#include "host/rx/AcRxClass.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/app/commands/HostCloneFiler.h"

namespace {
// True for the model space and for every paper space, whatever the letter case: only the start is
// compared, so "*Paper_Space0" counts as well as "*PAPER_SPACE".
bool isSpace(const std::string& name) {
    std::string upper;
    for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.rfind("*MODEL_SPACE", 0) == 0 || upper.rfind("*PAPER_SPACE", 0) == 0;
}

// A name for an anonymous block that the table does not have yet: its
// letters ("*U", "*D", ...) and the first free number.
std::string freeAnonymousName(AcDbSymbolTable* table, const std::string& name) {
    // "*U12" gives the stem "*U", and the count starts again at 1, so the result is "*U1" if that
    // is free, not "*U13". A name shorter than two characters falls back to "*U".
    std::string stem = name.size() >= 2 ? name.substr(0, 2) : "*U";
    for (int n = 1;; ++n) {
        std::string candidate = stem + std::to_string(n);
        if (!table->has(candidate.c_str())) return candidate;
    }
}
// The entities a complex entity owns: attributes, vertices, face records.
std::vector<AcDbObjectId> subEntitiesOf(const AcDbEntity* e) {
    // An entity of none of these kinds gives an empty list, so the caller's loop over sub-entities
    // simply does nothing for it.
    if (auto* ref = AcDbBlockReference::cast(e)) return ref->attributeIds();
    if (auto* pline = AcDb2dPolyline::cast(e)) return pline->vertexIds();
    if (auto* pline = AcDb3dPolyline::cast(e)) return pline->vertexIds();
    if (auto* mesh = AcDbPolyFaceMesh::cast(e)) return mesh->vertexIds();
    if (auto* mesh = AcDbPolygonMesh::cast(e)) return mesh->vertexIds();
    return {};
}

// The block a reference inserts or a dimension shows.
AcDbObjectId blockNamedBy(const AcDbEntity* e) {
    if (auto* ref = AcDbBlockReference::cast(e)) return ref->blockTableRecord();
    if (auto* dim = AcDbDimension::cast(e)) return dim->dimBlockId();
    return AcDbObjectId::kNull;
}

// Appends a copied sub-entity to its copied owner; it is open for write afterwards.
Acad::ErrorStatus appendSubEntity(AcDbEntity* owner, AcDbEntity* sub) {
    // Each owner takes only its own kind of sub-entity, so the cast guards against a mismatch. On
    // an error the sub-entity has not been taken over and the caller must delete it.
    if (auto* ref = AcDbBlockReference::cast(owner)) {
        auto* att = AcDbAttribute::cast(sub);
        return att ? ref->appendAttribute(att) : Acad::eNotThatKindOfClass;
    }
    if (auto* pline = AcDb2dPolyline::cast(owner)) {
        auto* v = AcDb2dVertex::cast(sub);
        return v ? pline->appendVertex(v) : Acad::eNotThatKindOfClass;
    }
    if (auto* pline = AcDb3dPolyline::cast(owner)) {
        auto* v = AcDb3dPolylineVertex::cast(sub);
        return v ? pline->appendVertex(v) : Acad::eNotThatKindOfClass;
    }
    if (auto* mesh = AcDbPolyFaceMesh::cast(owner)) return mesh->appendVertex(sub);
    if (auto* mesh = AcDbPolygonMesh::cast(owner)) {
        auto* v = AcDbPolygonMeshVertex::cast(sub);
        return v ? mesh->appendVertex(v) : Acad::eNotThatKindOfClass;
    }
    return Acad::eNotApplicable;
}
}  // namespace

HostDeepClone::HostDeepClone(AcDbDatabase* from, AcDbDatabase* to, AcDbIdMapping& map)
    : m_from(from), m_to(to), m_map(map) {}

// Counts every entity left out but lists each class name once. The commas put around both strings
// make the search match whole names only: ",AcDbFace," is not found in ",AcDbFaceRecord,".
void HostDeepClone::skip(const char* className) {
    ++m_skipped;
    std::string name(className);
    if (("," + m_skippedClasses + ",").find("," + name + ",") != std::string::npos) return;
    m_skippedClasses += (m_skippedClasses.empty() ? "" : ",") + name;
}

// Walks outward from the given ids with a work list and gathers every id reached in m_referenced.
// An earlier restriction is replaced, not added to. Call it before mergeTables, which works from
// the restriction set here.
void HostDeepClone::mergeOnlyWhatIsReferencedBy(const AcDbObjectIdArray& ids) {
    m_restricted = true;
    m_referenced.clear();
    std::vector<AcDbObjectId> queue(ids.begin(), ids.end());
    while (!queue.empty()) {
        AcDbObjectId id = queue.back();
        queue.pop_back();
        // An id already in the set is not followed again, which ends the walk when two blocks
        // insert each other. The id is noted before the object is opened, so a dictionary that
        // leads no further still counts as referenced.
        if (id.isNull() || !m_referenced.insert(id.asOldId()).second) continue;
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
        // Only entities and table records lead on; dictionaries and layouts
        // would reach the whole drawing.
        if (!AcDbEntity::cast(object) && !AcDbSymbolTableRecord::cast(object)) {
            object->close();
            continue;
        }
        // What it files as ids leads on (handles named as such do not).
        AcDbReferenceCollector collector;
        const std::vector<AcDbReferenceCollector::Target> refs = collector.collect(object);
        // The owner is kept out of the queue below. Otherwise a single line in model space would
        // lead to the model space record, and from there to every entity in it.
        AcDbObjectId owner = object->ownerId();
        if (auto* block = AcDbBlockTableRecord::cast(object))
            queue.insert(queue.end(), block->entityIds().begin(), block->entityIds().end());
        object->close();
        for (const AcDbReferenceCollector::Target& r : refs)
            if (r.id != owner && r.kind != AcDbReferenceKind::kHandle && r.kind != AcDbReferenceKind::kXDataHandle)
                queue.push_back(r.id);
    }
}

// Stops at the first table that fails. Blocks come last because their entities name layers,
// linetypes and styles that must already be found in the destination.
bool HostDeepClone::mergeTables(std::string& error) {
    // Linetypes before the layers and styles that name them.
    const std::pair<AcDbObjectId, AcDbObjectId> tables[] = {
        {m_from->regAppTableId(), m_to->regAppTableId()},
        {m_from->linetypeTableId(), m_to->linetypeTableId()},
        {m_from->textStyleTableId(), m_to->textStyleTableId()},
        {m_from->layerTableId(), m_to->layerTableId()},
        {m_from->dimStyleTableId(), m_to->dimStyleTableId()},
    };
    // Extended data names its applications by name: they all come along.
    bool restricted = m_restricted;
    for (const auto& [from, to] : tables) {
        m_restricted = restricted && from != m_from->regAppTableId();
        bool ok = mergeTable(from, to, error);
        // Put back before the result is tested, so that a failure on the way out does not leave
        // the restriction lifted.
        m_restricted = restricted;
        if (!ok) return false;
    }
    return mergeBlocks(error);
}

// A name the destination already has wins: the source record is mapped to the existing one and its
// own settings are not carried over. Only names that are new there are copied. A missing source or
// destination table counts as nothing to do, and a record that cannot be copied is passed over
// without a pair in the mapping; only a destination table that will not open is an error.
bool HostDeepClone::mergeTable(AcDbObjectId fromTable, AcDbObjectId toTable, std::string& error) {
    if (fromTable.isNull() || toTable.isNull()) return true;
    std::vector<AcDbObjectId> records;
    {
        // The ids are gathered first, so that the source table is closed again before the
        // destination's is opened for write.
        AcDbSymbolTable* table = nullptr;
        if (acdbOpenObject(table, fromTable, AcDb::kForRead) != Acad::eOk) return true;
        AcDbSymbolTableIterator* it = nullptr;
        if (table->newIterator(it) == Acad::eOk) {
            for (; !it->done(); it->step()) {
                AcDbObjectId id;
                if (it->getRecordId(id) == Acad::eOk) records.push_back(id);
            }
            delete it;
        }
        table->close();
    }
    AcDbSymbolTable* dest = nullptr;
    if (acdbOpenObject(dest, toTable, AcDb::kForWrite) != Acad::eOk) {
        error = "the destination's tables cannot be opened";
        return false;
    }
    HostCloneFiler filer(m_from, m_to, m_map);
    for (const AcDbObjectId& id : records) {
        AcDbSymbolTableRecord* record = nullptr;
        if (!wanted(id) || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) continue;
        std::string name;
        record->getName(name);
        AcDbObjectId existing;
        if (dest->getAt(name.c_str(), existing) == Acad::eOk) {
            record->close();
            m_map.assign(AcDbIdPair{id, existing, false});
            continue;
        }
        // The filer holds the recorded fields, so the source can be closed before they are played
        // into the copy. The copy must be filled before it is added, as playInto expects an object
        // not yet in a database.
        auto* copy = AcDbSymbolTableRecord::cast(record->isA()->create());
        bool recorded = copy && filer.record(record) == Acad::eOk;
        record->close();
        AcDbObjectId copyId;
        // Until add succeeds the copy belongs to this function, hence the delete; it may be null
        // here when the class could not create an object, which delete allows.
        if (!recorded || filer.playInto(copy) != Acad::eOk || dest->add(copyId, copy) != Acad::eOk) {
            delete copy;
            continue;
        }
        copy->close();
        m_map.assign(AcDbIdPair{id, copyId, true});
    }
    dest->close();
    return true;
}

// Copies block definitions in two passes. Layouts and the model and paper spaces are left out, a
// named block the destination has is mapped to that one, and anonymous blocks are always copied,
// since an equal number says nothing about equal contents.
bool HostDeepClone::mergeBlocks(std::string& error) {
    std::vector<AcDbObjectId> blocks;
    {
        AcDbBlockTable* table = nullptr;
        if (m_from->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return true;
        AcDbBlockTableIterator* it = nullptr;
        if (table->newIterator(it) == Acad::eOk) {
            for (; !it->done(); it->step()) {
                AcDbObjectId id;
                if (it->getRecordId(id) == Acad::eOk) blocks.push_back(id);
            }
            delete it;
        }
        table->close();
    }
    // First every block record, so that blocks inserting each other find
    // their names; then the contents of the ones made.
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> made;
    AcDbBlockTable* dest = nullptr;
    if (m_to->getBlockTable(dest, AcDb::kForWrite) != Acad::eOk) {
        error = "the destination's block table cannot be opened";
        return false;
    }
    for (const AcDbObjectId& id : blocks) {
        AcDbBlockTableRecord* block = nullptr;
        if (!wanted(id) || acdbOpenObject(block, id, AcDb::kForRead) != Acad::eOk) continue;
        std::string name;
        block->getName(name);
        AcDbObjectId existing;
        // The table is asked only for named blocks that are not spaces, so `existing` stays null
        // for a space and no pair is made for it below.
        if (block->isLayout() || isSpace(name) ||
            (!block->isAnonymous() && dest->getAt(name.c_str(), existing) == Acad::eOk)) {
            block->close();
            if (!existing.isNull()) m_map.assign(AcDbIdPair{id, existing, false});
            continue;
        }
        auto* copy = new AcDbBlockTableRecord();
        if (block->isAnonymous() && dest->has(name.c_str())) name = freeAnonymousName(dest, name);
        copy->setName(name.c_str());
        copy->setOrigin(block->origin());
        copy->setIsAnonymous(block->isAnonymous());
        copy->setHasAttributeDefinitions(block->hasAttributeDefinitions());
        const char* comments = nullptr;
        if (block->comments(comments) == Acad::eOk && comments && *comments) copy->setComments(comments);
        copy->setBlockInsertUnits(block->blockInsertUnits());
        copy->setExplodable(block->explodable());
        copy->setBlockScaling(block->blockScaling());
        block->close();
        AcDbObjectId copyId;
        if (dest->add(copyId, copy) != Acad::eOk) {
            delete copy;
            continue;
        }
        copy->close();
        m_map.assign(AcDbIdPair{id, copyId, true});
        // Only blocks created here get contents in the second pass; one that was already in the
        // destination keeps its entities as they are.
        made.emplace_back(id, copyId);
    }
    dest->close();
    for (const auto& [from, to] : made) {
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, from, AcDb::kForRead) != Acad::eOk) continue;
        // The list is copied so that the block can be closed before cloneEntities opens its
        // entities one by one.
        AcDbObjectIdArray ids;
        for (const AcDbObjectId& e : block->entityIds()) ids.append(e);
        block->close();
        if (!cloneEntities(ids, to, error)) return false;
    }
    return true;
}

// Gives a new entity that is in no database yet and belongs to the caller, or null when the class
// is a proxy, cannot create an object or fails to file. The source must be open for read and stays
// open.
AcDbEntity* HostDeepClone::copyOf(const AcDbEntity* source) {
    // Proxies keep tags only their application understands.
    if (source->isKindOf(AcDbProxyEntity::desc())) return nullptr;
    auto* copy = AcDbEntity::cast(source->isA()->create());
    if (!copy) return nullptr;
    HostCloneFiler filer(m_from, m_to, m_map);
    if (filer.record(source) != Acad::eOk || filer.playInto(copy) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

// Appends copies of the entities to destBlock in the order of the ids. An entity that cannot be
// opened is passed over and one that cannot be copied is counted by skip; neither is an error.
// False comes only when the block cannot be opened or refuses a copy, and the copies made before
// that remain.
bool HostDeepClone::cloneEntities(const AcDbObjectIdArray& ids, AcDbObjectId destBlock, std::string& error) {
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* source = nullptr;
        if (acdbOpenObject(source, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbEntity* copy = copyOf(source);
        // All that is needed later is taken from the source while it is open: its sub-entities,
        // its block and its extended data.
        std::vector<AcDbObjectId> subEntities = subEntitiesOf(source);
        AcDbObjectId sourceBlock = blockNamedBy(source);
        if (!copy) skip(source->isA()->name());
        resbuf* xdata = copy ? source->xData() : nullptr;
        source->close();
        if (!copy) continue;
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, destBlock, AcDb::kForWrite) != Acad::eOk) {
            if (xdata) acutRelRb(xdata);
            delete copy;
            error = "the destination block cannot be opened";
            return false;
        }
        AcDbObjectId copyId;
        Acad::ErrorStatus es = block->appendAcDbEntity(copyId, copy);
        block->close();
        // Extended data goes on only once the copy is in the destination. The list has to be
        // released here whether or not the append worked.
        if (es == Acad::eOk && xdata) copy->setXData(xdata);
        if (xdata) acutRelRb(xdata);
        if (es != Acad::eOk) {
            delete copy;
            error = std::string("an entity cannot be added: ") + Acad::errorStatusName(es);
            return false;
        }
        m_map.assign(AcDbIdPair{id, copyId, true});
        // The copy found its block by name; an anonymous block may have been
        // renamed on the way, so the mapping decides.
        AcDbIdPair target{sourceBlock, AcDbObjectId::kNull, false};
        // Say a dimension shows "*D3" and the destination has a "*D3" of its own: the block was
        // copied as "*D1", the name lookup found the wrong one, and the mapping leads to "*D1".
        // Without a pair the block found by name stays.
        if (!sourceBlock.isNull() && m_map.compute(target)) {
            if (auto* ref = AcDbBlockReference::cast(copy)) ref->setBlockTableRecord(target.value);
            else if (auto* dim = AcDbDimension::cast(copy)) dim->setDimBlockId(target.value);
        }
        // Sub-entities follow once their owner is in the destination, and the owner stays open for
        // write throughout. One that cannot be copied or appended is dropped and the rest go on.
        for (const AcDbObjectId& subId : subEntities) {
            AcDbEntity* sub = nullptr;
            if (acdbOpenObject(sub, subId, AcDb::kForRead) != Acad::eOk) continue;
            AcDbEntity* subCopy = copyOf(sub);
            sub->close();
            if (!subCopy || appendSubEntity(copy, subCopy) != Acad::eOk) {
                delete subCopy;
                continue;
            }
            // The id is read after the append, as the copy has none before it is in the database.
            m_map.assign(AcDbIdPair{subId, subCopy->objectId(), true});
            subCopy->close();
        }
        copy->close();
    }
    return true;
}
