/*
 * Holds a block's entities as an ordered list of ids, with its begin and end objects in separate
 * slots, and carries them through appending, erasing, filing and walking. An appended entity first
 * joins the block's database, then gets its owner and defaults, and only then enters the list. The
 * binary filing methods mirror each other field by field, while the DXF methods work by group code
 * and leave flags, origin and path to the BLOCK entity. The iterator keeps the block's id instead
 * of a copy of the list, so it looks the list up again at each call and sees later changes.
 */
#include "host/db/tables/AcDbBlockTableRecord.h"

#include "host/db/entities/AcDbBlockBegin.h"
#include "host/db/entities/AcDbBlockEnd.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, "BLOCK_RECORD")
ACRX_DEFINE_MEMBERS(AcDbBlockTableRecordIterator, AcRxObject)

namespace {

// An id counts as live only while its stub holds an object that is not erased. A null id or a stub
// without an object is treated like an erased entity, both in filing and in walking.
bool liveId(AcDbObjectId id) {
    AcDbStub* s = acdbStubOf(id);
    return s && s->object && !s->has(AcDbStub::kErased);
}

// A new entity takes the database's current values where it still has the
// class defaults; what the caller set before appending stays. An entity with
// nothing set takes them all, its class's own defaults included.
void fillDefaults(AcDbEntity* entity, AcDbDatabase* db) {
    // A layer already set marks the entity as prepared by the caller, so none of its other
    // properties are filled either.
    if (!entity->layerId().isNull()) return;
    // Colour takes two tests, because an entity with a true colour must not pass as untouched on
    // its index alone.
    const bool untouched = entity->linetypeId().isNull() && entity->colorIndex() == AcCm::kIndexByLayer &&
                           entity->lineWeight() == AcDb::kLnWtByLayer && entity->linetypeScale() == 1.0 &&
                           !entity->color().isByColor();
    if (untouched) {
        entity->setDatabaseDefaults(db);
        return;
    }
    // Here the caller set something but no layer, so the properties are filled one at a time.
    // Without a current layer the lookup falls back to layer "0"; if that is not found either, the
    // layer stays unset.
    AcDbObjectId layer = db->clayer();
    if (layer.isNull())
        if (auto* table = AcDbSymbolTable::cast(acdbStubOf(db->layerTableId()) ? acdbStubOf(db->layerTableId())->object : nullptr))
            table->getAt("0", layer);
    if (!layer.isNull()) entity->setLayer(layer);
    // From here on a property is replaced only if it still has its class default and the database
    // has something else to offer. With a current linetype scale of 2.5, an entity at 1.0 becomes
    // 2.5, while one set to 3.0 keeps it.
    if (entity->linetypeId().isNull() && !db->celtype().isNull()) entity->setLinetype(db->celtype());
    if (entity->colorIndex() == AcCm::kIndexByLayer && !entity->color().isByColor() && !db->cecolor().isByLayer())
        entity->setColor(db->cecolor());
    if (entity->lineWeight() == AcDb::kLnWtByLayer && db->celweight() != AcDb::kLnWtByLayer)
        entity->setLineWeight(db->celweight());
    if (entity->linetypeScale() == 1.0 && db->celtscale() != 1.0) entity->setLinetypeScale(db->celtscale());
}
}  // namespace

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;

// Body of the simple setters: the statement runs only once checkWrite has agreed, otherwise its
// error is returned and nothing changes. The macro returns on both paths, so it has to come last
// in a method, after any range checks.
#define RIX_SET(STATEMENT)                                                   \
    do {                                                                     \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es; \
        STATEMENT;                                                           \
        return Acad::eOk;                                                    \
    } while (0)

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

