/*
 * Acts as a filer that an object writes itself into, keeping each filed value as a labelled entry
 * in order instead of encoding it. record() starts over, has the object file its fields and then
 * files its extended data through the same write methods. Those methods reduce the host's types to
 * a few kinds through four helpers, which all append through add(). Text and bytes share one
 * buffer that values refer to by offset, so a value can be read only with its recorder and only
 * until the next record().
 */
#include "tools/RixFieldRecorder.h"

#include <cstring>

#include "host/db/core/AcDbObject.h"
#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "tools/RixFilerLabels.h"

namespace L = RixFilerLabels;

// Empties the previous recording first, so one recorder can serve many objects. The flag is raised
// only around the extended data, and add() copies it into each value filed meanwhile.
void RixFieldRecorder::record(const AcDbObject& object) {
    m_values.clear();
    m_text.clear();
    m_status = Acad::eOk;
    m_extendedData = false;
    object.dwgOutFields(this);
    // Extended data is the object's too, though no dwgOutFields files it.
    if (resbuf* data = object.xData()) {
        m_extendedData = true;
        for (const resbuf* rb = data; rb; rb = rb->rbnext) acdbDwgWriteResbuf(this, rb);
        m_extendedData = false;
        // The chain returned by xData() is released here, after its values have been recorded.
        acutRelRb(data);
    }
}

// The returned reference points into the vector and holds only until the next add(), so callers
// fill it at once. The label is kept as a pointer, not copied, and must outlive the recording.
RixFiledValue& RixFieldRecorder::add(const char* label, RixFiledValue::Kind kind) {
    RixFiledValue& v = m_values.emplace_back();
    v.label = label;
    v.kind = kind;
    v.extendedData = m_extendedData;
    return v;
}

Acad::ErrorStatus RixFieldRecorder::integer(const char* label, std::int64_t value) {
    add(label, RixFiledValue::kInteger).integer = value;
    return Acad::eOk;
}

// `count` says how many of the three components are meaningful; the others are filled with 0.
Acad::ErrorStatus RixFieldRecorder::reals(const char* label, double x, double y, double z, int count) {
    RixFiledValue& v = add(label, RixFiledValue::kReal);
    v.realCount = static_cast<std::uint8_t>(count);
    v.reals[0] = x;
    v.reals[1] = y;
    v.reals[2] = z;
    return Acad::eOk;
}

// Stores an offset into m_text rather than a pointer, because the buffer may move as it grows.
// After "AB" and "CDE" the second value starts at 2 with length 3. Empty data still adds a value
// of length 0, so later values keep their positions.
Acad::ErrorStatus RixFieldRecorder::bytes(const char* label, RixFiledValue::Kind kind, const void* data,
                                          std::size_t size) {
    RixFiledValue& v = add(label, kind);
    v.textStart = static_cast<std::uint32_t>(m_text.size());
    v.textLength = static_cast<std::uint32_t>(size);
    if (data && size) m_text.append(static_cast<const char*>(data), size);
    else v.textLength = 0;
    return Acad::eOk;
}

// Keeps the id for looking up the target in its own drawing and the handle for comparing with
// another drawing. A null id is recorded as 0.
Acad::ErrorStatus RixFieldRecorder::reference(const char* label, RixFiledValue::Kind kind, const AcDbObjectId& id) {
    RixFiledValue& v = add(label, kind);
    v.id = id;
    v.integer = id.isNull() ? 0 : static_cast<std::int64_t>(id.handle().value());
    return Acad::eOk;
}

