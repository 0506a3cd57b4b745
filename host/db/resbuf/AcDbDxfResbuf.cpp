/*
 * Converts one value at a time between a DXF tag, a result buffer and the fields of a DWG filer.
 * The converters switch on acdbGroupCodeValueKind, so the group code alone decides which member of
 * the resval union is filled, and the same code later decides how it is written and freed. Handle
 * codes split once more through acdbIsEntityNameCode into object ids in rlname and text in
 * rstring. The DWG writer and reader have to be changed together, since the code is all that tells
 * the reader what follows. Buffers returned belong to the caller, who frees them with acutRelRb.
 */
#include "host/db/resbuf/AcDbDxfResbuf.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"

namespace {
// clen is a short, so longer data is cut: of 40000 bytes the first 32767 are kept. Empty data
// still gets a one-byte allocation.
void setChunk(resbuf* rb, const void* data, std::size_t size) {
    if (size > 32767) size = 32767;
    rb->resval.rbinary.clen = static_cast<short>(size);
    rb->resval.rbinary.buf = static_cast<char*>(std::malloc(size ? size : 1));
    // memcpy may not be given a null pointer even for zero bytes, so an empty chunk skips it.
    if (size && rb->resval.rbinary.buf) std::memcpy(rb->resval.rbinary.buf, data, size);
}
}  // namespace

// Does not look at restype: on a buffer holding text this would read pointer bits as an id, so
// test the code with acdbIsEntityNameCode first. The cast to unsigned restores ids whose top bit
// made rlname[0] negative.
AcDbObjectId acdbResbufObjectId(const resbuf* rb) {
    return rb ? AcDbObjectId::fromValue(static_cast<std::uint32_t>(rb->resval.rlname[0])) : AcDbObjectId::kNull;
}

// Fills both words as acdbGetAdsName does, so the buffer's rlname can be passed on as an entity
// name.
void acdbSetResbufObjectId(resbuf* rb, AcDbObjectId id) {
    if (!rb) return;
    rb->resval.rlname[0] = static_cast<std::int32_t>(id.asOldId());
    rb->resval.rlname[1] = 0;
}

resbuf* acdbDxfTagToResbuf(AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    resbuf* rb = acutNewRb(tag.code);
    if (!rb) return nullptr;
    using K = AcDbGroupValueKind;
    switch (acdbGroupCodeValueKind(tag.code)) {
        case K::kHandle:
            if (acdbIsEntityNameCode(tag.code)) {
                // The tag carries the handle as the file has it, and the filer maps it to an id of
                // the database. Without a filer the reference becomes a null id.
                acdbSetResbufObjectId(rb, filer ? filer->idFromHandle(static_cast<std::uint64_t>(tag.integer))
                                                : AcDbObjectId::kNull);
                break;
            }
            // Reached for 105, 320..329 and 1005. The detour through std::string gives
            // acutNewString the terminator it measures by.
            rb->resval.rstring = acutNewString(std::string(tag.text).c_str());
            break;
        case K::kString: rb->resval.rstring = acutNewString(std::string(tag.text).c_str()); break;
        case K::kNone:
            // The new buffer is still zeroed, so releasing it frees no string.
            acutRelRb(rb);
            return nullptr;
        case K::kReal: rb->resval.rreal = tag.real; break;
        case K::kPoint:
            rb->resval.rpoint[0] = tag.point.x;
            rb->resval.rpoint[1] = tag.point.y;
            rb->resval.rpoint[2] = tag.point.z;
            break;
        case K::kInt16:
        // The union has no bool member, so booleans share rint, and the writers turn it back with
        // a test against zero.
        case K::kBool: rb->resval.rint = static_cast<short>(tag.integer); break;
        case K::kInt32: rb->resval.rlong = static_cast<std::int32_t>(tag.integer); break;
        case K::kInt64: rb->resval.mnInt64 = tag.integer; break;
        case K::kBinary: {
            // The filer gives a chunk as its bytes, whatever form the file had.
            setChunk(rb, tag.text.data(), tag.text.size());
            break;
        }
    }
    return rb;
}