// The checks come before the entity is touched, and id is null whenever one of them fails. An
// entity that already has an id is refused, which also keeps it from being listed twice through
// this call.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
    id.setNull();
    if (!entity) return Acad::eNullEntityPointer;
    AcDbDatabase* db = database();
    if (!db) return Acad::eNoDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!entity->objectId().isNull()) return Acad::eAlreadyInDb;
    // Begin and end objects have their own slots and are filed around the entity list, so they may
    // not be listed as entities.
    if (entity->isA() == AcDbBlockBegin::desc() || entity->isA() == AcDbBlockEnd::desc()) return Acad::eIllegalEntityType;
    Acad::ErrorStatus es = db->addAcDbObject(id, entity);
    if (es != Acad::eOk) return es;
    entity->setOwnerId(objectId());
    fillDefaults(entity, db);
    // The id is listed last, so the list gets only entities that the database has accepted.
    m_entities.push_back(id);
    return Acad::eOk;
}

void AcDbBlockTableRecord::appendEntityDirect(AcDbObjectId id) {
    if (!id.isNull()) m_entities.push_back(id);
}

// The iterator is allocated here and belongs to the caller, who must delete it. It finds the block
// by id, so a block outside a database cannot be walked.
Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const {
    iterator = nullptr;
    if (objectId().isNull()) return Acad::eNotInDatabase;
    iterator = new AcDbBlockTableRecordIterator(objectId());
    iterator->start(atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::openBlockBegin(AcDbBlockBegin*& begin, AcDb::OpenMode mode) {
    begin = nullptr;
    if (m_blockBeginId.isNull()) return Acad::eNullObjectId;
    return acdbOpenObject(begin, m_blockBeginId, mode);
}

Acad::ErrorStatus AcDbBlockTableRecord::openBlockEnd(AcDbBlockEnd*& end, AcDb::OpenMode mode) {
    end = nullptr;
    if (m_blockEndId.isNull()) return Acad::eNullObjectId;
    return acdbOpenObject(end, m_blockEndId, mode);
}

// The slot is set even if the object cannot be reached or carries no read values; the rest is then
// skipped. Otherwise the begin object must already be loaded, since its values are copied now.
void AcDbBlockTableRecord::setBlockBeginDirect(AcDbObjectId id) {
    m_blockBeginId = id;
    AcDbStub* s = acdbStubOf(id);
    const auto* begin = s ? AcDbBlockBegin::cast(s->object) : nullptr;
    if (!begin || !begin->readValues().present) return;
    const AcDbBlockBegin::ReadValues& v = begin->readValues();
    std::string name;
    getName(name);
    // A name the record already has wins over the one from the begin object, whereas origin, path,
    // comments and flags are replaced.
    if (name.empty()) setNameDirect(v.name.c_str());
    m_origin = v.origin;
    m_pathName = v.pathName;
    m_comments = v.comments;
    setFlags70Direct(v.flags);
}

void AcDbBlockTableRecord::setBlockEndDirect(AcDbObjectId id) { m_blockEndId = id; }

// Only empty slots are filled, so calling this again on a complete block adds nothing.
Acad::ErrorStatus AcDbBlockTableRecord::createBeginAndEnd() {
    AcDbDatabase* db = database();
    if (!db) return Acad::eNoDatabase;
    auto make = [&](AcDbEntity* entity, AcDbObjectId& slot) {
        AcDbObjectId id;
        // An object the database refuses is still owned here, so it is deleted and its slot stays
        // null.
        if (db->addAcDbObject(id, entity) != Acad::eOk) {
            delete entity;
            return;
        }
        entity->setOwnerId(objectId());
        // Begin and end objects go on layer "0", not on the current layer that appended entities
        // receive.
        AcDbObjectId layer0;
        if (auto* table = AcDbSymbolTable::cast(acdbStubOf(db->layerTableId()) ? acdbStubOf(db->layerTableId())->object : nullptr))
            table->getAt("0", layer0);
        if (!layer0.isNull()) entity->setLayer(layer0);
        entity->close();
        slot = id;
    };
    if (m_blockBeginId.isNull()) make(new AcDbBlockBegin(), m_blockBeginId);
    if (m_blockEndId.isNull()) make(new AcDbBlockEnd(), m_blockEndId);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin) { RIX_SET(m_origin = origin); }

Acad::ErrorStatus AcDbBlockTableRecord::comments(const char*& text) const {
    text = m_comments.c_str();
    return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockTableRecord::setComments(const char* text) { RIX_SET(m_comments = text ? text : ""); }

Acad::ErrorStatus AcDbBlockTableRecord::pathName(const char*& path) const {
    path = m_pathName.c_str();
    return Acad::eOk;
}

// A path makes the block an external reference; an empty one makes it local again.
Acad::ErrorStatus AcDbBlockTableRecord::setPathName(const char* path) {
    // The external flag is derived from the path, so the two change together; null counts as an
    // empty path.
    RIX_SET(m_pathName = path ? path : ""; setFlagBit(kExternal, !m_pathName.empty()));
}

Acad::ErrorStatus AcDbBlockTableRecord::setIsAnonymous(bool anonymous) { RIX_SET(setFlagBit(kAnonymous, anonymous)); }
Acad::ErrorStatus AcDbBlockTableRecord::setHasAttributeDefinitions(bool has) {
    RIX_SET(setFlagBit(kHasAttributes, has));
}
Acad::ErrorStatus AcDbBlockTableRecord::setIsFromOverlayReference(bool overlay) {
    // The overlay flag has meaning only for an external reference, so a path must be set first.
    // This is tested before write access.
    if (!isFromExternalReference()) return Acad::eNotApplicable;
    RIX_SET(setFlagBit(kOverlay, overlay));
}
Acad::ErrorStatus AcDbBlockTableRecord::setLayoutId(AcDbObjectId layoutId) { RIX_SET(m_layoutId = layoutId); }
Acad::ErrorStatus AcDbBlockTableRecord::setBlockInsertUnits(Adesk::Int16 units) {
    if (units < 0 || units > 24) return Acad::eInvalidInput;
    RIX_SET(m_insertUnits = units);
}
Acad::ErrorStatus AcDbBlockTableRecord::setExplodable(bool explodable) { RIX_SET(m_explodable = explodable); }
Acad::ErrorStatus AcDbBlockTableRecord::setBlockScaling(Adesk::UInt8 scaling) {
    if (scaling > 1) return Acad::eInvalidInput;
    RIX_SET(m_scaling = scaling);
}
Acad::ErrorStatus AcDbBlockTableRecord::setPreviewIcon(const std::vector<unsigned char>& bytes) {
    RIX_SET(m_preview = bytes);
}
#undef RIX_SET

// The base class goes first, and if it refuses, the entities are left as they were.
Acad::ErrorStatus AcDbBlockTableRecord::subErase(bool erasing) {
    if (Acad::ErrorStatus es = AcDbSymbolTableRecord::subErase(erasing); es != Acad::eOk) return es;
    auto cascade = [&](AcDbObjectId id) {
        AcDbObject* object = nullptr;
        // Erased objects must be opened too, or unerasing could not reach them. One that cannot be
        // opened is passed over, and the others still follow.
        if (acdbOpenAcDbObject(object, id, AcDb::kForWrite, true) != Acad::eOk) return;
        // An object already in the wanted state is left alone. Unerasing also brings back a listed
        // entity that was erased on its own before the block was.
        if (object->isErased() != erasing) object->erase(erasing);
        object->close();
    };
    for (AcDbObjectId id : m_entities) cascade(id);
    cascade(m_blockBeginId);
    cascade(m_blockEndId);
    return Acad::eOk;
}

// The fields carry no tags, so their order and types must stay in step with dwgInFields; a change
// in one needs the same change in the other.
Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint3d(m_origin);
    filer->writeString(m_comments.c_str());
    filer->writeString(m_pathName.c_str());
    filer->writeSoftPointerId(m_layoutId);
    filer->writeInt16(m_insertUnits);
    filer->writeBool(m_explodable);
    filer->writeUInt8(m_scaling);
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_preview.size()));
    if (!m_preview.empty()) filer->writeBytes(m_preview.data(), m_preview.size());
    filer->writeHardOwnershipId(m_blockBeginId);
    // Erased entities are not filed, as a save leaves them out.
    Adesk::UInt32 live = 0;
    // The count comes before the ids and must use the same test as the loop that writes them. Five
    // ids with two erased give a count of 3 and then three ids.
    for (AcDbObjectId id : m_entities)
        if (liveId(id)) ++live;
    filer->writeUInt32(live);
    for (AcDbObjectId id : m_entities)
        if (liveId(id)) filer->writeHardOwnershipId(id);
    filer->writeHardOwnershipId(m_blockEndId);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint3d(&m_origin);
    char* text = nullptr;
    filer->readString(&text);
    m_comments = text ? text : "";
    acutDelString(text);
    filer->readString(&text);
    m_pathName = text ? text : "";
    acutDelString(text);
    filer->readSoftPointerId(&m_layoutId);
    filer->readInt16(&m_insertUnits);
    filer->readBool(&m_explodable);
    filer->readUInt8(&m_scaling);
    Adesk::UInt32 size = 0;
    filer->readUInt32(&size);
    m_preview.clear();
    // The size is checked before memory is reserved for it: at most 1 << 24, which is 16,777,216
    // bytes, is accepted.
    if (filer->filerStatus() == Acad::eOk && size <= (1u << 24)) {
        m_preview.resize(size);
        if (size) filer->readBytes(m_preview.data(), size);
    }
    filer->readHardOwnershipId(&m_blockBeginId);
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_entities.clear();
    // The filer's status is tested on each pass, so a count larger than the data ends at the first
    // read error.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId id;
        filer->readHardOwnershipId(&id);
        m_entities.push_back(id);
    }
    filer->readHardOwnershipId(&m_blockEndId);
    return filer->filerStatus();
}

