/*
 * Keeps the fields one object writes as a list of items in memory and hands them back, in the same
 * order, to the object that reads them. record() comes first: it empties the list and lets the
 * source append through the write functions. playInto() then rewinds, and the copy pulls the items
 * out one by one. Handles stay those of the source and are translated only when the copy asks for
 * an id, so an object must be in the id mapping by then to be found.
 */
#include "host/app/commands/HostCloneFiler.h"

#include <cstdio>

#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcDbIdMapping.h"
#include "host/db/core/AcDbObject.h"

namespace {
std::string hex(std::uint64_t value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(value));
    return buf;
}
}  // namespace

// The mapping is held by reference: it must outlive the filer, and pairs assigned after
// construction are seen too.
HostCloneFiler::HostCloneFiler(AcDbDatabase* from, AcDbDatabase* to, const AcDbIdMapping& map)
    : m_from(from), m_to(to), m_map(map) {}

Acad::ErrorStatus HostCloneFiler::record(const AcDbObject* source) {
    m_items.clear();
    m_next = 0;
    m_reading = false;
    Acad::ErrorStatus es = source->dxfOutFields(this);
    m_reading = true;
    return es;
}

Acad::ErrorStatus HostCloneFiler::playInto(AcDbObject* copy) {
    m_next = 0;
    m_reading = true;
    return copy->dxfInFields(this);
}

HostCloneFiler::Item& HostCloneFiler::add(int code, std::string text) {
    Item& item = m_items.emplace_back();
    item.code = code;
    item.text = std::move(text);
    return item;
}

Acad::ErrorStatus HostCloneFiler::readItem(AcDbDxfTag& tag) {
    if (!m_reading) return Acad::eIsWriting;
    if (m_next >= m_items.size()) {
        ++m_next;  // a push back after the end stays balanced
        return Acad::eEndOfObject;
    }
    const Item& item = m_items[m_next++];
    tag = AcDbDxfTag();
    tag.code = item.code;
    tag.text = item.text;
    tag.real = item.real;
    tag.integer = item.integer;
    tag.point = item.point;
    tag.dimensions = item.dimensions;
    return Acad::eOk;
}

Acad::ErrorStatus HostCloneFiler::pushBackItem() {
    // With 3 items, the read past the end leaves m_next at 4; pushing back gives 3, so the next
    // read meets the end again instead of repeating the last item.
    if (!m_reading || m_next == 0) return Acad::eInvalidInput;
    --m_next;
    return Acad::eOk;
}

// The marker is consumed only on a match; otherwise the position stays and the item can still be
// read.
bool HostCloneFiler::atSubclassData(const char* subclassName) {
    if (m_next < m_items.size() && m_items[m_next].code == 100 && subclassName &&
        m_items[m_next].text == subclassName) {
        ++m_next;
        return true;
    }
    return false;
}

AcDbObjectId HostCloneFiler::idFromHandle(std::uint64_t handle) {
    AcDbObjectId source;
    // Handle 0 and a handle unknown to the source database both give the null id.
    if (handle == 0 || !m_from || m_from->getAcDbObjectId(source, false, AcDbHandle(handle)) != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbIdPair pair{source, AcDbObjectId::kNull, false};
    return m_map.compute(pair) ? pair.value : AcDbObjectId::kNull;
}

Acad::ErrorStatus HostCloneFiler::writeString(int code, std::string_view value) {
    add(code, std::string(value));
    return Acad::eOk;
}

Acad::ErrorStatus HostCloneFiler::writeInt16(int code, int value) { return writeInt64(code, value); }

Acad::ErrorStatus HostCloneFiler::writeInt32(int code, std::int32_t value) { return writeInt64(code, value); }

Acad::ErrorStatus HostCloneFiler::writeInt64(int code, std::int64_t value) {
    add(code, std::to_string(value)).integer = value;
    return Acad::eOk;
}

Acad::ErrorStatus HostCloneFiler::writeBool(int code, bool value) { return writeInt64(code, value ? 1 : 0); }

Acad::ErrorStatus HostCloneFiler::writeDouble(int code, double value) {
    char buf[40];
    // 17 significant digits bring a finite double back unchanged from its text.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    add(code, buf).real = value;
    return Acad::eOk;
}

Acad::ErrorStatus HostCloneFiler::writePoint3d(int code, const AcGePoint3d& value, bool threeD) {
    Item& item = add(code, std::string());
    item.point = threeD ? value : AcGePoint3d(value.x, value.y, 0.0);
    item.real = value.x;
    item.dimensions = threeD ? 3 : 2;
    return Acad::eOk;
}

Acad::ErrorStatus HostCloneFiler::writeHandle(int code, AcDbHandle handle) {
    std::uint64_t value = handle.value();
    add(code, hex(value)).integer = static_cast<std::int64_t>(value);
    return Acad::eOk;
}

Acad::ErrorStatus HostCloneFiler::writeObjectId(int code, AcDbObjectId id) {
    // A null id is written as handle 0, which idFromHandle() turns back into null.
    std::uint64_t value = id.isNull() ? 0 : id.handle().value();
    add(code, hex(value)).integer = static_cast<std::int64_t>(value);
    return Acad::eOk;
}

Acad::ErrorStatus HostCloneFiler::writeBinaryChunk(int code, const unsigned char* data, std::size_t size) {
    // The size is passed along, so zero bytes inside the chunk are kept.
    add(code, std::string(reinterpret_cast<const char*>(data), size));
    return Acad::eOk;
}
