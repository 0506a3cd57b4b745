/*
 * Keeps a drawing's objects reachable in two ways: a list of ids in the order the objects joined,
 * and a hash map from handle to id. Both lead to stubs in an id table shared by all databases, and
 * the stub holds the object pointer, the handle and the open flags. Objects enter with the next
 * free handle, with a handle given by a file, or without one until giveHeldHandles numbers them. A
 * handle may be in the map before its object exists, which lets a reader resolve forward
 * references. Changes are passed on to the reactors through the send methods, and the destructor
 * says goodbye to them before it deletes the objects.
 */
#include "host/db/core/AcDbDatabase.h"

#include <utility>

#include <algorithm>

#include "host/db/core/AcDbDatabaseReactor.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbObjectReactor.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/core/AcDbUndoRecorder.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcDbDatabase, AcRxObject)

namespace {
// Handles come mostly in runs, so runs of 64 stay together (consecutive
// slots, few cache lines) while the runs themselves are spread by a hash.
std::size_t slotOf(std::uint64_t handle, std::size_t mask) {
    std::uint64_t run = ((handle >> 6) * 0x9E3779B97F4A7C15ull) >> 20;
    return static_cast<std::size_t>((run << 6) | (handle & 63)) & mask;
}
}  // namespace

// The database registers with the id table first, because each stub made for the default contents
// carries m_tableIndex.
AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool /*noDocument*/)
    : m_tableIndex(AcDbIdTable::instance().registerDatabase(this)) {
    if (buildDefaultDrawing) createDefaultContents();
}

AcDbDatabase::~AcDbDatabase() {
    // The reactors hear goodbye while all objects still exist. A copy is walked because a reactor
    // may remove itself from m_reactors during the call.
    std::vector<AcDbDatabaseReactor*> reactors = m_reactors;
    for (AcDbDatabaseReactor* r : reactors) r->goodbye(this);
    AcDbIdTable& table = AcDbIdTable::instance();
    for (AcDbObjectId id : m_ids) {
        AcDbStub* s = table.stub(id);
        if (!s) continue;
        if (AcDbObject* object = s->object) {
            if (const AcDbVoidPtrArray* list = object->reactors()) {
                // Copied for the same reason: a reactor may detach from the object while it is
                // being told. Persistent entries are skipped, since only the others are object
                // reactor pointers that can be called.
                std::vector<void*> copy(list->begin(), list->end());
                for (void* entry : copy)
                    if (entry && !acdbIsPersistentReactor(entry))
                        static_cast<AcDbObjectReactor*>(entry)->goodbye(object);
            }
            delete object;
            // Cleared at once, so that code running while later objects are destroyed finds no
            // pointer to a deleted one.
            s->object = nullptr;
        }
    }
    // Placeholder stubs are in the handle map only; retire every stub of ours.
    for (std::uint32_t v : m_handleSlots)
        if (AcDbStub* s = table.stub(AcDbObjectId::fromValue(v))) s->database = 0;
    // Ids still held without a handle are in m_ids but not in the handle map, so both lists have
    // to be walked.
    for (AcDbObjectId id : m_ids)
        if (AcDbStub* s = table.stub(id)) s->database = 0;
    // Comes after the stubs have let go of this index, so none of them still names it when it is
    // given up.
    table.unregisterDatabase(m_tableIndex);
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// An index past the end gives the null id, not an error.
AcDbObjectId AcDbDatabase::idAt(std::size_t index) const {
    return index < m_ids.size() ? m_ids[index] : AcDbObjectId::kNull;
}

// Erased objects count until compactErased removes them; ids reserved for forward references do
// not count.
long AcDbDatabase::approxNumObjects() const { return static_cast<long>(m_ids.size()); }

// The seed may be set below handles already in use, because addAcDbObject steps over the taken
// ones.
Acad::ErrorStatus AcDbDatabase::setHandseed(AcDbHandle handseed) {
    if (handseed.isNull()) return Acad::eInvalidInput;
    m_handseed = handseed;
    return Acad::eOk;
}

// The handle map holds id values in an open-addressed table; the handle itself
// is read from the stub, so each entry costs four bytes.
Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                                const AcDbHandle& handle, std::uint32_t) {
    id.setNull();
    if (handle.isNull()) return Acad::eNullHandle;
    AcDbIdTable& table = AcDbIdTable::instance();
    // The probe ends at the first empty slot. There is always one, as place keeps the table at
    // most half full, and this test covers the table before its first entry. A hit may be an id
    // that has no object yet.
    if (!m_handleSlots.empty()) {
        std::size_t mask = m_handleSlots.size() - 1;
        for (std::size_t i = slotOf(handle.value(), mask);; i = (i + 1) & mask) {
            std::uint32_t v = m_handleSlots[i];
            if (v == 0) break;
            AcDbStub* s = table.stub(AcDbObjectId::fromValue(v));
            if (s && s->handle == handle.value()) {
                id = AcDbObjectId::fromValue(v);
                return Acad::eOk;
            }
        }
    }
    if (!createIfNotFound) return Acad::eUnknownHandle;
    // The new id goes into the map but not into m_ids: it has a handle and no object until
    // addAcDbObjectWithHandle fills it.
    id = table.newStub(m_tableIndex, handle.value());
    place(id);
    // Keeps the seed above each handle reserved here. With a seed of 0x20, handle 0x50 moves it to
    // 0x51, while handle 0x10 leaves it alone.
    if (!(handle < m_handseed)) m_handseed = handle + 1;
    return Acad::eOk;
}