// The BLOCK_RECORD entry. Its group 70 is the insert units (R2007 on); the
// block's flags are written with its BLOCK entity.
Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbBlockTableRecord");
    std::string name;
    getName(name);
    filer->writeString(2, name);
    filer->writeObjectId(340, m_layoutId);
    if (filer->dwgVersion() >= AcDb::kDHL_1021) {
        filer->writeInt16(70, m_insertUnits);
        filer->writeInt16(280, m_explodable ? 1 : 0);
        filer->writeInt16(281, m_scaling);
    }
    // The preview goes out in chunks of at most 127 bytes: 300 bytes become 127, 127 and 46. An
    // empty preview writes no group 310.
    for (std::size_t at = 0; at < m_preview.size(); at += 127)
        filer->writeBinaryChunk(310, m_preview.data() + at, std::min<std::size_t>(127, m_preview.size() - at));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbBlockTableRecord");
    // Chunks of group 310 are appended one after another, so the old preview has to go first.
    m_preview.clear();
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        switch (tag.code) {
            case 2: setNameDirect(std::string(tag.text).c_str()); break;
            case 340: m_layoutId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); break;
            case 70: m_insertUnits = static_cast<Adesk::Int16>(tag.integer); break;
            case 280: m_explodable = tag.integer != 0; break;
            // Any nonzero value becomes 1, which keeps the field within the range that
            // setBlockScaling accepts.
            case 281: m_scaling = tag.integer ? 1 : 0; break;
            case 310: {
                // The tag is turned into a result buffer to get at its bytes, which are copied
                // before the buffer is released.
                resbuf* rb = acdbDxfTagToResbuf(filer, tag);
                if (rb && rb->resval.rbinary.buf)
                    m_preview.insert(m_preview.end(), rb->resval.rbinary.buf,
                                     rb->resval.rbinary.buf + rb->resval.rbinary.clen);
                acutRelRb(rb);
                break;
            }
            // The block's references (102 {BLKREFS, 331 ... 102 }): standard, kept quietly.
            case 102: case 331: dxfInKeep(filer, tag); break;
            default: dxfInUnknown(filer, tag);
        }
    }
    return Acad::eOk;
}

