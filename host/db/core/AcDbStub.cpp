#include "host/db/core/AcDbStub.h"

#include <algorithm>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"

const AcDbObjectId AcDbObjectId::kNull;

AcDbIdTable::AcDbIdTable() : m_stubs(1), m_databases(1, nullptr) {}

AcDbObjectId AcDbIdTable::newStub(std::uint32_t database, std::uint64_t handle) {
    AcDbStub s;
    s.database = database;
    s.handle = handle;
    m_stubs.push_back(s);
    return AcDbObjectId::fromValue(static_cast<std::uint32_t>(m_stubs.size() - 1));
}

void AcDbIdTable::reserveMore(std::size_t more) {
    if (m_stubs.capacity() - m_stubs.size() >= more) return;
    // Never less than doubling: loads one after the other stay linear.
    m_stubs.reserve(std::max(m_stubs.size() + more, 2 * m_stubs.capacity()));
}

std::uint32_t AcDbIdTable::registerDatabase(AcDbDatabase* db) {
    m_databases.push_back(db);
    return static_cast<std::uint32_t>(m_databases.size() - 1);
}

void AcDbIdTable::unregisterDatabase(std::uint32_t index) {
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
