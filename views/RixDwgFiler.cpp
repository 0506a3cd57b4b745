/*
 * Shows what an object files out by turning the filer calls it makes into labelled entries of a
 * RixDesc, instead of storing them in a drawing. A write method picks the label for its type and
 * hands the value to a record helper, or straight to the description when the value needs a unit
 * and precision. A read method supplies no data: it leaves a labelled entry through noteRead and
 * reports success. With no description attached, values are dropped and the calls go on as if they
 * had been recorded.
 */
#include "views/RixDwgFiler.h"

#include <cstdio>
#include <string>

#include "host/aec/AecRxClassDecorator.h"
#include "core/RixDesc.h"
#include "tools/RixFilerLabels.h"

AEC_RX_DEFINE_MEMBERS(RixDwgFiler, AcDbDwgFiler)

namespace {
// Lengths, points and vectors are formatted with this unit; scales share the precision below but
// not the unit.
constexpr Aec::LinearUnit kCurrentUnit = Aec::kLinearCurrent;
constexpr int kCurrentPrecision = -1;

// Each byte as two lowercase hex digits, followed by `separator`.
std::string hexDump(const unsigned char* bytes, std::size_t count, const char* separator) {
    // The reserve fits two digits and a one-character separator per byte. The separator also
    // follows the last byte, so 0a and ff with a blank give "0a ff ", trailing blank included.
    std::string text;
    text.reserve(count * 3);
    // Holds two digits, the separator and the terminator, so a separator longer than five
    // characters would be cut short.
    char digits[8];
    for (std::size_t i = 0; i < count; ++i) {
        // The bytes come in as unsigned char, so 0xff widens to 255 and prints as "ff"; a signed
        // char would sign-extend to eight digits and fill the buffer.
        std::snprintf(digits, sizeof digits, "%02x%s", static_cast<unsigned>(bytes[i]), separator);
        text += digits;
    }
    return text;
}
}  // namespace

// A null description is accepted, since it is tested before each use.
RixDwgFiler::RixDwgFiler(RixDesc* desc) : m_desc(desc) {}

RixDwgFiler::~RixDwgFiler() = default;

// The read methods pass on just their label and leave their parameters unnamed, so the caller's
// variable keeps whatever it held before the call.
Acad::ErrorStatus RixDwgFiler::noteRead(const char* label) { return recordText(label, ""); }

Acad::ErrorStatus RixDwgFiler::recordText(const char* label, const char* text) {
    if (m_desc) m_desc->stream(label, text);
    return Acad::eOk;
}

Acad::ErrorStatus RixDwgFiler::recordInt(const char* label, int value) {
    if (m_desc) m_desc->streamInt(label, value);
    return Acad::eOk;
}

// Ids go to the description as object references rather than as text made here.
Acad::ErrorStatus RixDwgFiler::recordId(const char* label, const AcDbObjectId& id) {
    if (m_desc) m_desc->streamEntRef(label, id);
    return Acad::eOk;
}

Acad::ErrorStatus RixDwgFiler::readHardOwnershipId(AcDbHardOwnershipId*) { return noteRead(RixFilerLabels::kHardOwnerId); }
Acad::ErrorStatus RixDwgFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    // The four reference kinds take the same path and differ only in the label, which is what
    // keeps ownership apart from pointers in the listing.
    return recordId(RixFilerLabels::kHardOwnerId, id);
}
Acad::ErrorStatus RixDwgFiler::readSoftOwnershipId(AcDbSoftOwnershipId*) { return noteRead(RixFilerLabels::kSoftOwnerId); }
Acad::ErrorStatus RixDwgFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    return recordId(RixFilerLabels::kSoftOwnerId, id);
}
Acad::ErrorStatus RixDwgFiler::readHardPointerId(AcDbHardPointerId*) { return noteRead(RixFilerLabels::kHardPointerId); }
Acad::ErrorStatus RixDwgFiler::writeHardPointerId(const AcDbHardPointerId& id) {
    return recordId(RixFilerLabels::kHardPointerId, id);
}
Acad::ErrorStatus RixDwgFiler::readSoftPointerId(AcDbSoftPointerId*) { return noteRead(RixFilerLabels::kSoftPointerId); }
Acad::ErrorStatus RixDwgFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
    return recordId(RixFilerLabels::kSoftPointerId, id);
}

