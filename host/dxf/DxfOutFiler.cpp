/*
 * Passes each typed write of an object straight to the token writer. Nothing is buffered, so tags
 * appear in the order the object writes them. Every method returns eOk whatever happens to the
 * output; a failure shows only in the token writer's own failed state, which writeTo in
 * DxfFile.cpp checks once at the end.
 */
#include "host/dxf/DxfOutFiler.h"

#include "host/dxf/DxfTokenWriter.h"

DxfOutFiler::DxfOutFiler(DxfTokenWriter& out, AcDbDatabase* db, AcDb::AcDbDwgVersion version)
    : m_out(out), m_db(db), m_version(version) {}

Acad::ErrorStatus DxfOutFiler::writeString(int code, std::string_view value) {
    m_out.writeString(code, value);
    return Acad::eOk;
}
Acad::ErrorStatus DxfOutFiler::writeInt16(int code, int value) {
    m_out.writeInt(code, value);
    return Acad::eOk;
}
Acad::ErrorStatus DxfOutFiler::writeInt32(int code, std::int32_t value) {
    m_out.writeInt(code, value);
    return Acad::eOk;
}
Acad::ErrorStatus DxfOutFiler::writeInt64(int code, std::int64_t value) {
    m_out.writeInt(code, value);
    return Acad::eOk;
}
Acad::ErrorStatus DxfOutFiler::writeBool(int code, bool value) {
    m_out.writeBool(code, value);
    return Acad::eOk;
}
Acad::ErrorStatus DxfOutFiler::writeDouble(int code, double value) {
    m_out.writeDouble(code, value);
    return Acad::eOk;
}
// With threeD false z is dropped rather than written as 0.
Acad::ErrorStatus DxfOutFiler::writePoint3d(int code, const AcGePoint3d& value, bool threeD) {
    if (threeD) m_out.writePoint(code, value.x, value.y, value.z);
    else m_out.writePoint(code, value.x, value.y);
    return Acad::eOk;
}
Acad::ErrorStatus DxfOutFiler::writeHandle(int code, AcDbHandle handle) {
    m_out.writeHandle(code, handle.value());
    return Acad::eOk;
}
// An id is written as its handle, the form in which references stand in DXF.
Acad::ErrorStatus DxfOutFiler::writeObjectId(int code, AcDbObjectId id) {
    m_out.writeHandle(code, id.handle().value());
    return Acad::eOk;
}
Acad::ErrorStatus DxfOutFiler::writeBinaryChunk(int code, const unsigned char* data, std::size_t size) {
    m_out.writeBinary(code, data, size);
    return Acad::eOk;
}
// Goes to writeRawString instead of writeString, keeping the two kinds of text apart.
Acad::ErrorStatus DxfOutFiler::writeRawText(int code, std::string_view text) {
    m_out.writeRawString(code, text);
    return Acad::eOk;
}
