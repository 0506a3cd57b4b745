/*
 * Runs the open, close and erase protocol of database objects and keeps their owner, reactors,
 * extension dictionary and extended data. The open state lives in the AcDbStub found through the
 * object's id, so acdbOpenAcDbObject, upgradeOpen, downgradeOpen and close all work on the same
 * flags and reader count. Opening for write tells the undo recorder, the database and the reactors
 * at once; the matching close reports the object as modified or appended. Reactors and the other
 * optional data sit in an AcDbObjectExtras that is allocated on first need. An object without a
 * stub counts as readable and writable, but cannot be opened, closed or erased.
 */
#include "host/db/core/AcDbObject.h"

#include <cstring>
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/core/AcDbObjectExtras.h"
#include "host/db/core/AcDbObjectReactor.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/core/AcDbUndoRecorder.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbObject, AcGiDrawable, nullptr)

AcDbObjectExtras::AcDbObjectExtras(const AcDbObjectExtras& other)
    : extensionDictionary(other.extensionDictionary),
      reactors(other.reactors),
      xdata(acutCopyRbChain(other.xdata)),
      appGroups(acutCopyRbChain(other.appGroups)) {}

AcDbObjectExtras& AcDbObjectExtras::operator=(const AcDbObjectExtras& other) {
    // Without this test the release below would free the very chain that is copied next.
    if (this == &other) return *this;
    extensionDictionary = other.extensionDictionary;
    reactors = other.reactors;
    acutRelRb(xdata);
    xdata = acutCopyRbChain(other.xdata);
    acutRelRb(appGroups);
    appGroups = acutCopyRbChain(other.appGroups);
    return *this;
}

AcDbObjectExtras::~AcDbObjectExtras() {
    acutRelRb(xdata);
    acutRelRb(appGroups);
}

namespace {

// Calls fn for every live reactor of the object: transient ones directly,
// persistent ones on their object, which receives notifications as it is.
template <typename Fn>
void forEachReactor(const AcDbObject* object, Fn&& fn) {
    const AcDbVoidPtrArray* list = object->reactors();
    if (!list || list->isEmpty()) return;
    std::vector<void*> copy(list->begin(), list->end());  // reactors may detach while notified
    for (void* entry : copy) {
        if (!entry) continue;
        if (acdbIsPersistentReactor(entry)) {
            AcDbStub* s = acdbStubOf(acdbPersistentReactorObjectId(entry));
            // An id whose object is absent or erased is passed over, but its marker stays in the
            // list.
            if (s && s->object && !s->has(AcDbStub::kErased)) fn(nullptr, s->object);
        } else {
            fn(static_cast<AcDbObjectReactor*>(entry), nullptr);
        }
    }
}
}  // namespace

AcDbObject::AcDbObject() = default;

// The copy carries the same id and therefore shares the source's stub: isWriteEnabled() or
// isErased() on the copy answers for the source.
AcDbObject::AcDbObject(const AcDbObject& other)
    : AcGiDrawable(other),
      m_id(other.m_id),
      m_ownerId(other.m_ownerId),
      m_extras(other.m_extras ? std::make_unique<AcDbObjectExtras>(*other.m_extras) : nullptr) {}

AcDbObject& AcDbObject::operator=(const AcDbObject& other) {
    if (this == &other) return *this;
    m_id = other.m_id;
    m_ownerId = other.m_ownerId;
    // The target's own reactors, extended data and groups go with its old extras; nothing is
    // merged.
    m_extras = other.m_extras ? std::make_unique<AcDbObjectExtras>(*other.m_extras) : nullptr;
    return *this;
}

AcDbObject::~AcDbObject() = default;

AcDbObjectExtras& AcDbObject::extras() const {
    // Callers that only read test m_extras themselves, so asking an object about data it lacks
    // allocates nothing.
    if (!m_extras) m_extras = std::make_unique<AcDbObjectExtras>();
    return *m_extras;
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) {
    m_ownerId = ownerId;
    return Acad::eOk;
}