// The name is written twice, under groups 2 and 3. The description in group 4 is left out for R12
// and when it is empty.
void AcDbBlockTableRecord::dxfOutBlockBegin(AcDbDxfFiler* filer) const {
    std::string name;
    getName(name);
    filer->writeString(2, name);
    filer->writeInt16(70, flags70());
    filer->writePoint3d(10, m_origin);
    filer->writeString(3, name);
    filer->writeString(1, m_pathName);
    if (!filer->isR12() && !m_comments.empty()) filer->writeString(4, m_comments);
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(AcDbObjectId blockId) : m_blockId(blockId) {}

// Returns the block's own vector, or null if the id leads to no object or to one that is not a
// block. The cast is repeated only when the object or its class has changed; the class is compared
// as well because another object may come to stand at the same address.
const std::vector<AcDbObjectId>* AcDbBlockTableRecordIterator::list() const {
    AcDbStub* s = acdbStubOf(m_blockId);
    const AcDbObject* object = s ? s->object : nullptr;
    if (!object) return nullptr;
    const AcRxClass* cls = object->isA();
    if (object == m_lastBlock && cls == m_lastClass) return m_lastList;
    const auto* block = AcDbBlockTableRecord::cast(object);
    m_lastBlock = object;
    m_lastClass = cls;
    m_lastList = block ? &block->entityIds() : nullptr;
    return m_lastList;
}

// On an empty block a backward start gives index -1 and a forward one 0, and done() is true for
// both. If the first position is not live, the walk moves on in its own direction: with four
// entities and the last erased, a start from the end settles on index 2.
void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
    const auto* ids = list();
    long n = ids ? static_cast<long>(ids->size()) : 0;
    m_index = atBeginning ? 0 : n - 1;
    if (skipDeleted && ids && m_index >= 0 && m_index < n && !liveId((*ids)[m_index])) step(atBeginning, true);
}

