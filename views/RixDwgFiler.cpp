/*
 * Acts as a drawing filer that records what an object writes instead of storing it. Each write
 * method passes its value to a RixDesc under a label naming the data type, either through
 * recordText, recordInt or recordId or straight to a stream call. The matching read method records
 * the same label with empty text and supplies no data. Without a description nothing is recorded
 * and the calls still succeed, except that writeAcDbHandle and writeAddress first return any error
 * held in m_status.
 */
#include "views/RixDwgFiler.h"

#include <cstdio>
#include <string>

#include "host/aec/AecRxClassDecorator.h"
#include "core/RixDesc.h"

AEC_RX_DEFINE_MEMBERS(RixDwgFiler, AcDbDwgFiler)

namespace {
// These two go with doubles, points and vectors; writeScale3d replaces the unit but keeps the
// precision.
constexpr Aec::LinearUnit kCurrentUnit = Aec::kLinearCurrent;
constexpr int kCurrentPrecision = -1;

// Each byte as two lowercase hex digits, followed by `separator`.
std::string hexDump(const unsigned char* bytes, std::size_t count, const char* separator) {
    std::string text;
    // Two digits and a one-character separator make three characters per byte. With an empty
    // separator this reserves more than is used, which does no harm.
    text.reserve(count * 3);
    // Two digits and the terminator leave room for a separator of up to five characters; snprintf
    // would cut a longer one.
    char digits[8];
    for (std::size_t i = 0; i < count; ++i) {
        // The bytes must come in as unsigned char: a negative char would widen to something like
        // ffffffff instead of ff.
        std::snprintf(digits, sizeof digits, "%02x%s", static_cast<unsigned>(bytes[i]), separator);
        text += digits;
    }
    return text;
}
}  // namespace

RixDwgFiler::RixDwgFiler(RixDesc* desc) : m_desc(desc) {}

RixDwgFiler::~RixDwgFiler() = default;

// Read methods leave their output argument untouched, so a caller gets eOk while its variable
// keeps its former value.
Acad::ErrorStatus RixDwgFiler::noteRead(const char* label) { return recordText(label, ""); }

Acad::ErrorStatus RixDwgFiler::recordText(const char* label, const char* text) {
    if (m_desc) m_desc->stream(label, text);
    return Acad::eOk;
}

// Narrower types widen to int without loss, so a UInt16 of 65535 stays 65535. Only UInt32 can
// change its look on the way here.
Acad::ErrorStatus RixDwgFiler::recordInt(const char* label, int value) {
    if (m_desc) m_desc->streamInt(label, value);
    return Acad::eOk;
}

Acad::ErrorStatus RixDwgFiler::recordId(const char* label, const AcDbObjectId& id) {
    if (m_desc) m_desc->streamEntRef(label, id);
    return Acad::eOk;
}

Acad::ErrorStatus RixDwgFiler::readHardOwnershipId(AcDbHardOwnershipId*) { return noteRead("HardOwnerId"); }
Acad::ErrorStatus RixDwgFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    return recordId("HardOwnerId", id);
}
Acad::ErrorStatus RixDwgFiler::readSoftOwnershipId(AcDbSoftOwnershipId*) { return noteRead("SoftOwnerId"); }
Acad::ErrorStatus RixDwgFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    return recordId("SoftOwnerId", id);
}
Acad::ErrorStatus RixDwgFiler::readHardPointerId(AcDbHardPointerId*) { return noteRead("HardPointerId"); }
Acad::ErrorStatus RixDwgFiler::writeHardPointerId(const AcDbHardPointerId& id) {
    return recordId("HardPointerId", id);
}
Acad::ErrorStatus RixDwgFiler::readSoftPointerId(AcDbSoftPointerId*) { return noteRead("SoftPointerId"); }
Acad::ErrorStatus RixDwgFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
    return recordId("SoftPointerId", id);
}

Acad::ErrorStatus RixDwgFiler::readChar(char*) { return noteRead("Char"); }
// The byte 0xE9 is therefore recorded as -23, not 233.
Acad::ErrorStatus RixDwgFiler::writeChar(char value) {
    // Widened as a signed value, whatever the platform's char is.
    return recordInt("Char", static_cast<signed char>(value));
}

Acad::ErrorStatus RixDwgFiler::readString(char**) { return noteRead("String"); }
// A null string is recorded like an empty one, and the two cannot be told apart in the
// description.
Acad::ErrorStatus RixDwgFiler::writeString(const char* value) { return recordText("String", value ? value : ""); }

Acad::ErrorStatus RixDwgFiler::readBChunk(ads_binary*) { return noteRead("BinaryChunk"); }
Acad::ErrorStatus RixDwgFiler::writeBChunk(const ads_binary& chunk) {
    if (!m_desc) return Acad::eOk;
    // A negative length or a null buffer counts as zero bytes, which still leaves an entry with
    // empty text. The sign must be tested before the cast, or -1 would become a huge size.
    const std::size_t count = chunk.clen > 0 && chunk.buf ? static_cast<std::size_t>(chunk.clen) : 0;
    return recordText("BinaryChunk", hexDump(reinterpret_cast<const unsigned char*>(chunk.buf), count, " ").c_str());
}

