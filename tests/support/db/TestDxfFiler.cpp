/*
 * Keeps a DXF stream as a list of items in memory. Writer calls and the add helpers append to the
 * list, while a separate read position walks it for readItem, pushBackItem and atSubclassData.
 * Writing does not move that position, so an object can be written and then read back from the
 * same filer. Handles are stored as text and number, and turn into object ids through the filer's
 * database.
 */
#include "tests/support/db/TestDxfFiler.h"

#include <cstdio>
#include <cstring>

// The doubles are compared by their bytes, so 0.0 and -0.0 differ and a NaN equals a NaN of the
// same bits. A round trip therefore has to keep a value exactly.
bool TestDxfFiler::Item::operator==(const Item& o) const {
    return code == o.code && text == o.text && std::memcmp(&real, &o.real, sizeof real) == 0 &&
           integer == o.integer && dimensions == o.dimensions && std::memcmp(&point.x, &o.point.x, sizeof(double)) == 0 &&
           std::memcmp(&point.y, &o.point.y, sizeof(double)) == 0 && std::memcmp(&point.z, &o.point.z, sizeof(double)) == 0;
}

std::string TestDxfFiler::dump() const {
    std::string out;
    char buf[128];
    for (const Item& i : items) {
        // The kind of value is inferred from which field is set, points first. A real of 0.0 or an
        // empty string falls through to the integer form, so addReal(40, 0.0) gives "40=0".
        if (i.dimensions) std::snprintf(buf, sizeof buf, "%d=(%.17g,%.17g,%.17g)\n", i.code, i.point.x, i.point.y, i.point.z);
        else if (!i.text.empty()) std::snprintf(buf, sizeof buf, "%d=%s\n", i.code, i.text.c_str());
        else if (i.real != 0.0) std::snprintf(buf, sizeof buf, "%d=%.17g\n", i.code, i.real);
        else std::snprintf(buf, sizeof buf, "%d=%lld\n", i.code, static_cast<long long>(i.integer));
        out += buf;
    }
    return out;
}

void TestDxfFiler::addString(int code, std::string text) {
    Item i;
    i.code = code;
    i.text = std::move(text);
    items.push_back(i);
}
void TestDxfFiler::addInt(int code, std::int64_t value) {
    Item i;
    i.code = code;
    i.integer = value;
    items.push_back(i);
}
void TestDxfFiler::addReal(int code, double value) {
    Item i;
    i.code = code;
    i.real = value;
    items.push_back(i);
}
void TestDxfFiler::addPoint(int code, const AcGePoint3d& p, int dimensions) {
    Item i;
    i.code = code;
    i.point = p;
    i.dimensions = dimensions;
    items.push_back(i);
}

Acad::ErrorStatus TestDxfFiler::readItem(AcDbDxfTag& tag) {
    if (m_next >= items.size()) return Acad::eEndOfObject;
    const Item& i = items[m_next++];
    tag = AcDbDxfTag();
    tag.code = i.code;
    m_text = i.text;
    tag.text = m_text;
    // A point also hands out its x as the real value.
    tag.real = i.dimensions ? i.point.x : i.real;
    tag.integer = i.integer;
    tag.point = i.point;
    tag.dimensions = i.dimensions;
    return Acad::eOk;
}

Acad::ErrorStatus TestDxfFiler::pushBackItem() {
    // At the start there is nothing to push back. After the end was reported one step back returns
    // the last item, because a failed read does not advance.
    if (m_next == 0) return Acad::eInvalidInput;
    --m_next;
    return Acad::eOk;
}

bool TestDxfFiler::atSubclassData(const char* name) {
    // R12 has no subclass markers, so the answer is yes and no item is consumed. In later versions
    // a marker is consumed if its name matches; otherwise the position stays.
    if (isR12()) return true;
    if (m_next < items.size() && items[m_next].code == 100 && items[m_next].text == name) {
        ++m_next;
        return true;
    }
    return false;
}

AcDbObjectId TestDxfFiler::idFromHandle(std::uint64_t handle) {
    AcDbObjectId id;
    // The true asks for an id to be made when the handle is not known yet, so references to
    // objects read later resolve. Without a database, or for handle 0, the id stays as
    // constructed.
    if (m_db && handle) m_db->getAcDbObjectId(id, true, AcDbHandle(handle));
    return id;
}

Acad::ErrorStatus TestDxfFiler::writeString(int code, std::string_view value) {
    addString(code, std::string(value));
    return Acad::eOk;
}
Acad::ErrorStatus TestDxfFiler::writeInt16(int code, int value) {
    addInt(code, value);
    return Acad::eOk;
}
Acad::ErrorStatus TestDxfFiler::writeInt32(int code, std::int32_t value) {
    addInt(code, value);
    return Acad::eOk;
}
Acad::ErrorStatus TestDxfFiler::writeInt64(int code, std::int64_t value) {
    addInt(code, value);
    return Acad::eOk;
}
Acad::ErrorStatus TestDxfFiler::writeBool(int code, bool value) {
    addInt(code, value ? 1 : 0);
    return Acad::eOk;
}
Acad::ErrorStatus TestDxfFiler::writeDouble(int code, double value) {
    addReal(code, value);
    return Acad::eOk;
}
Acad::ErrorStatus TestDxfFiler::writePoint3d(int code, const AcGePoint3d& value, bool threeD) {
    // A 2D point drops its z, so items compare equal whatever z the caller had.
    addPoint(code, threeD ? value : AcGePoint3d(value.x, value.y, 0.0), threeD ? 3 : 2);
    return Acad::eOk;
}
Acad::ErrorStatus TestDxfFiler::writeHandle(int code, AcDbHandle handle) {
    // Sixteen hexadecimal digits of a 64-bit handle and the terminator. Handle 31 is stored as
    // text "1F" and integer 31.
    char text[17];
    handle.getIntoAsciiBuffer(text);
    Item i;
    i.code = code;
    i.text = text;
    i.integer = static_cast<std::int64_t>(handle.value());
    items.push_back(i);
    return Acad::eOk;
}
Acad::ErrorStatus TestDxfFiler::writeObjectId(int code, AcDbObjectId id) { return writeHandle(code, id.handle()); }
Acad::ErrorStatus TestDxfFiler::writeBinaryChunk(int code, const unsigned char* data, std::size_t size) {
    // The explicit size keeps zero bytes inside the chunk.
    addString(code, std::string(reinterpret_cast<const char*>(data), size));
    return Acad::eOk;
}