Acad::ErrorStatus acdbDxfWriteResbuf(AcDbDxfFiler* filer, const resbuf* rb) {
    if (!filer || !rb) return Acad::eNullPtr;
    int code = rb->restype;
    using K = AcDbGroupValueKind;
    switch (acdbGroupCodeValueKind(code)) {
        case K::kHandle:
            if (acdbIsEntityNameCode(code)) return filer->writeObjectId(code, acdbResbufObjectId(rb));
            // A missing handle text goes out as "0", the null handle, where a missing string goes
            // out empty.
            return filer->writeString(code, rb->resval.rstring ? rb->resval.rstring : "0");
        case K::kString: return filer->writeString(code, rb->resval.rstring ? rb->resval.rstring : "");
        case K::kReal: return filer->writeDouble(code, rb->resval.rreal);
        case K::kPoint:
            return filer->writePoint3d(code, AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
        case K::kInt16: return filer->writeInt16(code, rb->resval.rint);
        case K::kBool: return filer->writeBool(code, rb->resval.rint != 0);
        case K::kInt32: return filer->writeInt32(code, rb->resval.rlong);
        case K::kInt64: return filer->writeInt64(code, rb->resval.mnInt64);
        case K::kBinary:
            // A negative clen would become a huge size_t, so it is written as an empty chunk.
            return filer->writeBinaryChunk(code, reinterpret_cast<const unsigned char*>(rb->resval.rbinary.buf),
                                           rb->resval.rbinary.clen > 0 ? std::size_t(rb->resval.rbinary.clen) : 0);
        case K::kNone: break;
    }
    return Acad::eInvalidDxfCode;
}

// References keep their kind: 330s soft pointers, 340s hard pointers, 350s
// soft and 360s hard ownership; 390s and 480s are hard pointers.
Acad::ErrorStatus acdbDwgWriteResbuf(AcDbDwgFiler* filer, const resbuf* rb) {
    if (!filer || !rb) return Acad::eNullPtr;
    int code = rb->restype;
    // The code goes first because acdbDwgReadResbuf picks its read call from it. It is written
    // before the kind is known to be valid, so codes of kind kNone should be refused before this
    // call.
    filer->writeInt16(rb->restype);
    using K = AcDbGroupValueKind;
    switch (acdbGroupCodeValueKind(code)) {
        case K::kHandle:
            if (acdbIsEntityNameCode(code)) {
                AcDbObjectId id = acdbResbufObjectId(rb);
                // The reader tests the same ranges. What is left over, 340..349, 390..399, 480,
                // 481 and the negative codes -1 and -2, goes out as a hard pointer.
                if (code >= 330 && code <= 339) return filer->writeSoftPointerId(id);
                if (code >= 350 && code <= 359) return filer->writeSoftOwnershipId(id);
                if (code >= 360 && code <= 369) return filer->writeHardOwnershipId(id);
                return filer->writeHardPointerId(id);
            }
            // The text is turned into a handle value, so it comes back as getIntoAsciiBuffer
            // prints it, not necessarily letter for letter.
            return filer->writeAcDbHandle(AcDbHandle(rb->resval.rstring ? rb->resval.rstring : ""));
        case K::kString: return filer->writeString(rb->resval.rstring ? rb->resval.rstring : "");
        case K::kReal: return filer->writeDouble(rb->resval.rreal);
        case K::kPoint:
            return filer->writePoint3d(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
        case K::kInt16: return filer->writeInt16(rb->resval.rint);
        case K::kBool: return filer->writeBool(rb->resval.rint != 0);
        case K::kInt32: return filer->writeInt32(rb->resval.rlong);
        // Written as raw bytes in memory order; the reader must ask for the same eight bytes.
        case K::kInt64: return filer->writeBytes(&rb->resval.mnInt64, sizeof rb->resval.mnInt64);
        case K::kBinary: return filer->writeBChunk(rb->resval.rbinary);
        case K::kNone: break;
    }
    return Acad::eInvalidDxfCode;
}

resbuf* acdbDwgReadResbuf(AcDbDwgFiler* filer) {
    if (!filer) return nullptr;
    Adesk::Int16 code = 0;
    if (filer->readInt16(&code) != Acad::eOk) return nullptr;
    resbuf* rb = acutNewRb(code);
    if (!rb) return nullptr;
    using K = AcDbGroupValueKind;
    switch (acdbGroupCodeValueKind(code)) {
        case K::kHandle:
            if (acdbIsEntityNameCode(code)) {
                AcDbObjectId id;
                if (code >= 330 && code <= 339) filer->readSoftPointerId(&id);
                else if (code >= 350 && code <= 359) filer->readSoftOwnershipId(&id);
                else if (code >= 360 && code <= 369) filer->readHardOwnershipId(&id);
                else filer->readHardPointerId(&id);
                acdbSetResbufObjectId(rb, id);
            } else {
                AcDbHandle handle;
                filer->readAcDbHandle(&handle);
                // Room for the sixteen hexadecimal digits of a 64-bit handle and the terminator.
                char text[17];
                handle.getIntoAsciiBuffer(text);
                rb->resval.rstring = acutNewString(text);
            }
            break;
        // The buffer owns what the filer stores here, and acutRelRb passes it to std::free, so it
        // has to come from malloc. The same holds for the chunk below.
        case K::kString: filer->readString(&rb->resval.rstring); break;
        case K::kReal: filer->readDouble(&rb->resval.rreal); break;
        case K::kPoint: {
            AcGePoint3d p;
            filer->readPoint3d(&p);
            rb->resval.rpoint[0] = p.x;
            rb->resval.rpoint[1] = p.y;
            rb->resval.rpoint[2] = p.z;
            break;
        }
        case K::kInt16: filer->readInt16(&rb->resval.rint); break;
        case K::kBool: {
            bool b = false;
            filer->readBool(&b);
            rb->resval.rint = b ? 1 : 0;
            break;
        }
        case K::kInt32: filer->readInt32(&rb->resval.rlong); break;
        case K::kInt64: filer->readBytes(&rb->resval.mnInt64, sizeof rb->resval.mnInt64); break;
        case K::kBinary: filer->readBChunk(&rb->resval.rbinary); break;
        // The writer puts out no value for such a code, so none is read and the buffer stays
        // zeroed.
        case K::kNone: break;
    }
    // The read calls above are not checked one by one; the filer's status is asked once for all of
    // them. Pointers start out null, so a string that was never stored is no trouble to release.
    if (filer->filerStatus() != Acad::eOk) {
        acutRelRb(rb);
        return nullptr;
    }
    return rb;
}