Acad::ErrorStatus RixDwgFiler::readChar(char*) { return noteRead(RixFilerLabels::kChar); }
Acad::ErrorStatus RixDwgFiler::writeChar(char value) {
    // Widened as a signed value, whatever the platform's char is.
    return recordInt(RixFilerLabels::kChar, static_cast<signed char>(value));
}

Acad::ErrorStatus RixDwgFiler::readString(char**) { return noteRead(RixFilerLabels::kString); }
// Null is replaced here, so the description is never handed a null text; a null string and an
// empty one therefore look alike.
Acad::ErrorStatus RixDwgFiler::writeString(const char* value) { return recordText(RixFilerLabels::kString, value ? value : ""); }

Acad::ErrorStatus RixDwgFiler::readBChunk(ads_binary*) { return noteRead(RixFilerLabels::kBinaryChunk); }
Acad::ErrorStatus RixDwgFiler::writeBChunk(const ads_binary& chunk) {
    // Leaves early to spare building a dump that nobody would receive.
    if (!m_desc) return Acad::eOk;
    // The chunk's length is signed, so it is checked before the cast: a negative one would become
    // a huge size. A zero or negative length, or a null buffer, still leaves an entry, with no
    // bytes in it.
    const std::size_t count = chunk.clen > 0 && chunk.buf ? static_cast<std::size_t>(chunk.clen) : 0;
    return recordText(RixFilerLabels::kBinaryChunk, hexDump(reinterpret_cast<const unsigned char*>(chunk.buf), count, " ").c_str());
}

Acad::ErrorStatus RixDwgFiler::readAcDbHandle(AcDbHandle*) { return noteRead(RixFilerLabels::kHandle); }
Acad::ErrorStatus RixDwgFiler::writeAcDbHandle(const AcDbHandle& handle) {
    if (m_status != Acad::eOk) return m_status;
    // The handle as the drawing writes it: hexadecimal, upper case.
    char text[17];
    // Sixteen hexadecimal digits of a 64-bit handle and the terminator fill the buffer exactly.
    handle.getIntoAsciiBuffer(text, sizeof text);
    return recordText(RixFilerLabels::kHandle, text);
}

Acad::ErrorStatus RixDwgFiler::readInt32(Adesk::Int32*) { return noteRead(RixFilerLabels::kInt32); }
Acad::ErrorStatus RixDwgFiler::writeInt32(Adesk::Int32 value) { return recordInt(RixFilerLabels::kInt32, value); }
Acad::ErrorStatus RixDwgFiler::readInt16(Adesk::Int16*) { return noteRead(RixFilerLabels::kInt16); }
Acad::ErrorStatus RixDwgFiler::writeInt16(Adesk::Int16 value) { return recordInt(RixFilerLabels::kInt16, value); }
Acad::ErrorStatus RixDwgFiler::readUInt32(Adesk::UInt32*) { return noteRead(RixFilerLabels::kUInt32); }
Acad::ErrorStatus RixDwgFiler::writeUInt32(Adesk::UInt32 value) {
    // The same 32 bits, read as a signed integer.
    return recordInt(RixFilerLabels::kUInt32, static_cast<Adesk::Int32>(value));
}
Acad::ErrorStatus RixDwgFiler::readUInt16(Adesk::UInt16*) { return noteRead(RixFilerLabels::kUInt16); }
// Unlike the 32-bit case, every 16-bit unsigned value fits an int, so 65535 stays 65535.
Acad::ErrorStatus RixDwgFiler::writeUInt16(Adesk::UInt16 value) { return recordInt(RixFilerLabels::kUInt16, value); }
Acad::ErrorStatus RixDwgFiler::readUInt8(Adesk::UInt8*) { return noteRead(RixFilerLabels::kUInt8); }
Acad::ErrorStatus RixDwgFiler::writeUInt8(Adesk::UInt8 value) { return recordInt(RixFilerLabels::kUInt8, value); }
Acad::ErrorStatus RixDwgFiler::readBoolean(Adesk::Boolean*) { return noteRead(RixFilerLabels::kBoolean); }
Acad::ErrorStatus RixDwgFiler::writeBoolean(Adesk::Boolean value) { return recordInt(RixFilerLabels::kBoolean, value); }
Acad::ErrorStatus RixDwgFiler::readBool(bool*) { return noteRead(RixFilerLabels::kBool); }
Acad::ErrorStatus RixDwgFiler::writeBool(bool value) { return recordInt(RixFilerLabels::kBool, value ? 1 : 0); }

