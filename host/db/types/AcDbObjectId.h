#pragma once
#include <cstdint>
#include <functional>

#include "host/db/types/AcDbHandle.h"

class AcDbDatabase;
class AcDbStub;

// An object's identity: a 32-bit value naming a stub in the host's id table.
// A value that names no stub is simply not valid; it is never dereferenced.
class AcDbObjectId {
public:
    AcDbObjectId() = default;
    static const AcDbObjectId kNull;

    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    // True when the id names a stub of a live database.
    bool isValid() const;
    bool isErased() const;
    // The database the id belongs to; null for null, made-up or stale ids.
    AcDbDatabase* database() const;
    AcDbHandle handle() const;

    std::uint32_t asOldId() const { return m_value; }
    AcDbObjectId& setFromOldId(std::uint32_t value) { m_value = value; return *this; }
    static AcDbObjectId fromValue(std::uint32_t value) { AcDbObjectId id; id.m_value = value; return id; }

    bool operator==(const AcDbObjectId& o) const { return m_value == o.m_value; }
    bool operator!=(const AcDbObjectId& o) const { return m_value != o.m_value; }
    bool operator<(const AcDbObjectId& o) const { return m_value < o.m_value; }
    explicit operator bool() const { return m_value != 0; }

private:
    std::uint32_t m_value = 0;
};

using AcDbHardOwnershipId = AcDbObjectId;
using AcDbSoftOwnershipId = AcDbObjectId;
using AcDbHardPointerId = AcDbObjectId;
using AcDbSoftPointerId = AcDbObjectId;

template <>
struct std::hash<AcDbObjectId> {
    std::size_t operator()(const AcDbObjectId& id) const noexcept { return id.asOldId(); }
};
