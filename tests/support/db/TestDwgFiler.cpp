/*
 * Backs the recording filer: a write turns its argument into one tagged entry at the end of a
 * list, and a read takes the entry at the cursor if the tag matches. The typed methods are thin
 * layers over put() and take(), which share the list, the cursor and one sticky status. The first
 * mismatch sets that status, and later reads then fail without moving the cursor. Reads must
 * therefore repeat the order and the types of the writes.
 */
#include "tests/support/db/TestDwgFiler.h"

#include <cstdio>
#include <cstring>

// Compares the real and the point by their bytes, so a NaN equals an identical NaN, while 0.0 and
// -0.0 count as different. No tolerance is applied: an object that files a value one bit off
// compares unequal.
bool TestDwgFiler::Value::operator==(const Value& o) const {
    return op == o.op && std::memcmp(&real, &o.real, sizeof real) == 0 && integer == o.integer && text == o.text &&
           std::memcmp(&point, &o.point, sizeof point) == 0;
}

// One line per entry, with unused fields printed at their defaults, for reading in a failed test's
// message.
std::string TestDwgFiler::dump() const {
    std::string out;
    char buf[160];
    for (const Value& v : values) {
        // 17 significant digits are enough to tell any two different finite doubles apart; the
        // point is printed shorter. The text is appended outside the buffer, so its length is not
        // bound by it.
        std::snprintf(buf, sizeof buf, "%s %.17g %lld (%g,%g,%g) ", v.op.c_str(), v.real, static_cast<long long>(v.integer),
                      v.point.x, v.point.y, v.point.z);
        out += buf + v.text + "\n";
    }
    return out;
}

namespace {
TestDwgFiler::Value valueOf(const char* op) {
    TestDwgFiler::Value v;
    v.op = op;
    return v;
}
}  // namespace

// Appends even when the status is already bad, and returns that status; a write never changes it.
Acad::ErrorStatus TestDwgFiler::put(Value v) {
    values.push_back(std::move(v));
    return m_status;
}

// Returns the entry at the cursor and steps past it, or null. With "int16" recorded next,
// take("int32") sets the error and leaves the cursor on the "int16" entry. The pointer goes into
// the vector, so use it before anything more is written.
const TestDwgFiler::Value* TestDwgFiler::take(const char* op) {
    if (m_status != Acad::eOk) return nullptr;
    if (m_next >= values.size() || values[m_next].op != op) {
        m_status = Acad::eDwgObjectImproperlyRead;
        return nullptr;
    }
    return &values[m_next++];
}

// A null target still consumes the entry, here and in the other readers, which lets a caller skip
// a value. On failure the target keeps its old content.
Acad::ErrorStatus TestDwgFiler::readId(const char* op, AcDbObjectId* id) {
    const Value* v = take(op);
    if (v && id) *id = AcDbObjectId::fromValue(static_cast<std::uint32_t>(v->integer));
    return m_status;
}
Acad::ErrorStatus TestDwgFiler::writeId(const char* op, const AcDbObjectId& id) {
    Value v = valueOf(op);
    v.integer = id.asOldId();
    return put(v);
}

// Generates a reader and a writer that share one tag. Widening to 64 bits keeps the values of
// these types, so a UInt32 of 4294967295 comes back unchanged. The tag differs per type, so a
// value written as Int16 cannot be read as UInt16 even where the number would fit.
#define RIX_INT_PAIR(NAME, TYPE, OP)                              \
    Acad::ErrorStatus TestDwgFiler::read##NAME(TYPE* value) {     \
        const Value* v = take(OP);                                \
        if (v && value) *value = static_cast<TYPE>(v->integer);   \
        return m_status;                                          \
    }                                                             \
    Acad::ErrorStatus TestDwgFiler::write##NAME(TYPE value) {     \
        Value v = valueOf(OP);                                              \
        v.integer = static_cast<std::int64_t>(value);             \
        return put(v);                                            \
    }
RIX_INT_PAIR(Char, char, "char")
RIX_INT_PAIR(Int32, Adesk::Int32, "int32")
RIX_INT_PAIR(Int16, Adesk::Int16, "int16")
RIX_INT_PAIR(UInt32, Adesk::UInt32, "uint32")
RIX_INT_PAIR(UInt16, Adesk::UInt16, "uint16")
RIX_INT_PAIR(UInt8, Adesk::UInt8, "uint8")
RIX_INT_PAIR(Boolean, Adesk::Boolean, "boolean")
RIX_INT_PAIR(Bool, bool, "bool")
#undef RIX_INT_PAIR

