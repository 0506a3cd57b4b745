#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "host/db/types/AcDbObjectId.h"

class AcDbObject;
class AcDbDatabase;

// One entry of the host's id table: where an id's object is and how it is open.
class AcDbStub {
public:
    enum Flags : std::uint8_t {
        kWriteOpen = 1,
        kNotifyOpen = 2,
        kErased = 4,
        kNewObject = 8,   // appended and not yet closed
        kModified = 16,   // opened for write since its last close
    };

    AcDbObject* object = nullptr;
    std::uint64_t handle = 0;
    std::uint32_t database = 0;  // the database's table index; 0 once it is gone
    std::uint16_t readers = 0;
    std::uint8_t flags = 0;

    bool has(Flags f) const { return (flags & f) != 0; }
    void set(Flags f, bool on) { flags = on ? std::uint8_t(flags | f) : std::uint8_t(flags & ~f); }
};

// The process-wide id table. Ids are never reused, so a stale id stays refused.
class AcDbIdTable {
public:
    static AcDbIdTable& instance() {
        static AcDbIdTable* s_table = new AcDbIdTable();
        return *s_table;
    }

    // The stub of an id, or null for the null id and values that name no stub.
    // Inline: every open, close and lookup asks for it.
    AcDbStub* stub(AcDbObjectId id) {
        std::uint32_t v = id.asOldId();
        if (v == 0 || v >= m_count) return nullptr;
        AcDbStub* s = &m_pages[v >> kPageBits][v & (kPageSize - 1)];
        return s->database ? s : nullptr;
    }
    AcDbObjectId newStub(std::uint32_t database, std::uint64_t handle);
    // Room for this many more stubs, so that a large load does not grow the
    // list of pages again and again.
    void reserveMore(std::size_t more);
    std::uint32_t registerDatabase(AcDbDatabase* db);
    void unregisterDatabase(std::uint32_t index);
    AcDbDatabase* database(std::uint32_t index) const {
        return index < m_databases.size() ? m_databases[index] : nullptr;
    }

private:
    AcDbIdTable();
    // Stubs live in fixed pages: a new one never moves the others, so a
    // stub pointer stays good while objects are appended, and growing the
    // table copies nothing.
    static constexpr std::uint32_t kPageBits = 12;
    static constexpr std::uint32_t kPageSize = 1u << kPageBits;
    std::vector<std::unique_ptr<AcDbStub[]>> m_pages;
    std::uint32_t m_count = 1;  // entry 0 is the null id
    std::vector<AcDbDatabase*> m_databases;  // entry 0 is no database
};

// The stub of an id (null for an id that names none).
inline AcDbStub* acdbStubOf(AcDbObjectId id) { return AcDbIdTable::instance().stub(id); }
// The object an id's stub holds, however it is open; null for an id that
// names none. For the database's own code, which may look at its objects
// where they stand; everyone else opens them.
inline AcDbObject* acdbStubObject(AcDbObjectId id) {
    AcDbStub* s = AcDbIdTable::instance().stub(id);
    return s ? s->object : nullptr;
}
// The same, but null for an erased object.
inline AcDbObject* acdbLiveStubObject(AcDbObjectId id) {
    AcDbStub* s = AcDbIdTable::instance().stub(id);
    return s && !s->has(AcDbStub::kErased) ? s->object : nullptr;
}
