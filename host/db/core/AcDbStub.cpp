/*
 * Hands out the numbered ids of the process-wide table and answers an id's questions from its
 * stub. The id queries look the stub up afresh on each call and give false, null or a default
 * handle when the id names none.
 */
#include "host/db/core/AcDbStub.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"

const AcDbObjectId AcDbObjectId::kNull;

AcDbIdTable::AcDbIdTable() : m_databases(1, nullptr) { m_pages.emplace_back(new AcDbStub[kPageSize]); }

AcDbObjectId AcDbIdTable::newStub(std::uint32_t database, std::uint64_t handle) {
    const std::uint32_t v = m_count;
    // A page holds 4096 stubs, so id 4096 gives 4096 >> 12 = 1, equal to the one page held: a
    // second is added and the id takes its entry 0.
    if ((v >> kPageBits) == m_pages.size()) m_pages.emplace_back(new AcDbStub[kPageSize]);
    AcDbStub& s = m_pages[v >> kPageBits][v & (kPageSize - 1)];
    s.database = database;
    s.handle = handle;
    ++m_count;
    return AcDbObjectId::fromValue(v);
}

void AcDbIdTable::reserveMore(std::size_t more) {
    // Pages never move; only the list of them could grow by copying.
    m_pages.reserve((m_count + more + kPageSize - 1) >> kPageBits);
}

std::uint32_t AcDbIdTable::registerDatabase(AcDbDatabase* db) {
    m_databases.push_back(db);
    return static_cast<std::uint32_t>(m_databases.size() - 1);
}

void AcDbIdTable::unregisterDatabase(std::uint32_t index) {
    // The entry is emptied, not removed, so the other databases keep their indexes.
    if (index < m_databases.size()) m_databases[index] = nullptr;
}

bool AcDbObjectId::isValid() const { return AcDbIdTable::instance().stub(*this) != nullptr; }

bool AcDbObjectId::isErased() const {
    AcDbStub* s = AcDbIdTable::instance().stub(*this);
    return s && s->has(AcDbStub::kErased);
}

AcDbDatabase* AcDbObjectId::database() const {
    AcDbStub* s = AcDbIdTable::instance().stub(*this);
    return s ? AcDbIdTable::instance().database(s->database) : nullptr;
}

AcDbHandle AcDbObjectId::handle() const {
    AcDbStub* s = AcDbIdTable::instance().stub(*this);
    return s ? AcDbHandle(s->handle) : AcDbHandle();
}
