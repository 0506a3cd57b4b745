/*
 * Turns an object's DXF output into a linked list of result buffers in memory. The typed writers
 * get a new buffer for the group code from add, which links it at the tail, and then fill the
 * resval member of their type; writeBool and writeHandle convert their value and hand it to
 * another writer. m_tail is kept beside m_chain so that adding does not walk the whole list. The
 * read side has nothing to give: readItem reports the end at once.
 */
#include "host/db/filers/AcDbResbufDxfFiler.h"

#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcDbResbufDxfFiler, AcDbDxfFiler)

AcDbResbufDxfFiler::AcDbResbufDxfFiler(AcDbDatabase* db) : m_database(db) {}

void AcDbResbufDxfFiler::append(resbuf* rb) {
    if (!rb) return;
    if (m_tail) m_tail->rbnext = rb;
    else m_chain.reset(rb);
    // rb may itself head a list, so the tail moves on to its last buffer; otherwise the next
    // append would cut off the rest.
    m_tail = rb;
    while (m_tail->rbnext) m_tail = m_tail->rbnext;
}

resbuf* AcDbResbufDxfFiler::add(int code) {
    resbuf* rb = acutNewRb(code);
    // A null from acutNewRb passes through append without effect and makes the writer return
    // eOutOfMemory.
    append(rb);
    return rb;
}

Acad::ErrorStatus AcDbResbufDxfFiler::readItem(AcDbDxfTag&) { return Acad::eEndOfObject; }
Acad::ErrorStatus AcDbResbufDxfFiler::pushBackItem() { return Acad::eIsWriting; }
bool AcDbResbufDxfFiler::atSubclassData(const char*) { return false; }
AcDbObjectId AcDbResbufDxfFiler::idFromHandle(std::uint64_t handle) {
    AcDbObjectId id;
    if (m_database) m_database->getAcDbObjectId(id, false, AcDbHandle(handle));
    return id;
}
void AcDbResbufDxfFiler::warn(const char*) {}

Acad::ErrorStatus AcDbResbufDxfFiler::writeString(int code, std::string_view value) {
    resbuf* rb = add(code);
    if (!rb) return Acad::eOutOfMemory;
    // A string_view need not end in a NUL, so the std::string copy supplies one.
    rb->resval.rstring = acutNewString(std::string(value).c_str());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbResbufDxfFiler::writeInt16(int code, int value) {
    resbuf* rb = add(code);
    if (!rb) return Acad::eOutOfMemory;
    rb->resval.rint = static_cast<short>(value);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbResbufDxfFiler::writeInt32(int code, std::int32_t value) {
    resbuf* rb = add(code);
    if (!rb) return Acad::eOutOfMemory;
    rb->resval.rlong = value;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbResbufDxfFiler::writeInt64(int code, std::int64_t value) {
    resbuf* rb = add(code);
    if (!rb) return Acad::eOutOfMemory;
    rb->resval.mnInt64 = value;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbResbufDxfFiler::writeBool(int code, bool value) { return writeInt16(code, value ? 1 : 0); }

// Files carry angles in degrees, data lists in radians.
Acad::ErrorStatus AcDbResbufDxfFiler::writeDouble(int code, double value) {
    resbuf* rb = add(code);
    if (!rb) return Acad::eOutOfMemory;
    // 90.0 under code 50 is stored as about 1.5708, while 90.0 under code 40 stays 90.0.
    rb->resval.rreal = (code >= 50 && code <= 58) ? value * std::numbers::pi / 180.0 : value;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbResbufDxfFiler::writePoint3d(int code, const AcGePoint3d& value, bool threeD) {
    resbuf* rb = add(code);
    if (!rb) return Acad::eOutOfMemory;
    rb->resval.rpoint[0] = value.x;
    rb->resval.rpoint[1] = value.y;
    // The buffer's point has three places in either case, so a 2D point gets a zero z whatever
    // value.z holds.
    rb->resval.rpoint[2] = threeD ? value.z : 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbResbufDxfFiler::writeHandle(int code, AcDbHandle handle) {
    // Room for the 16 hex digits of a 64-bit handle and the ending NUL.
    char text[17];
    handle.getIntoAsciiBuffer(text);
    return writeString(code, text);
}

Acad::ErrorStatus AcDbResbufDxfFiler::writeObjectId(int code, AcDbObjectId id) {
    // Only entity name codes hold an id in the buffer; under other codes the handle goes in as
    // text.
    if (!acdbIsEntityNameCode(code)) return writeHandle(code, id.handle());
    resbuf* rb = add(code);
    if (!rb) return Acad::eOutOfMemory;
    acdbSetResbufObjectId(rb, id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbResbufDxfFiler::writeBinaryChunk(int code, const unsigned char* data, std::size_t size) {
    resbuf* rb = add(code);
    if (!rb) return Acad::eOutOfMemory;
    // clen is a short, and 32767 is the largest value it can hold.
    if (size > 32767) size = 32767;
    rb->resval.rbinary.clen = static_cast<short>(size);
    // malloc(0) may return null, so an empty chunk asks for one byte.
    rb->resval.rbinary.buf = static_cast<char*>(std::malloc(size ? size : 1));
    if (size && data && rb->resval.rbinary.buf) std::memcpy(rb->resval.rbinary.buf, data, size);
    return Acad::eOk;
}