AcDbDatabase* AcDbObject::database() const { return m_id.database(); }

void AcDbObject::getAcDbHandle(AcDbHandle& handle) const { handle = m_id.handle(); }

AcDbHandle AcDbObject::handle() const { return m_id.handle(); }

bool AcDbObject::isReadEnabled() const {
    AcDbStub* s = acdbStubOf(m_id);
    // An object outside a database has no stub and passes, so it can be filled before it is added.
    // One opened only for notify does not pass.
    return !s || s->readers > 0 || s->has(AcDbStub::kWriteOpen);
}

bool AcDbObject::isWriteEnabled() const {
    AcDbStub* s = acdbStubOf(m_id);
    return !s || s->has(AcDbStub::kWriteOpen);
}

bool AcDbObject::isNotifyEnabled() const {
    AcDbStub* s = acdbStubOf(m_id);
    return s && s->has(AcDbStub::kNotifyOpen);
}

bool AcDbObject::isErased() const {
    AcDbStub* s = acdbStubOf(m_id);
    return s && s->has(AcDbStub::kErased);
}

bool AcDbObject::isNewObject() const {
    AcDbStub* s = acdbStubOf(m_id);
    return s && s->has(AcDbStub::kNewObject);
}

// Common tail of both ways to reach write access, upgradeOpen and acdbOpenAcDbObject. Both set
// kWriteOpen first, so those notified find the object write-open.
static void notifyOpenedForModify(AcDbObject* object, AcDbStub* s) {
    // The recorder comes before the other listeners and before the caller gets to change anything,
    // so it still sees the old state. A new object has no earlier state to keep.
    if (AcDbUndoRecorder* undo = object->database()->undoRecorder())
        if (!s->has(AcDbStub::kNewObject)) undo->objectWillChange(object);
    // Set on opening, not on an actual change: a write open that alters nothing still sends
    // modified when it is closed.
    s->set(AcDbStub::kModified, true);
    object->database()->sendObjectOpenedForModify(object);
    forEachReactor(object, [&](AcDbObjectReactor* r, AcDbObject* p) {
        if (r) r->openedForModify(object);
        else if (p) p->openedForModify(object);
    });
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    AcDbStub* s = acdbStubOf(m_id);
    if (!s) return Acad::eNotInDatabase;
    if (s->has(AcDbStub::kWriteOpen)) return Acad::eWasOpenedForWrite;
    // The caller must hold the sole read open. With two readers this gives eWasOpenedForRead, with
    // none eNotOpenForRead.
    if (s->readers != 1) return s->readers ? Acad::eWasOpenedForRead : Acad::eNotOpenForRead;
    // subOpen can refuse while the stub is still untouched, which leaves the read open as it was.
    Acad::ErrorStatus es = subOpen(AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    // The read open turns into the write open instead of adding to it, so one close() ends it.
    s->readers = 0;
    s->set(AcDbStub::kWriteOpen, true);
    notifyOpenedForModify(this, s);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    AcDbStub* s = acdbStubOf(m_id);
    if (!s) return Acad::eNotInDatabase;
    if (!s->has(AcDbStub::kWriteOpen)) return Acad::eNotOpenForWrite;
    // Going through close() sends the appended or modified notifications now, not when the
    // remaining read open ends.
    Acad::ErrorStatus es = close();
    if (es != Acad::eOk) return es;
    s->readers = 1;
    return Acad::eOk;
}

// Ends one open per call, looking for a write open first, then a reader, then a notify open.
// Notifications go out only when a write open ends.
Acad::ErrorStatus AcDbObject::close() {
    AcDbStub* s = acdbStubOf(m_id);
    if (!s) return Acad::eNotInDatabase;
    if (s->has(AcDbStub::kWriteOpen)) {
        // Cleared before anyone is notified, so a reactor can open the object again from its
        // callback.
        s->set(AcDbStub::kWriteOpen, false);
        AcDbDatabase* db = database();
        // The first close after creation reports the object as appended and not also as modified.
        if (s->has(AcDbStub::kNewObject)) {
            s->set(AcDbStub::kNewObject, false);
            s->set(AcDbStub::kModified, false);
            db->sendObjectAppended(this);
        } else if (s->has(AcDbStub::kModified)) {
            // Reset before the callbacks, so a reactor that opens the object for write starts a
            // new cycle with its own modified notification.
            s->set(AcDbStub::kModified, false);
            forEachReactor(this, [&](AcDbObjectReactor* r, AcDbObject* p) {
                if (r) r->modified(this);
                else if (p) p->modified(this);
            });
            db->sendObjectModified(this);
        }
        AcDbObjectId id = m_id;
        // Sent after new and modified objects alike, and with the id alone, as the object is no
        // longer open.
        forEachReactor(this, [&](AcDbObjectReactor* r, AcDbObject* p) {
            if (r) r->objectClosed(id);
            else if (p) p->objectClosed(id);
        });
        return Acad::eOk;
    }
    if (s->readers > 0) {
        // Other readers keep their access: from 3 the count falls to 2, and two more calls are
        // needed.
        --s->readers;
        return Acad::eOk;
    }
    if (s->has(AcDbStub::kNotifyOpen)) {
        s->set(AcDbStub::kNotifyOpen, false);
        return Acad::eOk;
    }
    return Acad::eNotOpenForRead;
}

// Works in both directions: true erases, false brings the object back. Either way it must be open
// for write, and for an erased object that takes an open with openErased set.
Acad::ErrorStatus AcDbObject::erase(bool erasing) {
    AcDbStub* s = acdbStubOf(m_id);
    if (!s) return Acad::eNotInDatabase;
    if (!s->has(AcDbStub::kWriteOpen)) return Acad::eNotOpenForWrite;
    // Asking for the state the object already has is an error, so listeners hear only of real
    // changes.
    if (s->has(AcDbStub::kErased) == erasing) return erasing ? Acad::eWasErased : Acad::eWasNotErased;
    Acad::ErrorStatus es = subErase(erasing);
    if (es != Acad::eOk) return es;
    // Changed before the notifications, so isErased() gives the new answer inside a callback. The
    // object stays open and the caller still has to close it.
    s->set(AcDbStub::kErased, erasing);
    database()->sendObjectErased(this, erasing);
    forEachReactor(this, [&](AcDbObjectReactor* r, AcDbObject* p) {
        if (r) r->erased(this, erasing);
        else if (p) p->erased(this, erasing);
    });
    return Acad::eOk;
}

// The defaults let each open and erase through. Any status other than eOk makes the callers stop
// before they change the stub.
Acad::ErrorStatus AcDbObject::subOpen(AcDb::OpenMode) { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subErase(bool) { return Acad::eOk; }

AcDbObjectId AcDbObject::extensionDictionary() const {
    return m_extras ? m_extras->extensionDictionary : AcDbObjectId::kNull;
}

void AcDbObject::setExtensionDictionary(AcDbObjectId id) {
    // Clearing what was never set must not allocate extras; dwgInFields comes here with a null id
    // for an object without a dictionary.
    if (id.isNull() && !m_extras) return;
    extras().extensionDictionary = id;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    AcDbDatabase* db = database();
    if (!db) return Acad::eNoDatabase;
    if (!extensionDictionary().isNull()) return Acad::eAlreadyInDb;
    auto* dict = new AcDbDictionary();
    AcDbObjectId dictId;
    Acad::ErrorStatus es = db->addAcDbObject(dictId, dict);
    if (es != Acad::eOk) {
        // Until the database has accepted the dictionary it belongs to this function; afterwards
        // it must not be deleted here.
        delete dict;
        return es;
    }
    dict->setOwnerId(m_id);
    // Makes this object a persistent reactor of its dictionary, so it is told of later changes
    // there. Owner and reactor are set while the dictionary is still open, before close()
    // announces it.
    dict->addPersistentReactor(m_id);
    dict->close();
    extras().extensionDictionary = dictId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    AcDbObjectId dictId = extensionDictionary();
    // Having no dictionary counts as success, so callers need not ask first.
    if (dictId.isNull()) return Acad::eOk;
    AcDbDictionary* dict = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(dict, dictId, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    // Entries would be lost with the dictionary, so a filled one is refused, and closed again to
    // leave no write open behind.
    if (dict->numEntries() > 0) {
        dict->close();
        return Acad::eContainerNotEmpty;
    }
    dict->erase();
    dict->close();
    extras().extensionDictionary.setNull();
    return Acad::eOk;
}

// Extended data is kept as one chain; each application's part runs from its
// 1001 buffer to the next 1001 buffer.
static bool isAppStart(const resbuf* rb) { return rb && rb->restype == 1001; }

// Application names match without regard to case; a missing name on either side matches nothing.
static bool sameApp(const resbuf* rb, const char* name) {
    return rb->resval.rstring && name && strcasecmp(rb->resval.rstring, name) == 0;
}

resbuf* AcDbObject::xData(const char* regappName) const {
    if (!m_extras || !m_extras->xdata) return nullptr;
    bool all = !regappName || std::strcmp(regappName, "*") == 0;
    if (all) return acutCopyRbChain(m_extras->xdata);
    for (const resbuf* rb = m_extras->xdata; rb; rb = rb->rbnext) {
        if (!isAppStart(rb) || !sameApp(rb, regappName)) continue;
        resbuf* head = nullptr;
        resbuf** tail = &head;
        const resbuf* end = rb->rbnext;
        while (end && !isAppStart(end)) end = end->rbnext;
        for (const resbuf* p = rb; p != end; p = p->rbnext) {
            // acutCopyRbChain follows rbnext to the end of a chain. A detached single buffer keeps
            // it from running on into the next application's data.
            resbuf single = *p;
            single.rbnext = nullptr;
            *tail = acutCopyRbChain(&single);
            tail = &(*tail)->rbnext;
        }
        return head;
    }
    return nullptr;
}

bool AcDbObject::hasXData() const { return m_extras && m_extras->xdata; }

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // Data ahead of the first 1001 buffer would belong to no application; it is rejected before
    // anything is touched.
    if (xdata && !isAppStart(xdata)) return Acad::eInvalidResBuf;
    // Each application named in xdata replaces its part; a name with no data removes it.
    AcDbObjectExtras& ex = extras();
    // Each pass handles one part, from app up to but not including end. A null xdata makes no pass
    // and leaves the chain as it is.
    for (const resbuf* app = xdata; app;) {
        const resbuf* end = app->rbnext;
        while (end && !isAppStart(end)) end = end->rbnext;
        // Drop the existing part of this application.
        resbuf** link = &ex.xdata;
        // link is the pointer that leads to the current buffer, so the first part is removed like
        // any other. After a removal it stays put and tests whatever moved up.
        while (*link) {
            if (isAppStart(*link) && sameApp(*link, app->resval.rstring)) {
                resbuf* first = *link;
                resbuf* last = first;
                while (last->rbnext && !isAppStart(last->rbnext)) last = last->rbnext;
                *link = last->rbnext;
                // Cut the part off first, or the release would take all the applications after it
                // too.
                last->rbnext = nullptr;
                acutRelRb(first);
            } else {
                link = &(*link)->rbnext;
            }
        }
        // A lone 1001 buffer has end right behind it and so only removes. A replaced part moves to
        // the back: with A and B stored, new data for A leaves B, A.
        if (app->rbnext != end) {
            resbuf** tail = &ex.xdata;
            while (*tail) tail = &(*tail)->rbnext;
            // Buffers are copied one by one as in xData, and the caller keeps its own chain.
            for (const resbuf* p = app; p != end; p = p->rbnext) {
                resbuf single = *p;
                single.rbnext = nullptr;
                *tail = acutCopyRbChain(&single);
                tail = &(*tail)->rbnext;
            }
        }
        app = end;
    }
    // Sent at once while the object is still open for write, whereas modified waits for close().
    forEachReactor(this, [&](AcDbObjectReactor* r, AcDbObject* p) {
        if (r) r->modifiedXData(this);
        else if (p) p->modifiedXData(this);
    });
    return Acad::eOk;
}

const resbuf* AcDbObject::applicationGroups() const { return m_extras ? m_extras->appGroups : nullptr; }

// Takes over the chain without copying it: the extras release it later, so the caller must not.
void AcDbObject::setApplicationGroups(resbuf* groups) {
    if (!groups && !m_extras) return;
    acutRelRb(extras().appGroups);
    extras().appGroups = groups;
}

const AcDbVoidPtrArray* AcDbObject::reactors() const {
    // An empty list is reported as null, so callers can treat no extras and no reactors alike.
    return (m_extras && !m_extras->reactors.isEmpty()) ? &m_extras->reactors : nullptr;
}

void AcDbObject::addReactor(AcDbObjectReactor* reactor) const {
    if (!reactor) return;
    AcDbVoidPtrArray& list = extras().reactors;
    // A reactor added twice is listed once and is notified once per event. Attaching it needs no
    // write open.
    if (!list.contains(reactor)) list.append(reactor);
}

void AcDbObject::removeReactor(AcDbObjectReactor* reactor) const {
    if (m_extras) m_extras->reactors.remove(reactor);
}

Acad::ErrorStatus AcDbObject::addPersistentReactor(AcDbObjectId reactorId) {
    if (reactorId.isNull()) return Acad::eNullObjectId;
    // Persistent reactors share the list with the transient ones; the marker form tells them
    // apart.
    void* marker = acdbPersistentReactorMarker(reactorId);
    AcDbVoidPtrArray& list = extras().reactors;
    if (!list.contains(marker)) list.append(marker);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactorId) {
    // Removing a reactor that is not attached also ends in eOk.
    if (m_extras) m_extras->reactors.remove(acdbPersistentReactorMarker(reactorId));
    return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactorId) const {
    return m_extras && m_extras->reactors.contains(acdbPersistentReactorMarker(reactorId));
}

// Writes owner, reactor count, reactor ids and extension dictionary, in the order dwgInFields
// reads them. A change here needs the same change there.
Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
    if (!filer) return Acad::eNullPtr;
    filer->writeSoftPointerId(m_ownerId);
    // Transient reactors are addresses of this process and mean nothing in a file. Collecting
    // first also gives the right count: three entries with one transient write 2.
    std::vector<AcDbObjectId> persistent;
    if (const AcDbVoidPtrArray* list = reactors())
        for (void* entry : *list)
            if (acdbIsPersistentReactor(entry)) persistent.push_back(acdbPersistentReactorObjectId(entry));
    filer->writeInt32(static_cast<Adesk::Int32>(persistent.size()));
    for (AcDbObjectId id : persistent) filer->writeSoftPointerId(id);
    // Written even when null, so the reader finds the field in each record.
    filer->writeHardOwnershipId(extensionDictionary());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
    if (!filer) return Acad::eNullPtr;
    AcDbObjectId owner;
    filer->readSoftPointerId(&owner);
    m_ownerId = owner;
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    // The persistent reactors read below replace the present ones, while transient reactors stay
    // attached when fields are read into a live object.
    if (m_extras) {
        AcDbVoidPtrArray kept;
        for (void* entry : m_extras->reactors)
            if (!acdbIsPersistentReactor(entry)) kept.append(entry);
        m_extras->reactors = kept;
    }
    // The status test ends the loop at the first failed read, however large the count; a negative
    // count reads nothing. Null and repeated ids are dropped by addPersistentReactor.
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId id;
        filer->readSoftPointerId(&id);
        addPersistentReactor(id);
    }
    AcDbObjectId dict;
    filer->readHardOwnershipId(&dict);
    setExtensionDictionary(dict);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler*) const { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler*) { return Acad::eOk; }

