#include "host/dxf/DxfRecordFiler.h"

#include "host/db/core/AcDbDatabase.h"

DxfRecordFiler::DxfRecordFiler(AcDbDatabase* db, AcDb::AcDbDwgVersion version, Warn warn, IdOf idOf)
    : m_db(db), m_version(version), m_warn(std::move(warn)), m_idOf(std::move(idOf)) {}

void DxfRecordFiler::setTags(std::span<const DxfTag> tags, bool markerless) {
    m_tags = tags;
    m_next = 0;
    // Only a non-empty record of a version after R12 counts as markerless; dwgVersion then answers
    // R12.
    m_markerless = markerless && m_version > AcDb::kDHL_1009 && !tags.empty();
}

Acad::ErrorStatus DxfRecordFiler::readItem(AcDbDxfTag& tag) {
    if (m_next >= m_tags.size()) {
        // With 3 tags, a read at the end moves the cursor to 4 and a push back returns it to 3,
        // still at the end.
        ++m_next;  // so that a push back after the end is balanced
        return Acad::eEndOfObject;
    }
    const DxfTag& t = m_tags[m_next++];
    tag = AcDbDxfTag();
    tag.code = t.code;
    tag.line = static_cast<long>(t.where);
    tag.text = t.text;
    if (t.isPoint()) {
        // A point without z gets 0; dimensions tells the reader which case it was.
        tag.point = AcGePoint3d(t.point[0], t.point[1], t.dimensions > 2 ? t.point[2] : 0.0);
        tag.real = t.point[0];
        tag.dimensions = t.dimensions;
        return Acad::eOk;
    }
    switch (t.type) {
        case DxfValueType::kDouble:
            tag.real = t.real;
            break;
        case DxfValueType::kInt16:
        case DxfValueType::kInt32:
        case DxfValueType::kInt64:
        case DxfValueType::kBool:
        case DxfValueType::kHandle:
            tag.integer = t.integer;
            break;
        // If the bytes cannot be converted, the text stays as the file had it.
        case DxfValueType::kBinary:
            // Objects see a chunk as its bytes, whatever form the file had.
            if (dxfBinaryBytes(t, m_binary)) tag.text = m_binary;
            break;
        case DxfValueType::kString:
            break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus DxfRecordFiler::pushBackItem() {
    if (m_next == 0) return Acad::eInvalidInput;
    --m_next;
    return Acad::eOk;
}

bool DxfRecordFiler::subclassMarkerAhead() {
    for (std::size_t i = m_next; i < m_tags.size(); ++i)
        if (m_tags[i].code == 100) return true;
    return false;
}

// R12 has no markers, yet some R12 files carry them: taken where they stand.
bool DxfRecordFiler::atSubclassData(const char* subclassName) {
    // The cursor moves only on a match, so a different marker stays for the next read.
    if (m_next < m_tags.size() && m_tags[m_next].code == 100 && subclassName &&
        m_tags[m_next].text == subclassName) {
        ++m_next;
        return true;
    }
    return isR12();
}

AcDbObjectId DxfRecordFiler::idFromHandle(std::uint64_t handle) {
    AcDbObjectId id;
    if (handle == 0 || !m_db) return id;
    // Through the reader, which names at the end the pointers that reached nothing.
    if (m_idOf) return m_idOf(handle);
    m_db->getAcDbObjectId(id, true, AcDbHandle(handle));
    return id;
}

void DxfRecordFiler::warn(const char* message) {
    // Calling an empty std::function would throw.
    if (m_warn) m_warn(message);
}
