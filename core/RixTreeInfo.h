#pragma once
#include <cstdint>

#include "host/db/types/AcDbObjectId.h"

// What a node of the drawing tree stands for: a type byte with flag bits,
// and an object id or a pointer. The first word is 32 bits (type in bits 0
// to 7, flags above); the second word is wide enough for a pointer of this
// host. A plain value: copied freely, nothing to release.
class RixTreeInfo {
public:
    enum Type { kText = 0, kObjectId = 1, kDocument = 2, kClass = 3, kTransient = 4, kZombie = 5 };

    explicit RixTreeInfo(Type type) : m_flags(typeByte(type)) {}
    RixTreeInfo(Type type, const AcDbObjectId& id) : m_flags(typeByte(type)), m_value(id.asOldId()) {}
    RixTreeInfo(Type type, void* pointer)
        : m_flags(typeByte(type)), m_value(reinterpret_cast<std::uintptr_t>(pointer)) {}

    Type type() const { return static_cast<Type>(m_flags & 0xffu); }
    // The whole first word, type byte included.
    unsigned long flags() const { return m_flags; }
    // The mask applies to the whole first word, the type byte too.
    void setFlags(unsigned long mask, bool on) {
        const auto bits = static_cast<std::uint32_t>(mask);
        m_flags = on ? (m_flags | bits) : (m_flags & ~bits);
    }

    AcDbObjectId objectId() const { return AcDbObjectId::fromValue(static_cast<std::uint32_t>(m_value)); }
    void setObjectId(const AcDbObjectId& id) { m_value = id.asOldId(); }
    void* getPointer() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_value)); }
    void setPointer(void* pointer) { m_value = reinterpret_cast<std::uintptr_t>(pointer); }
    std::uint64_t rawValue() const { return m_value; }

    // The node left the tree: the type byte becomes kZombie, flags and value stay.
    void makeZombie() { m_flags = (m_flags & ~0xffu) | kZombie; }

    // Equal type bytes and equal second words; flag bits do not count.
    bool operator==(const RixTreeInfo& other) const {
        return type() == other.type() && m_value == other.m_value;
    }

private:
    static std::uint32_t typeByte(Type type) { return static_cast<std::uint32_t>(type) & 0xffu; }

    std::uint32_t m_flags = 0;
    std::uint64_t m_value = 0;
};
