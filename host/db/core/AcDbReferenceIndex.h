#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/db/core/AcDbReference.h"
#include "host/db/filers/AcDbReferenceCollector.h"

class AcDbDatabase;

// Which objects of a drawing refer to an object: every reference each live
// object files (AcDbReferenceCollector), indexed by the object referred to.
//
// A drawing gets its index on the first query and keeps it until the
// database goes; drawings nobody asks about pay nothing. From then on the
// database's notifications (append, modify, erase and unerase, undo's
// unappend and reappend, proxy resurrection) mark the objects that changed,
// and the next query files those again before it answers, so an answer is
// always the drawing as it stands and a change costs one mark.
class AcDbReferenceIndex {
public:
    // The index of `db`, built now if it has none; null for no database.
    static AcDbReferenceIndex* of(AcDbDatabase* db);
    // Whether `db` has an index yet.
    static bool exists(const AcDbDatabase* db);

    // The references to `target` from the drawing's live objects, by the
    // referring object's handle, each object's references in its filing
    // order. Empty for an object of another drawing or one nobody refers to.
    std::vector<AcDbReference> referencesTo(AcDbObjectId target);

    AcDbDatabase* database() const { return m_db; }
    ~AcDbReferenceIndex();

private:
    class Watcher;
    struct Entry {
        std::uint32_t from;        // id value of the referring object
        std::uint32_t generation;  // the referrer's filing this entry came from
        AcDbReferenceKind kind;
    };
    // Per id of the drawing, as target and as referrer.
    struct Slot {
        std::vector<Entry> in;       // references to it, stale ones among them
        std::uint64_t digest = 0;    // of its own references when last filed
        std::uint32_t generation = 0;
        std::uint32_t count = 0;     // its own references when last filed
        std::uint32_t refreshedIn = 0;  // the last pass that filed it
    };

    explicit AcDbReferenceIndex(AcDbDatabase* db);
    void build();
    void markChanged(AcDbObjectId id);
    void markOwnerChanged(AcDbObjectId owner);
    void refreshPending();
    void refresh(AcDbObjectId id);
    Slot* slot(std::uint32_t idValue);
    Slot& slotFor(std::uint32_t idValue);
    bool live(const Entry& e) const;
    void compactAll();

    AcDbDatabase* m_db;
    std::unique_ptr<Watcher> m_watcher;
    AcDbReferenceCollector m_collector;
    std::uint32_t m_base = 0;  // id value of m_slots[0]
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_pending;  // id values marked since the last question, repeats among them
    AcDbObjectId m_lastOwnerMarked;
    std::uint32_t m_pass = 0;  // of refreshPending
    std::size_t m_entries = 0;  // held, stale ones included
    std::size_t m_live = 0;     // of the current filings
};
