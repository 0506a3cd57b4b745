#include "tests/host/db/DbTestSupport.h"

#include <cstdio>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(RixTestEntity, AcDbEntity, "RIXTESTENTITY")

Acad::ErrorStatus RixTestEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeDouble(value);
    filer->writeHardPointerId(reference);
    return filer->filerStatus();
}

Acad::ErrorStatus RixTestEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("RixTestEntity");
    filer->writeDouble(40, value);
    filer->writeDouble(50, 90.0);
    return Acad::eOk;
}

AcDbObjectId appendTestEntity(AcDbDatabase& db, double value) {
    AcDbBlockTableRecord* model = nullptr;
    if (acdbOpenObject(model, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return {};
    auto* entity = new RixTestEntity();
    entity->value = value;
    AcDbObjectId id;
    if (model->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
    else delete entity;
    model->close();
    return id;
}

std::string handleText(AcDbObjectId id) {
    char text[17];
    id.handle().getIntoAsciiBuffer(text);
    return text;
}

std::string handleText(const AcDbObject* object) { return object ? handleText(object->objectId()) : "null"; }

void RecordingDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("appended " + handleText(o));
}
void RecordingDatabaseReactor::objectUnAppended(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("unappended " + handleText(o));
}
void RecordingDatabaseReactor::objectReAppended(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("reappended " + handleText(o));
}
void RecordingDatabaseReactor::objectOpenedForModify(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("openedForModify " + handleText(o));
}
void RecordingDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("modified " + handleText(o));
}
void RecordingDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject* o, bool erased) {
    events.push_back((erased ? "erased " : "unerased ") + handleText(o));
}
void RecordingDatabaseReactor::headerSysVarWillChange(const AcDbDatabase*, const char* name) {
    events.push_back(std::string("willChange ") + name);
}
void RecordingDatabaseReactor::headerSysVarChanged(const AcDbDatabase*, const char* name, bool success) {
    events.push_back(std::string(success ? "changed " : "failed ") + name);
}
void RecordingDatabaseReactor::goodbye(const AcDbDatabase*) { events.push_back("goodbye"); }

void RecordingObjectReactor::openedForModify(const AcDbObject* o) {
    if (log) log->push_back("obj:openedForModify " + handleText(o));
}
void RecordingObjectReactor::modified(const AcDbObject* o) {
    if (log) log->push_back("obj:modified " + handleText(o));
}
void RecordingObjectReactor::erased(const AcDbObject* o, bool erasing) {
    if (log) log->push_back((erasing ? "obj:erased " : "obj:unerased ") + handleText(o));
}
void RecordingObjectReactor::objectClosed(AcDbObjectId id) {
    if (log) log->push_back("obj:closed " + handleText(id));
}
void RecordingObjectReactor::goodbye(const AcDbObject* o) {
    if (log) log->push_back("obj:goodbye " + handleText(o));
}

namespace {
MemoryDxfFiler::Item item(int code, std::string text) {
    MemoryDxfFiler::Item i;
    i.code = code;
    i.text = std::move(text);
    return i;
}
}  // namespace

std::string MemoryDxfFiler::dump() const {
    std::string out;
    char buf[64];
    for (const Item& i : items) {
        out += std::to_string(i.code) + "=";
        if (i.dimensions) {
            std::snprintf(buf, sizeof buf, "(%g,%g,%g)", i.point.x, i.point.y, i.point.z);
            out += buf;
        } else if (!i.text.empty()) {
            out += i.text;
        } else {
            std::snprintf(buf, sizeof buf, "%g", i.real != 0.0 ? i.real : double(i.integer));
            out += buf;
        }
        out += "\n";
    }
    return out;
}

Acad::ErrorStatus MemoryDxfFiler::readItem(AcDbDxfTag& tag) {
    if (m_next >= items.size()) return Acad::eEndOfObject;
    const Item& i = items[m_next++];
    tag = AcDbDxfTag();
    tag.code = i.code;
    m_text = i.text;
    // A chunk is written as hexadecimal, as a file has it; objects read its bytes.
    if (acdbGroupCodeValueKind(i.code) == AcDbGroupValueKind::kBinary) {
        m_text.clear();
        for (std::size_t k = 0; k + 1 < i.text.size(); k += 2)
            m_text += static_cast<char>(std::stoi(i.text.substr(k, 2), nullptr, 16));
    }
    tag.text = m_text;
    tag.real = i.dimensions ? i.point.x : i.real;
    tag.integer = i.integer;
    tag.point = i.point;
    tag.dimensions = i.dimensions;
    return Acad::eOk;
}

Acad::ErrorStatus MemoryDxfFiler::pushBackItem() {
    if (m_next == 0) return Acad::eInvalidInput;
    --m_next;
    return Acad::eOk;
}

bool MemoryDxfFiler::atSubclassData(const char* subclassName) {
    if (isR12()) return true;
    if (m_next < items.size() && items[m_next].code == 100 && items[m_next].text == subclassName) {
        ++m_next;
        return true;
    }
    return false;
}

AcDbObjectId MemoryDxfFiler::idFromHandle(std::uint64_t handle) {
    AcDbObjectId id;
    if (m_db) m_db->getAcDbObjectId(id, true, AcDbHandle(handle));
    return id;
}

Acad::ErrorStatus MemoryDxfFiler::writeString(int code, std::string_view value) {
    Item i = item(code, std::string(value));
    items.push_back(i);
    return Acad::eOk;
}
Acad::ErrorStatus MemoryDxfFiler::writeInt16(int code, int value) {
    Item i = item(code, "");
    i.integer = value;
    items.push_back(i);
    return Acad::eOk;
}
Acad::ErrorStatus MemoryDxfFiler::writeInt32(int code, std::int32_t value) { return writeInt64(code, value); }
Acad::ErrorStatus MemoryDxfFiler::writeInt64(int code, std::int64_t value) {
    Item i = item(code, "");
    i.integer = value;
    items.push_back(i);
    return Acad::eOk;
}
Acad::ErrorStatus MemoryDxfFiler::writeBool(int code, bool value) { return writeInt16(code, value ? 1 : 0); }
Acad::ErrorStatus MemoryDxfFiler::writeDouble(int code, double value) {
    Item i = item(code, "");
    i.real = value;
    items.push_back(i);
    return Acad::eOk;
}
Acad::ErrorStatus MemoryDxfFiler::writePoint3d(int code, const AcGePoint3d& value, bool threeD) {
    Item i = item(code, "");
    i.point = threeD ? value : AcGePoint3d(value.x, value.y, 0.0);
    i.dimensions = threeD ? 3 : 2;
    items.push_back(i);
    return Acad::eOk;
}
Acad::ErrorStatus MemoryDxfFiler::writeHandle(int code, AcDbHandle handle) {
    char text[17];
    handle.getIntoAsciiBuffer(text);
    Item i = item(code, text);
    i.integer = static_cast<std::int64_t>(handle.value());
    items.push_back(i);
    return Acad::eOk;
}
Acad::ErrorStatus MemoryDxfFiler::writeObjectId(int code, AcDbObjectId id) { return writeHandle(code, id.handle()); }
Acad::ErrorStatus MemoryDxfFiler::writeBinaryChunk(int code, const unsigned char* data, std::size_t size) {
    static const char* hex = "0123456789ABCDEF";
    std::string text;
    for (std::size_t k = 0; k < size; ++k) {
        text += hex[data[k] >> 4];
        text += hex[data[k] & 15];
    }
    items.push_back(item(code, text));
    return Acad::eOk;
}
