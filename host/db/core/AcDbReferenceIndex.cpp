#include "host/db/core/AcDbReferenceIndex.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDatabaseReactor.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbStub.h"

namespace {
// The indexes by the database's number in the id table; one thread, no locks.
std::unordered_map<std::uint32_t, std::unique_ptr<AcDbReferenceIndex>>& indexes() {
    static auto* s_indexes = new std::unordered_map<std::uint32_t, std::unique_ptr<AcDbReferenceIndex>>();
    return *s_indexes;
}

std::uint64_t mix(std::uint64_t digest, std::uint64_t value) {
    digest ^= value + 0x9E3779B97F4A7C15ull + (digest << 6) + (digest >> 2);
    return digest * 0xFF51AFD7ED558CCDull;
}
}  // namespace

// Marks what the database says changed; the index files it again when asked.
class AcDbReferenceIndex::Watcher : public AcDbDatabaseReactor {
public:
    explicit Watcher(AcDbReferenceIndex* index) : m_index(index) {}
    // An owner files only its live members (a table its records, a block
    // its entities), so what comes, goes or comes back changes its owner's
    // references too, though the owner is not told.
    void objectAppended(const AcDbDatabase*, const AcDbObject* o) override { withOwner(o); }
    void objectUnAppended(const AcDbDatabase*, const AcDbObject* o) override { withOwner(o); }
    void objectReAppended(const AcDbDatabase*, const AcDbObject* o) override { withOwner(o); }
    void objectErased(const AcDbDatabase*, const AcDbObject* o, bool) override { withOwner(o); }
    void objectModified(const AcDbDatabase*, const AcDbObject* o) override { m_index->markChanged(o->objectId()); }
    void proxyResurrectionCompleted(const AcDbDatabase*, const char*, AcDbObjectIdArray& objects) override {
        for (const AcDbObjectId& id : objects) m_index->markChanged(id);
    }
    // The index goes with its database (and this watcher with it).
    void goodbye(const AcDbDatabase* db) override { indexes().erase(db->tableIndex()); }

private:
    // Appending a run of entities to one block marks the block once.
    void withOwner(const AcDbObject* o) {
        m_index->markChanged(o->objectId());
        m_index->markOwnerChanged(o->ownerId());
    }
    AcDbReferenceIndex* m_index;
};

AcDbReferenceIndex* AcDbReferenceIndex::of(AcDbDatabase* db) {
    if (!db) return nullptr;
    auto& all = indexes();
    auto found = all.find(db->tableIndex());
    if (found != all.end()) return found->second.get();
    std::unique_ptr<AcDbReferenceIndex> index(new AcDbReferenceIndex(db));
    index->build();
    return all.emplace(db->tableIndex(), std::move(index)).first->second.get();
}

bool AcDbReferenceIndex::exists(const AcDbDatabase* db) { return db && indexes().count(db->tableIndex()) != 0; }

AcDbReferenceIndex::AcDbReferenceIndex(AcDbDatabase* db) : m_db(db), m_watcher(std::make_unique<Watcher>(this)) {
    m_db->addReactor(m_watcher.get());
}

AcDbReferenceIndex::~AcDbReferenceIndex() { m_db->removeReactor(m_watcher.get()); }

void AcDbReferenceIndex::build() {
    const std::size_t n = m_db->numIds();
    if (n == 0) return;
    std::uint32_t lo = UINT32_MAX, hi = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t v = m_db->idAt(i).asOldId();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    m_base = lo;
    m_slots.resize(hi - lo + 1);
    for (std::size_t i = 0; i < n; ++i) refresh(m_db->idAt(i));
}

AcDbReferenceIndex::Slot* AcDbReferenceIndex::slot(std::uint32_t idValue) {
    if (idValue < m_base || idValue - m_base >= m_slots.size()) return nullptr;
    return &m_slots[idValue - m_base];
}

// Ids grow as objects join, so the slots mostly grow at the end; an older
// placeholder id (a handle a file named before its object) moves the start.
AcDbReferenceIndex::Slot& AcDbReferenceIndex::slotFor(std::uint32_t idValue) {
    if (m_slots.empty()) {
        m_base = idValue;
        m_slots.resize(1);
    } else if (idValue < m_base) {
        m_slots.insert(m_slots.begin(), m_base - idValue, Slot{});
        m_base = idValue;
    } else if (idValue - m_base >= m_slots.size()) {
        m_slots.resize(idValue - m_base + 1);
    }
    return m_slots[idValue - m_base];
}

// Only noted: what changed is filed when the next question comes, once
// however often it changed.
void AcDbReferenceIndex::markChanged(AcDbObjectId id) {
    if (id.isNull()) return;
    m_pending.push_back(id.asOldId());
    // A long session of changes nobody asks about does not pile up marks.
    if (m_pending.size() > 2 * m_db->numIds() + 65536) refreshPending();
}