Acad::ErrorStatus RixDwgFiler::readDouble(double*) { return noteRead(RixFilerLabels::kDouble); }
Acad::ErrorStatus RixDwgFiler::writeDouble(double value) {
    if (m_desc) m_desc->streamDouble(RixFilerLabels::kDouble, value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readPoint2d(AcGePoint2d*) { return noteRead(RixFilerLabels::kPoint2d); }
Acad::ErrorStatus RixDwgFiler::writePoint2d(const AcGePoint2d& value) {
    if (m_desc) m_desc->stream(RixFilerLabels::kPoint2d, value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readPoint3d(AcGePoint3d*) { return noteRead(RixFilerLabels::kPoint3d); }
Acad::ErrorStatus RixDwgFiler::writePoint3d(const AcGePoint3d& value) {
    if (m_desc) m_desc->stream(RixFilerLabels::kPoint3d, value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readVector2d(AcGeVector2d*) { return noteRead(RixFilerLabels::kVector2d); }
Acad::ErrorStatus RixDwgFiler::writeVector2d(const AcGeVector2d& value) {
    if (m_desc) m_desc->stream(RixFilerLabels::kVector2d, value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readVector3d(AcGeVector3d*) { return noteRead(RixFilerLabels::kVector3d); }
Acad::ErrorStatus RixDwgFiler::writeVector3d(const AcGeVector3d& value) {
    if (m_desc) m_desc->stream(RixFilerLabels::kVector3d, value, kCurrentUnit, kCurrentPrecision);
    return Acad::eOk;
}
Acad::ErrorStatus RixDwgFiler::readScale3d(AcGeScale3d*) { return noteRead(RixFilerLabels::kScale3d); }
Acad::ErrorStatus RixDwgFiler::writeScale3d(const AcGeScale3d& value) {
    // Scale factors are ratios, not lengths, so they are shown as decimals whatever the current
    // linear unit is.
    if (m_desc) m_desc->stream(RixFilerLabels::kScale3d, value, Aec::kLinearDecimal, kCurrentPrecision);
    return Acad::eOk;
}

Acad::ErrorStatus RixDwgFiler::readBytes(void*, std::size_t) { return noteRead(RixFilerLabels::kBytes); }
Acad::ErrorStatus RixDwgFiler::writeBytes(const void* buffer, std::size_t size) {
    if (!m_desc) return Acad::eOk;
    // A null buffer counts as no bytes whatever size is passed, which keeps hexDump from reading
    // through it.
    const std::size_t count = buffer ? size : 0;
    // No separator here, unlike the binary chunk: bytes 01 and 02 give "0102", not "01 02 ".
    return recordText(RixFilerLabels::kBytes, hexDump(static_cast<const unsigned char*>(buffer), count, "").c_str());
}

Acad::ErrorStatus RixDwgFiler::readAddress(void**) { return noteRead(RixFilerLabels::kAddress); }
Acad::ErrorStatus RixDwgFiler::writeAddress(const void* value) {
    if (m_status != Acad::eOk) return m_status;
    char text[32];
    // The look of "%p" is left to the C library, so this text is for reading and not for comparing
    // between platforms.
    std::snprintf(text, sizeof text, "%p", value);
    return recordText(RixFilerLabels::kAddress, text);
}

// There is no position to move: seeking succeeds without effect and tell stays at 0, so the
// distance between two tell calls says nothing about the amount written.
Acad::ErrorStatus RixDwgFiler::seek(long, int) { return Acad::eOk; }
long RixDwgFiler::tell() const { return 0; }