Acad::ErrorStatus RixDwgFiler::readAcDbHandle(AcDbHandle*) { return noteRead("Handle"); }
Acad::ErrorStatus RixDwgFiler::writeAcDbHandle(const AcDbHandle& handle) {
    if (m_status != Acad::eOk) return m_status;
    // The handle as the drawing writes it: hexadecimal, upper case.
    char text[17];
    // A handle has 64 bits, so at most 16 hexadecimal digits; the 17th character is for the
    // terminator.
    handle.getIntoAsciiBuffer(text, sizeof text);
    return recordText("Handle", text);
}

Acad::ErrorStatus RixDwgFiler::readInt32(Adesk::Int32*) { return noteRead("Int32"); }
Acad::ErrorStatus RixDwgFiler::writeInt32(Adesk::Int32 value) { return recordInt("Int32", value); }
Acad::ErrorStatus RixDwgFiler::readInt16(Adesk::Int16*) { return noteRead("Int16"); }
Acad::ErrorStatus RixDwgFiler::writeInt16(Adesk::Int16 value) { return recordInt("Int16", value); }
Acad::ErrorStatus RixDwgFiler::readUInt32(Adesk::UInt32*) { return noteRead("UInt32"); }
// Values up to 2147483647 look the same, while 4294967295 is recorded as -1.
Acad::ErrorStatus RixDwgFiler::writeUInt32(Adesk::UInt32 value) {
    // The same 32 bits, read as a signed integer.
    return recordInt("UInt32", static_cast<Adesk::Int32>(value));
}
Acad::ErrorStatus RixDwgFiler::readUInt16(Adesk::UInt16*) { return noteRead("UInt16"); }
Acad::ErrorStatus RixDwgFiler::writeUInt16(Adesk::UInt16 value) { return recordInt("UInt16", value); }
Acad::ErrorStatus RixDwgFiler::readUInt8(Adesk::UInt8*) { return noteRead("UInt8"); }
Acad::ErrorStatus RixDwgFiler::writeUInt8(Adesk::UInt8 value) { return recordInt("UInt8", value); }
Acad::ErrorStatus RixDwgFiler::readBoolean(Adesk::Boolean*) { return noteRead("Boolean"); }
Acad::ErrorStatus RixDwgFiler::writeBoolean(Adesk::Boolean value) { return recordInt("Boolean", value); }
Acad::ErrorStatus RixDwgFiler::readBool(bool*) { return noteRead("Bool"); }
Acad::ErrorStatus RixDwgFiler::writeBool(bool value) { return recordInt("Bool", value ? 1 : 0); }

Acad::ErrorStatus RixDwgFiler::readDouble(double*) { return noteRead("Double"); }
Acad::ErrorStatus RixDwgFiler::writeDouble(double value) {
    if (m_desc) m_desc->streamDouble("Double", value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readPoint2d(AcGePoint2d*) { return noteRead("Point2d"); }
Acad::ErrorStatus RixDwgFiler::writePoint2d(const AcGePoint2d& value) {
    if (m_desc) m_desc->stream("Point2d", value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readPoint3d(AcGePoint3d*) { return noteRead("Point3d"); }
Acad::ErrorStatus RixDwgFiler::writePoint3d(const AcGePoint3d& value) {
    if (m_desc) m_desc->stream("Point3d", value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readVector2d(AcGeVector2d*) { return noteRead("Vector2d"); }
Acad::ErrorStatus RixDwgFiler::writeVector2d(const AcGeVector2d& value) {
    if (m_desc) m_desc->stream("Vector2d", value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readVector3d(AcGeVector3d*) { return noteRead("Vector3d"); }
Acad::ErrorStatus RixDwgFiler::writeVector3d(const AcGeVector3d& value) {
    if (m_desc) m_desc->stream("Vector3d", value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readScale3d(AcGeScale3d*) { return noteRead("AcGeScale3d"); }
Acad::ErrorStatus RixDwgFiler::writeScale3d(const AcGeScale3d& value) {
    // A scale factor is a ratio and not a length, so it is written as a plain decimal whatever the
    // current unit is.
    if (m_desc) m_desc->stream("AcGeScale3d", value, Aec::kLinearDecimal, kCurrentPrecision);
    return Acad::eOk;
}

Acad::ErrorStatus RixDwgFiler::readBytes(void*, std::size_t) { return noteRead("Bytes"); }
Acad::ErrorStatus RixDwgFiler::writeBytes(const void* buffer, std::size_t size) {
    if (!m_desc) return Acad::eOk;
    // A null buffer gives an empty entry whatever size is claimed. Unlike a binary chunk, the
    // digits run together: the bytes 01 ab become "01ab" here and "01 ab " there.
    const std::size_t count = buffer ? size : 0;
    return recordText("Bytes", hexDump(static_cast<const unsigned char*>(buffer), count, "").c_str());
}

Acad::ErrorStatus RixDwgFiler::readAddress(void**) { return noteRead("Address"); }
Acad::ErrorStatus RixDwgFiler::writeAddress(const void* value) {
    if (m_status != Acad::eOk) return m_status;
    char text[32];
    // The C runtime decides how %p looks, so prefix and digit count can differ between platforms;
    // 32 characters leave room for a 64-bit address.
    std::snprintf(text, sizeof text, "%p", value);
    return recordText("Address", text);
}

// Recording has no file position to move, so seek succeeds without effect and tell reports 0
// however much was written.
Acad::ErrorStatus RixDwgFiler::seek(long, int) { return Acad::eOk; }
long RixDwgFiler::tell() const { return 0; }