void AcDbReferenceIndex::markOwnerChanged(AcDbObjectId owner) {
    if (owner == m_lastOwnerMarked) return;
    markChanged(owner);
    m_lastOwnerMarked = owner;
}

void AcDbReferenceIndex::refreshPending() {
    if (m_pending.empty()) return;
    std::vector<std::uint32_t> pending;
    pending.swap(m_pending);
    m_lastOwnerMarked.setNull();
    if (++m_pass == 0) {  // the pass numbers went round: no slot may look refreshed
        for (Slot& s : m_slots) s.refreshedIn = 0;
        m_pass = 1;
    }
    const std::uint32_t mine = m_db->tableIndex();
    // The slots of new ids made at once, not one by one.
    const std::uint32_t highest = *std::max_element(pending.begin(), pending.end());
    const AcDbStub* top = acdbStubOf(AcDbObjectId::fromValue(highest));
    if (top && top->database == mine) slotFor(highest);
    for (std::uint32_t v : pending) {
        const AcDbStub* s = acdbStubOf(AcDbObjectId::fromValue(v));
        if (!s || s->database != mine) continue;
        Slot& me = slotFor(v);
        if (me.refreshedIn == m_pass) continue;
        me.refreshedIn = m_pass;
        refresh(AcDbObjectId::fromValue(v));
    }
}

// Files the object again; when its references changed, the entries of its
// last filing turn stale (its generation moves on) and the new ones join.
void AcDbReferenceIndex::refresh(AcDbObjectId id) {
    static const std::vector<AcDbReferenceCollector::Target> kNone;
    const std::uint32_t mine = m_db->tableIndex();
    const AcDbStub* s = acdbStubOf(id);
    const bool isLive = s && s->database == mine && s->object && !s->has(AcDbStub::kErased);
    const auto& found = isLive ? m_collector.collect(s->object) : kNone;
    std::uint32_t lo = id.asOldId(), hi = id.asOldId();
    std::uint64_t digest = 0;
    std::uint32_t count = 0;
    for (const AcDbReferenceCollector::Target& t : found) {
        const AcDbStub* ts = acdbStubOf(t.id);
        if (!ts || ts->database != mine) continue;
        lo = std::min(lo, t.id.asOldId());
        hi = std::max(hi, t.id.asOldId());
        digest = mix(digest, (std::uint64_t(t.id.asOldId()) << 8) | std::uint64_t(t.kind));
        ++count;
    }
    slotFor(lo);
    slotFor(hi);
    Slot& me = m_slots[id.asOldId() - m_base];
    if (me.digest == digest && me.count == count) return;
    m_live -= me.count;
    ++me.generation;
    me.digest = digest;
    me.count = count;
    m_live += count;
    const std::uint32_t generation = me.generation;
    for (const AcDbReferenceCollector::Target& t : found) {
        const AcDbStub* ts = acdbStubOf(t.id);
        if (!ts || ts->database != mine) continue;
        m_slots[t.id.asOldId() - m_base].in.push_back({id.asOldId(), generation, t.kind});
    }
    m_entries += count;
    if (m_entries > 2 * m_live + 65536) compactAll();
}

bool AcDbReferenceIndex::live(const Entry& e) const {
    std::uint32_t at = e.from - m_base;
    return e.from >= m_base && at < m_slots.size() && m_slots[at].generation == e.generation;
}

void AcDbReferenceIndex::compactAll() {
    for (Slot& s : m_slots) {
        auto end = std::remove_if(s.in.begin(), s.in.end(), [this](const Entry& e) { return !live(e); });
        s.in.erase(end, s.in.end());
    }
    m_entries = m_live;
}

std::vector<AcDbReference> AcDbReferenceIndex::referencesTo(AcDbObjectId target) {
    refreshPending();
    std::vector<AcDbReference> out;
    Slot* t = slot(target.asOldId());
    if (!t) return out;
    const std::size_t held = t->in.size();
    auto end = std::remove_if(t->in.begin(), t->in.end(), [this](const Entry& e) { return !live(e); });
    t->in.erase(end, t->in.end());
    m_entries -= held - t->in.size();
    struct Keyed {
        std::uint64_t handle;
        AcDbReference reference;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(t->in.size());
    for (const Entry& e : t->in) {
        AcDbObjectId from = AcDbObjectId::fromValue(e.from);
        const AcDbStub* s = acdbStubOf(from);
        keyed.push_back({s ? s->handle : 0, {from, e.kind}});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.handle < b.handle; });
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.reference);
    return out;
}