// Enters an id under the handle in its stub, so the handle must be set before the call. It does
// not look for duplicates; callers make sure that the handle is new.
void AcDbDatabase::place(AcDbObjectId id) {
    // Doubles the table before it would be more than half full: 64 slots take 32 entries, and the
    // 33rd gives 66 > 64 and a table of 128. The old entries must be placed anew because the mask
    // has changed. The nested calls cannot grow the table again, as it is then at most a quarter
    // full.
    if ((m_handleCount + 1) * 2 > m_handleSlots.size()) {
        std::vector<std::uint32_t> old;
        old.swap(m_handleSlots);
        m_handleSlots.assign(std::max<std::size_t>(64, old.size() * 2), 0);
        m_handleCount = 0;
        for (std::uint32_t v : old)
            if (v) place(AcDbObjectId::fromValue(v));
    }
    AcDbStub* s = AcDbIdTable::instance().stub(id);
    std::size_t mask = m_handleSlots.size() - 1;
    std::size_t i = slotOf(s->handle, mask);
    while (m_handleSlots[i] != 0) i = (i + 1) & mask;
    m_handleSlots[i] = id.asOldId();
    ++m_handleCount;
    if (s->handle > m_maxHandle) m_maxHandle = s->handle;
}

// On failure the id is null and the object is untouched. On success the stub points to the object,
// which is marked new and open for write.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object) {
    id.setNull();
    if (!object) return Acad::eNullObjectPointer;
    if (!object->objectId().isNull()) return Acad::eAlreadyInDb;
    AcDbIdTable& table = AcDbIdTable::instance();
    // The stub gets handle 0 for now and stays out of the handle map, where it could not be found
    // by handle anyway.
    if (m_holdingHandles) {
        id = table.newStub(m_tableIndex, 0);
        m_held.push_back(id);
    } else {
        // Skip handles that a reader placed or a forward reference reserved.
        AcDbObjectId existing;
        // Probing is needed only while the seed is not above the largest handle in the map. With
        // seed 0x2A, largest handle 0x30, and 0x2A and 0x2B taken, the object gets 0x2C and the
        // seed ends at 0x2D.
        if (m_handseed.value() <= m_maxHandle)
            while (getAcDbObjectId(existing, false, m_handseed) == Acad::eOk) ++m_handseed;
        id = table.newStub(m_tableIndex, m_handseed.value());
        ++m_handseed;
    }
    AcDbStub* s = table.stub(id);
    s->object = object;
    s->set(AcDbStub::kWriteOpen, true);
    s->set(AcDbStub::kNewObject, true);
    object->setIdentity(id);
    if (!m_holdingHandles) place(id);
    m_ids.push_back(id);
    // Comes last, so that the recorder sees an id that already leads to its object.
    if (m_undoRecorder) m_undoRecorder->objectAppended(id);
    return Acad::eOk;
}