// The recorder only takes values in: this and the other read methods report success and leave
// their argument untouched.
Acad::ErrorStatus RixFieldRecorder::readHardOwnershipId(AcDbHardOwnershipId*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    return reference(L::kHardOwnerId, RixFiledValue::kOwnership, id);
}
Acad::ErrorStatus RixFieldRecorder::readSoftOwnershipId(AcDbSoftOwnershipId*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    return reference(L::kSoftOwnerId, RixFiledValue::kOwnership, id);
}
Acad::ErrorStatus RixFieldRecorder::readHardPointerId(AcDbHardPointerId*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeHardPointerId(const AcDbHardPointerId& id) {
    return reference(L::kHardPointerId, RixFiledValue::kReference, id);
}
Acad::ErrorStatus RixFieldRecorder::readSoftPointerId(AcDbSoftPointerId*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeSoftPointerId(const AcDbSoftPointerId& id) {
    return reference(L::kSoftPointerId, RixFiledValue::kReference, id);
}
Acad::ErrorStatus RixFieldRecorder::readChar(char*) { return Acad::eOk; }
// The cast makes the number independent of whether char is signed on the platform: 0xFF is
// recorded as -1.
Acad::ErrorStatus RixFieldRecorder::writeChar(char value) { return integer(L::kChar, static_cast<signed char>(value)); }
Acad::ErrorStatus RixFieldRecorder::readString(char**) { return Acad::eOk; }
// A null string is recorded like an empty one, since strlen must not be called on null.
Acad::ErrorStatus RixFieldRecorder::writeString(const char* value) {
    return bytes(L::kString, RixFiledValue::kText, value, value ? std::strlen(value) : 0);
}
Acad::ErrorStatus RixFieldRecorder::readBChunk(ads_binary*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeBChunk(const ads_binary& chunk) {
    // A negative length would turn into a huge size_t, so a chunk without a positive length and a
    // buffer counts as empty.
    const std::size_t count = chunk.clen > 0 && chunk.buf ? static_cast<std::size_t>(chunk.clen) : 0;
    return bytes(L::kBinaryChunk, RixFiledValue::kBytes, chunk.buf, count);
}
Acad::ErrorStatus RixFieldRecorder::readAcDbHandle(AcDbHandle*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeAcDbHandle(const AcDbHandle& handle) {
    // The cast to signed keeps all 64 bits; casting back to unsigned gives the same handle.
    return integer(L::kHandle, static_cast<std::int64_t>(handle.value()));
}
Acad::ErrorStatus RixFieldRecorder::readInt32(Adesk::Int32*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeInt32(Adesk::Int32 value) { return integer(L::kInt32, value); }
Acad::ErrorStatus RixFieldRecorder::readInt16(Adesk::Int16*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeInt16(Adesk::Int16 value) { return integer(L::kInt16, value); }
Acad::ErrorStatus RixFieldRecorder::readUInt32(Adesk::UInt32*) { return Acad::eOk; }
// The 64-bit integer holds the whole unsigned range, so 4294967295 stays positive.
Acad::ErrorStatus RixFieldRecorder::writeUInt32(Adesk::UInt32 value) { return integer(L::kUInt32, value); }
Acad::ErrorStatus RixFieldRecorder::readUInt16(Adesk::UInt16*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeUInt16(Adesk::UInt16 value) { return integer(L::kUInt16, value); }
Acad::ErrorStatus RixFieldRecorder::readUInt8(Adesk::UInt8*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeUInt8(Adesk::UInt8 value) { return integer(L::kUInt8, value); }
Acad::ErrorStatus RixFieldRecorder::readBoolean(Adesk::Boolean*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeBoolean(Adesk::Boolean value) { return integer(L::kBoolean, value); }
Acad::ErrorStatus RixFieldRecorder::readBool(bool*) { return Acad::eOk; }
// Stored as 1 or 0 under a label constant separate from that of writeBoolean, which passes on its
// value as it is.
Acad::ErrorStatus RixFieldRecorder::writeBool(bool value) { return integer(L::kBool, value ? 1 : 0); }
Acad::ErrorStatus RixFieldRecorder::readDouble(double*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeDouble(double value) { return reals(L::kDouble, value, 0.0, 0.0, 1); }
Acad::ErrorStatus RixFieldRecorder::readPoint2d(AcGePoint2d*) { return Acad::eOk; }
// The third component is only filler; with a count of 2 it is neither compared nor shown.
Acad::ErrorStatus RixFieldRecorder::writePoint2d(const AcGePoint2d& p) { return reals(L::kPoint2d, p.x, p.y, 0.0, 2); }
Acad::ErrorStatus RixFieldRecorder::readPoint3d(AcGePoint3d*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writePoint3d(const AcGePoint3d& p) { return reals(L::kPoint3d, p.x, p.y, p.z, 3); }
Acad::ErrorStatus RixFieldRecorder::readVector2d(AcGeVector2d*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeVector2d(const AcGeVector2d& v) { return reals(L::kVector2d, v.x, v.y, 0.0, 2); }
Acad::ErrorStatus RixFieldRecorder::readVector3d(AcGeVector3d*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeVector3d(const AcGeVector3d& v) {
    return reals(L::kVector3d, v.x, v.y, v.z, 3);
}
Acad::ErrorStatus RixFieldRecorder::readScale3d(AcGeScale3d*) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeScale3d(const AcGeScale3d& s) {
    return reals(L::kScale3d, s.sx, s.sy, s.sz, 3);
}
Acad::ErrorStatus RixFieldRecorder::readBytes(void*, std::size_t) { return Acad::eOk; }
Acad::ErrorStatus RixFieldRecorder::writeBytes(const void* buffer, std::size_t size) {
    // A null buffer is recorded as empty whatever size is given.
    return bytes(L::kBytes, RixFiledValue::kBytes, buffer, buffer ? size : 0);
}
Acad::ErrorStatus RixFieldRecorder::readAddress(void**) { return Acad::eOk; }
// Only the label and kind are recorded, which holds the field's place in the order without making
// two drawings differ.
Acad::ErrorStatus RixFieldRecorder::writeAddress(const void*) {
    // An address says where the object is in this process, never what it holds.
    add(L::kAddress, RixFiledValue::kAddress);
    return Acad::eOk;
}