// An object that serves as a persistent reactor is notified through members of this group; by
// default it ignores the event.
void AcDbObject::cancelled(const AcDbObject*) {}
void AcDbObject::copied(const AcDbObject*, const AcDbObject*) {}
void AcDbObject::erased(const AcDbObject*, bool) {}
void AcDbObject::goodbye(const AcDbObject*) {}
void AcDbObject::openedForModify(const AcDbObject*) {}
void AcDbObject::modified(const AcDbObject*) {}
void AcDbObject::modifiedXData(const AcDbObject*) {}
void AcDbObject::unappended(const AcDbObject*) {}
void AcDbObject::reappended(const AcDbObject*) {}
void AcDbObject::objectClosed(AcDbObjectId) {}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
    // Stays null on each failure, so the caller never holds an object it did not open.
    object = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    AcDbStub* s = acdbStubOf(id);
    if (!s) return Acad::eInvalidInput;
    if (!s->object) return Acad::eUnknownHandle;
    if (s->has(AcDbStub::kErased) && !openErased) return Acad::eWasErased;
    switch (mode) {
        case AcDb::kForRead:
            if (s->has(AcDbStub::kWriteOpen)) return Acad::eWasOpenedForWrite;
            // The reader count stops at 65535 instead of going past it.
            if (s->readers == 0xffff) return Acad::eAtMaxReaders;
            if (Acad::ErrorStatus es = s->object->subOpen(mode); es != Acad::eOk) return es;
            ++s->readers;
            break;
        case AcDb::kForWrite:
            if (s->has(AcDbStub::kWriteOpen)) return Acad::eWasOpenedForWrite;
            // A writer needs the object to itself: one reader or a notify open is enough to refuse
            // it.
            if (s->readers > 0) return Acad::eWasOpenedForRead;
            if (s->has(AcDbStub::kNotifyOpen)) return Acad::eWasOpenedForNotify;
            if (Acad::ErrorStatus es = s->object->subOpen(mode); es != Acad::eOk) return es;
            // Set only after subOpen has agreed, so a refusal leaves nothing to undo.
            s->set(AcDbStub::kWriteOpen, true);
            notifyOpenedForModify(s->object, s);
            break;
        case AcDb::kForNotify:
            // Opening for notify goes ahead beside readers or a writer and does not ask subOpen,
            // but there can be just one at a time.
            if (s->has(AcDbStub::kNotifyOpen)) return Acad::eWasOpenedForNotify;
            s->set(AcDbStub::kNotifyOpen, true);
            break;
        default:
            return Acad::eInvalidOpenState;
    }
    object = s->object;
    return Acad::eOk;
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased) {
    return acdbOpenAcDbObject(object, id, mode, openErased);
}

// Persistent reactors are stored as the id shifted left with the low bit set;
// real reactor pointers are aligned and never have it.
bool acdbIsPersistentReactor(const void* reactor) {
    return (reinterpret_cast<std::uintptr_t>(reactor) & 1u) != 0;
}

AcDbObjectId acdbPersistentReactorObjectId(const void* reactor) {
    // An ordinary reactor pointer gives the null id, not a number made from its address.
    if (!acdbIsPersistentReactor(reactor)) return AcDbObjectId::kNull;
    return AcDbObjectId::fromValue(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(reactor) >> 1));
}

void* acdbPersistentReactorMarker(AcDbObjectId id) {
    // Id 5 becomes 11, and 11 shifted right gives 5 again. Equal ids give equal markers, which is
    // what lets contains and remove find them by value. Widening before the shift keeps the top
    // bit of a 32-bit id where pointers have 64 bits.
    return reinterpret_cast<void*>((static_cast<std::uintptr_t>(id.asOldId()) << 1) | 1u);
}