Acad::ErrorStatus TestDwgFiler::readString(char** value) {
    const Value* v = take("string");
    // Unlike the other readers, this one clears the target on failure. On success the caller gets
    // its own newly allocated string to free.
    if (value) *value = v ? acutNewString(v->text.c_str()) : nullptr;
    return m_status;
}
Acad::ErrorStatus TestDwgFiler::writeString(const char* value) {
    Value v = valueOf("string");
    // Null is recorded as empty text, so it compares equal to "" and reads back as an empty
    // string, not as null.
    v.text = value ? value : "";
    return put(v);
}
Acad::ErrorStatus TestDwgFiler::readBChunk(ads_binary* chunk) {
    const Value* v = take("chunk");
    if (v && chunk) {
        chunk->clen = static_cast<short>(v->text.size());
        // The buffer belongs to the caller, as the filer keeps no pointer to it. The extra byte
        // keeps the request above zero for an empty chunk.
        chunk->buf = static_cast<char*>(std::malloc(v->text.size() + 1));
        std::memcpy(chunk->buf, v->text.data(), v->text.size());
    }
    return m_status;
}
Acad::ErrorStatus TestDwgFiler::writeBChunk(const ads_binary& chunk) {
    Value v = valueOf("chunk");
    // The length comes from clen, so zero bytes inside the chunk are kept; a zero or negative clen
    // records an empty chunk.
    v.text.assign(chunk.buf ? chunk.buf : "", chunk.clen > 0 ? std::size_t(chunk.clen) : 0);
    return put(v);
}
Acad::ErrorStatus TestDwgFiler::readAcDbHandle(AcDbHandle* h) {
    const Value* v = take("handle");
    if (v && h) *h = AcDbHandle(static_cast<std::uint64_t>(v->integer));
    return m_status;
}
Acad::ErrorStatus TestDwgFiler::writeAcDbHandle(const AcDbHandle& h) {
    Value v = valueOf("handle");
    // A handle with the top bit set is held as a negative number and turns back into the same
    // handle on reading.
    v.integer = static_cast<std::int64_t>(h.value());
    return put(v);
}
Acad::ErrorStatus TestDwgFiler::readDouble(double* value) {
    const Value* v = take("double");
    if (v && value) *value = v->real;
    return m_status;
}
Acad::ErrorStatus TestDwgFiler::writeDouble(double value) {
    Value v = valueOf("double");
    v.real = value;
    return put(v);
}

// Points, vectors and scales all travel in the entry's point field, and only the tag tells them
// apart. The 2d kinds store z as 0, so two equal 2d values compare equal as entries.
#define RIX_POINT_PAIR(NAME, TYPE, OP, READ, WRITE)               \
    Acad::ErrorStatus TestDwgFiler::read##NAME(TYPE* value) {     \
        const Value* v = take(OP);                                \
        if (v && value) { const AcGePoint3d& p = v->point; READ; } \
        return m_status;                                          \
    }                                                             \
    Acad::ErrorStatus TestDwgFiler::write##NAME(const TYPE& value) { \
        Value v = valueOf(OP);                                              \
        WRITE;                                                    \
        return put(v);                                            \
    }
RIX_POINT_PAIR(Point2d, AcGePoint2d, "point2d", (*value = AcGePoint2d(p.x, p.y)), (v.point = AcGePoint3d(value.x, value.y, 0)))
RIX_POINT_PAIR(Point3d, AcGePoint3d, "point3d", (*value = p), (v.point = value))
RIX_POINT_PAIR(Vector2d, AcGeVector2d, "vector2d", (*value = AcGeVector2d(p.x, p.y)), (v.point = AcGePoint3d(value.x, value.y, 0)))
RIX_POINT_PAIR(Vector3d, AcGeVector3d, "vector3d", (*value = p.asVector()), (v.point = AcGePoint3d(value.x, value.y, value.z)))
RIX_POINT_PAIR(Scale3d, AcGeScale3d, "scale3d", (*value = AcGeScale3d(p.x, p.y, p.z)), (v.point = AcGePoint3d(value.sx, value.sy, value.sz)))
#undef RIX_POINT_PAIR

Acad::ErrorStatus TestDwgFiler::readBytes(void* buffer, std::size_t size) {
    const Value* v = take("bytes");
    // Copies the smaller of the two sizes: asking for 8 bytes where 4 were written fills the first
    // 4 and leaves the rest of the buffer alone.
    if (v && buffer) std::memcpy(buffer, v->text.data(), std::min(size, v->text.size()));
    return m_status;
}
Acad::ErrorStatus TestDwgFiler::writeBytes(const void* buffer, std::size_t size) {
    Value v = valueOf("bytes");
    v.text.assign(static_cast<const char*>(buffer), size);
    return put(v);
}
Acad::ErrorStatus TestDwgFiler::readAddress(void** value) {
    const Value* v = take("address");
    if (v && value) *value = reinterpret_cast<void*>(static_cast<std::uintptr_t>(v->integer));
    return m_status;
}
Acad::ErrorStatus TestDwgFiler::writeAddress(const void* value) {
    Value v = valueOf("address");
    // The pointer itself is recorded, not what it points to, so entries are comparable only within
    // one run of the program.
    v.integer = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(value));
    return put(v);
}