// Call this once the file has been read. Numbering starts above both the seed and the largest
// handle: with seed 5 and largest 0x2F, two held objects get 0x30 and 0x31, and the seed becomes
// 0x32. The ids do not change, so references made by id meanwhile stay good.
void AcDbDatabase::giveHeldHandles() {
    m_holdingHandles = false;
    std::uint64_t next = std::max(m_handseed.value(), m_maxHandle + 1);
    AcDbIdTable& table = AcDbIdTable::instance();
    for (AcDbObjectId id : m_held) {
        // The handle has to be written before place, which hashes it from the stub.
        table.stub(id)->handle = next++;
        place(id);
    }
    m_held.clear();
    m_held.shrink_to_fit();
    m_handseed = AcDbHandle(next);
}

// For callers that do not need the id separately; the object itself knows it afterwards.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object) {
    AcDbObjectId id;
    return addAcDbObject(id, object);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObjectWithHandle(AcDbObjectId& id, AcDbObject* object,
                                                        AcDbHandle handle) {
    id.setNull();
    if (!object) return Acad::eNullObjectPointer;
    if (!object->objectId().isNull()) return Acad::eAlreadyInDb;
    if (handle.isNull()) return Acad::eNullHandle;
    // Either finds the id that an earlier forward reference reserved or makes a new one, so
    // pointers read before the object lead to it as soon as the stub is filled.
    Acad::ErrorStatus es = getAcDbObjectId(id, true, handle);
    if (es != Acad::eOk) return es;
    AcDbStub* s = AcDbIdTable::instance().stub(id);
    // An erased object holds its handle until compactErased deletes it, so it also counts as in
    // use.
    if (s->object) {
        id.setNull();
        return Acad::eHandleInUse;
    }
    s->object = object;
    object->setIdentity(id);
    m_ids.push_back(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCurrentSpaceId(AcDbObjectId blockId) {
    if (blockId.database() != this) return Acad::eWrongDatabase;
    m_currentSpaceId = blockId;
    return Acad::eOk;
}

AcDbObjectId AcDbDatabase::currentSpaceId() const {
    return m_currentSpaceId.isNull() ? modelSpaceId() : m_currentSpaceId;
}

// Null and repeated reactors are ignored, so each is told once per event and one removeReactor is
// enough. The method can be const because the list is mutable.
void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) const {
    if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) const {
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

// Deletes only erased objects that nobody has open; the others stay in the list in their old
// order. The stub of a deleted object remains in the handle map, so addAcDbObject does not give
// its handle to another object.
void AcDbDatabase::compactErased() {
    AcDbIdTable& table = AcDbIdTable::instance();
    std::vector<AcDbObjectId> kept;
    kept.reserve(m_ids.size());
    for (AcDbObjectId id : m_ids) {
        AcDbStub* s = table.stub(id);
        if (s && s->object && s->has(AcDbStub::kErased) && !s->readers &&
            !s->has(AcDbStub::kWriteOpen) && !s->has(AcDbStub::kNotifyOpen)) {
            delete s->object;
            s->object = nullptr;
            continue;
        }
        kept.push_back(id);
    }
    m_ids.swap(kept);
}

// The pointer returned leads into the database's own string and is good until the name is set
// again.
Acad::ErrorStatus AcDbDatabase::getFilename(const char*& fileName) const {
    fileName = nullptr;
    if (m_fileName.empty()) return Acad::eNotApplicable;
    fileName = m_fileName.c_str();
    return Acad::eOk;
}

// A null name finds nothing, and of sections with equal names the first in the file is returned.
// The pointer leads into the vector, so adding a section may invalidate it.
const AcDbFileSection* AcDbDatabase::fileSection(const char* name) const {
    for (const AcDbFileSection& section : m_fileSections)
        if (name && section.name == name) return &section;
    return nullptr;
}

// Shares the search with the const version. Casting const away is allowed here because this
// database is itself not const.
AcDbFileSection* AcDbDatabase::fileSection(const char* name) {
    return const_cast<AcDbFileSection*>(std::as_const(*this).fileSection(name));
}

void AcDbDatabase::setFilename(const std::string& fileName) { m_fileName = fileName; }

// The flag keeps a file name that is unknown, given as null, apart from one that is known but
// empty.
const char* AcDbDatabase::originalFileName() const {
    return m_hasOriginalFileName ? m_originalFileName.c_str() : nullptr;
}

// The version read also becomes the last saved version, until noteSaved replaces it. The number of
// saves is set separately.
void AcDbDatabase::setFileHistory(const char* originalFileName, AcDb::AcDbDwgVersion version,
                                  AcDb::MaintenanceReleaseVersion maintenance,
                                  AcDb::AcDbDwgVersion savedBy,
                                  AcDb::MaintenanceReleaseVersion savedByMaintenance,
                                  bool savedByHostMaker) {
    m_hasOriginalFileName = originalFileName != nullptr;
    m_originalFileName = originalFileName ? originalFileName : "";
    m_originalFileVersion = version;
    m_originalFileMaintenance = maintenance;
    m_originalSavedByVersion = savedBy;
    m_originalSavedByMaintenance = savedByMaintenance;
    m_lastSavedAsVersion = version;
    m_lastSavedAsMaintenance = maintenance;
    m_savedByHostMaker = savedByHostMaker;
}

// Changes only the last saved values; what is known of the original file stays as it was read.
void AcDbDatabase::noteSaved(AcDb::AcDbDwgVersion version) {
    ++m_numberOfSaves;
    m_lastSavedAsVersion = version;
    m_lastSavedAsMaintenance = AcDb::kMReleaseCurrent;
}

// All ten parameters have the same type, so the compiler does not notice two that are swapped.
// Keep the order when calling.
void AcDbDatabase::setContainerIds(AcDbObjectId blockTable, AcDbObjectId layerTable,
                                   AcDbObjectId textStyleTable, AcDbObjectId linetypeTable,
                                   AcDbObjectId viewTable, AcDbObjectId ucsTable,
                                   AcDbObjectId viewportTable, AcDbObjectId regAppTable,
                                   AcDbObjectId dimStyleTable, AcDbObjectId namedObjectsDictionary) {
    m_blockTableId = blockTable;
    m_layerTableId = layerTable;
    m_textStyleTableId = textStyleTable;
    m_linetypeTableId = linetypeTable;
    m_viewTableId = viewTable;
    m_ucsTableId = ucsTable;
    m_viewportTableId = viewportTable;
    m_regAppTableId = regAppTable;
    m_dimStyleTableId = dimStyleTable;
    m_namedObjectsDictionaryId = namedObjectsDictionary;
}

// Reactors may detach themselves while notified, so each send walks a copy.
#define RIX_SEND(CALL)                                                   \
    do {                                                                 \
        if (m_reactors.empty()) return;                                  \
        std::vector<AcDbDatabaseReactor*> copy = m_reactors;             \
        for (AcDbDatabaseReactor* r : copy) r->CALL;                     \
    } while (0)

// RIX_SEND returns from the method when there are no reactors, so a statement placed after it
// would then be skipped. A reactor added during a send is first told at the next one.
void AcDbDatabase::sendObjectAppended(const AcDbObject* o) const { RIX_SEND(objectAppended(this, o)); }
void AcDbDatabase::sendObjectUnAppended(const AcDbObject* o) const { RIX_SEND(objectUnAppended(this, o)); }
void AcDbDatabase::sendObjectReAppended(const AcDbObject* o) const { RIX_SEND(objectReAppended(this, o)); }
void AcDbDatabase::sendObjectOpenedForModify(const AcDbObject* o) const {
    RIX_SEND(objectOpenedForModify(this, o));
}
void AcDbDatabase::sendObjectModified(const AcDbObject* o) const { RIX_SEND(objectModified(this, o)); }
void AcDbDatabase::sendObjectErased(const AcDbObject* o, bool erased) const {
    RIX_SEND(objectErased(this, o, erased));
}
void AcDbDatabase::sendProxyResurrectionCompleted(const char* appName, AcDbObjectIdArray& objects) const {
    RIX_SEND(proxyResurrectionCompleted(this, appName, objects));
}
// These two carry out the hooks of AcDbHeaderVariables, whose setters call them around a change;
// the success flag reaches the reactors as given.
void AcDbDatabase::headerVariableWillChange(const char* name) { RIX_SEND(headerSysVarWillChange(this, name)); }
void AcDbDatabase::headerVariableChanged(const char* name, bool success) {
    RIX_SEND(headerSysVarChanged(this, name, success));
}
#undef RIX_SEND

// One object serves the whole process. It is made on the first call, and callers must not delete
// it. It does not own the working database, which is why a database clears that pointer when it is
// destroyed.
AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices s_services;
    return &s_services;
}
