#pragma once
#include <cstdint>

#include "AcDbObjectId.h"

// What a node of the drawing tree stands for: a type byte with flag bits,
// and an object id or a pointer. The second word is wide enough for a
// pointer of this host.
class RixTreeInfo {
public:
    enum Type { kText = 0, kObjectId = 1, kDocument = 2, kClass = 3, kTransient = 4, kZombie = 5 };

    explicit RixTreeInfo(Type type) : m_flags(static_cast<unsigned long>(type) & 0xffu) {}
    RixTreeInfo(Type type, const AcDbObjectId& id)
        : m_flags(static_cast<unsigned long>(type) & 0xffu), m_value(id.asOldId()) {}
    RixTreeInfo(Type type, void* pointer)
        : m_flags(static_cast<unsigned long>(type) & 0xffu),
          m_value(reinterpret_cast<std::uintptr_t>(pointer)) {}

    Type type() const { return static_cast<Type>(m_flags & 0xffu); }
    unsigned long flags() const { return m_flags; }
    void setFlags(unsigned long mask, bool on) { m_flags = on ? (m_flags | mask) : (m_flags & ~mask); }

    AcDbObjectId objectId() const { return AcDbObjectId::fromValue(static_cast<std::uint32_t>(m_value)); }
    void setObjectId(const AcDbObjectId& id) { m_value = id.asOldId(); }
    void* getPointer() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_value)); }
    void setPointer(void* pointer) { m_value = reinterpret_cast<std::uintptr_t>(pointer); }
    std::uint64_t rawValue() const { return m_value; }

    void makeZombie() { m_flags = (m_flags & ~0xfful) | kZombie; }

    // Equal type bytes and equal second words; flag bits do not count.
    bool operator==(const RixTreeInfo& other) const {
        return type() == other.type() && m_value == other.m_value;
    }

private:
    unsigned long m_flags = 0;
    std::uint64_t m_value = 0;
};