bool AcDbBlockTableRecordIterator::done() const {
    const auto* ids = list();
    return !ids || m_index < 0 || m_index >= static_cast<long>(ids->size());
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
    const auto* ids = list();
    if (!ids) return;
    long n = static_cast<long>(ids->size());
    // The index moves at least once before anything is tested. With entities 1 and 2 erased, a
    // step forward from 0 lands on 3. Running off either end leaves -1 or the size, which done()
    // recognises.
    do m_index += forward ? 1 : -1;
    while (skipDeleted && m_index >= 0 && m_index < n && !liveId((*ids)[m_index]));
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
    id.setNull();
    const auto* ids = list();
    // The same bounds as in done(), so a finished walk yields an error and a null id. The entity's
    // erased state is not looked at here.
    if (!ids || m_index < 0 || m_index >= static_cast<long>(ids->size())) return Acad::eInvalidIndex;
    id = (*ids)[static_cast<std::size_t>(m_index)];
    return Acad::eOk;
}

// A walk that does not skip erased entities needs openErased to open them as well.
Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErased) const {
    entity = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getEntityId(id);
    if (es != Acad::eOk) return es;
    return acdbOpenAcDbEntity(entity, id, mode, openErased);
}

// Searches from the front and compares ids only, so an erased entity can be found too. If the id
// is not listed, the position stays where it was.
Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
    const auto* ids = list();
    if (!ids) return Acad::eNotInDatabase;
    for (std::size_t i = 0; i < ids->size(); ++i)
        if ((*ids)[i] == id) {
            m_index = static_cast<long>(i);
            return Acad::eOk;
        }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(const AcDbEntity* entity) {
    if (!entity) return Acad::eNullEntityPointer;
    return seek(entity->objectId());
}
