#include "host/db/filers/AcDbTagList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/types/AcDbHandle.h"

// Each tag: Int16 code, UInt8 kind, then its value: strings, chunks and
// plain handles as a UInt32 length and bytes, reals as 8 bytes, points as a
// dimension byte and three reals, integers as 8 bytes, references as the
// 32-bit id.
namespace {
using K = AcDbGroupValueKind;

// Reads a T at pos and moves pos past it, so successive calls walk through a record. Records are
// packed without padding, so a value may be unaligned and has to be copied out with memcpy. pos
// must stand at a value that append wrote with the same type.
template <class T>
T get(const std::string& bytes, std::size_t& pos) {
    T value;
    std::memcpy(&value, bytes.data() + pos, sizeof value);
    pos += sizeof value;
    return value;
}

// The highest tag count dwgIn accepts, 67108864.
constexpr std::uint32_t kMaxTags = 1u << 26;
}  // namespace

AcDbDxfTag AcDbTagList::Tag::asDxfTag() const {
    AcDbDxfTag t;
    t.code = code;
    t.text = text;
    t.real = dimensions ? point.x : real;
    // The list keeps only the id of a reference, so the number a DXF tag carries is taken back
    // from the id's handle.
    t.integer = isReference() ? static_cast<std::int64_t>(id.handle().value()) : integer;
    t.point = point;
    t.dimensions = dimensions;
    return t;
}

void AcDbTagList::clear() {
    m_bytes.clear();
    m_offsets.clear();
}

void AcDbTagList::begin(int code, AcDbGroupValueKind kind) {
    // Taken before the code and kind go in, so the offset marks the start of the record. The value
    // must be put right after begin, since at expects it directly behind these three bytes.
    m_offsets.push_back(static_cast<std::uint32_t>(m_bytes.size()));
    put(static_cast<std::int16_t>(code));
    put(static_cast<std::uint8_t>(kind));
}

void AcDbTagList::append(const Tag& t) {
    begin(t.code, t.kind);
    switch (t.kind) {
        case K::kReal: put(t.real); break;
        case K::kPoint:
            // Any dimension count but 2 is stored as 3. z is put for 2D points as well, so a point
            // record has one size: 2 + 1 + 1 + 24 = 28 bytes.
            put(static_cast<std::uint8_t>(t.dimensions == 2 ? 2 : 3));
            put(t.point.x);
            put(t.point.y);
            put(t.point.z);
            break;
        case K::kInt16: case K::kInt32: case K::kInt64: case K::kBool: put(t.integer); break;
        case K::kHandle:
            // A handle code that is no reference keeps its text and shares the string layout
            // below.
            if (t.isReference()) {
                put(t.id.asOldId());
                break;
            }
            [[fallthrough]];
        case K::kString: case K::kBinary: case K::kNone:
            put(static_cast<std::uint32_t>(t.text.size()));
            putBytes(t.text.data(), t.text.size());
            break;
    }
}

void AcDbTagList::replace(std::size_t index, const Tag& tag) {
    if (index < size()) replace(index, index + 1, {tag});
}

void AcDbTagList::replace(std::size_t first, std::size_t last, const std::vector<Tag>& tags) {
    if (first > last || last > size()) return;
    // Built anew: a new value's text may be a view into these bytes.
    AcDbTagList out;
    for (std::size_t i = 0; i < first; ++i) out.append(at(i));
    for (const Tag& t : tags) out.append(t);
    for (std::size_t i = last; i < size(); ++i) out.append(at(i));
    *this = std::move(out);
}

void AcDbTagList::append(const AcDbDxfTag& tag, AcDbDxfFiler* filer) {
    Tag t;
    t.code = tag.code;
    t.kind = acdbGroupCodeValueKind(tag.code);
    t.text = tag.text;
    t.real = tag.real;
    t.integer = tag.integer;
    t.point = tag.point;
    t.dimensions = tag.dimensions;
    if (t.kind == K::kPoint && !tag.dimensions) {
        // A point code that came without its partners: kept as its one real.
        t.kind = K::kReal;
    }
    // The DXF tag carries the handle as a number, which only the filer can turn into an id;
    // without a filer the id stays as constructed.
    if (t.kind == K::kHandle && t.isReference()) t.id = filer ? filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)) : AcDbObjectId();
    append(t);
}

// Adds to what is already there, so a caller that wants only the new tags clears first, as
// AcDbFieldTags::dxfIn does. Any status but eOk ends the loop, and the tag of that call is not
// kept.
void AcDbTagList::readRest(AcDbDxfFiler* filer) {
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) append(tag, filer);
}

// An index past the end gives a default Tag, not an error. For text kinds the text is a view into
// m_bytes, so it holds only until the list is changed or destroyed.
AcDbTagList::Tag AcDbTagList::at(std::size_t index) const {
    Tag t;
    if (index >= m_offsets.size()) return t;
    std::size_t pos = m_offsets[index];
    t.code = get<std::int16_t>(m_bytes, pos);
    t.kind = static_cast<K>(get<std::uint8_t>(m_bytes, pos));
    switch (t.kind) {
        case K::kReal: t.real = get<double>(m_bytes, pos); break;
        case K::kPoint:
            t.dimensions = get<std::uint8_t>(m_bytes, pos);
            t.point.x = get<double>(m_bytes, pos);
            t.point.y = get<double>(m_bytes, pos);
            t.point.z = get<double>(m_bytes, pos);
            break;
        case K::kInt16: case K::kInt32: case K::kInt64: case K::kBool: t.integer = get<std::int64_t>(m_bytes, pos); break;
        case K::kHandle:
            // Asked only once code and kind are set. It must answer as it did in append, or the
            // bytes would be read in the wrong layout.
            if (t.isReference()) {
                t.id = AcDbObjectId::fromValue(get<std::uint32_t>(m_bytes, pos));
                break;
            }
            [[fallthrough]];
        case K::kString: case K::kBinary: case K::kNone: {
            std::uint32_t length = get<std::uint32_t>(m_bytes, pos);
            t.text = std::string_view(m_bytes).substr(pos, length);
            if (t.kind == K::kHandle) {
                AcDbHandle h;
                // A plain handle is stored as text alone, so its number is parsed here each time:
                // "1F" gives 31. Text that does not parse leaves integer at its default.
                if (AcDbHandle::parse(t.text.data(), t.text.data() + t.text.size(), h)) t.integer = static_cast<std::int64_t>(h.value());
            }
            break;
        }
    }
    return t;
}

Acad::ErrorStatus AcDbTagList::dxfOut(AcDbDxfFiler* filer, std::size_t first, std::size_t last) const {
    for (std::size_t i = first; i < std::min(last, size()); ++i) {
        Tag t = at(i);
        switch (t.kind) {
            case K::kReal: filer->writeDouble(t.code, t.real); break;
            case K::kPoint: filer->writePoint3d(t.code, t.point, t.dimensions != 2); break;
            case K::kInt16: filer->writeInt16(t.code, static_cast<int>(t.integer)); break;
            case K::kInt32: filer->writeInt32(t.code, static_cast<std::int32_t>(t.integer)); break;
            case K::kInt64: filer->writeInt64(t.code, t.integer); break;
            case K::kBool: filer->writeBool(t.code, t.integer != 0); break;
            case K::kBinary:
                filer->writeBinaryChunk(t.code, reinterpret_cast<const unsigned char*>(t.text.data()), t.text.size());
                break;
            case K::kHandle:
                if (t.isReference()) filer->writeObjectId(t.code, t.id);
                else filer->writeString(t.code, t.text);
                break;
            case K::kString: case K::kNone: filer->writeString(t.code, t.text); break;
        }
    }
    return Acad::eOk;
}

// Files the count, then the code and value of each tag through the call for its kind. An
// AcDbReferenceFiler passed here picks up the references and drops the rest. Nothing is returned,
// so the caller asks filerStatus afterwards, as ACDB_DEFINE_FIELD_TAGS does.
void AcDbTagList::dwgOut(AcDbDwgFiler* filer) const {
    filer->writeUInt32(static_cast<Adesk::UInt32>(size()));
    for (std::size_t i = 0; i < size(); ++i) {
        Tag t = at(i);
        filer->writeInt16(static_cast<Adesk::Int16>(t.code));
        switch (t.kind) {
            case K::kReal: filer->writeDouble(t.real); break;
            case K::kPoint:
                filer->writeUInt8(static_cast<Adesk::UInt8>(t.dimensions == 2 ? 2 : 3));
                if (t.dimensions == 2) filer->writePoint2d(AcGePoint2d(t.point.x, t.point.y));
                else filer->writePoint3d(t.point);
                break;
            case K::kInt16: filer->writeInt16(static_cast<Adesk::Int16>(t.integer)); break;
            case K::kInt32: filer->writeInt32(static_cast<Adesk::Int32>(t.integer)); break;
            case K::kInt64: filer->writeBytes(&t.integer, sizeof t.integer); break;
            case K::kBool: filer->writeBool(t.integer != 0); break;
            case K::kBinary: {
                // Chunks longer than a chunk's length field are filed in pieces.
                std::size_t done = 0;
                // The total goes first so that dwgIn knows when it has all the pieces: 70000 bytes
                // are filed as 32767, 32767 and 4466.
                filer->writeUInt32(static_cast<Adesk::UInt32>(t.text.size()));
                // Runs at least once, so an empty value still files one empty chunk, which dwgIn
                // expects to read.
                do {
                    std::size_t piece = std::min<std::size_t>(t.text.size() - done, 32767);
                    ads_binary chunk{static_cast<short>(piece), const_cast<char*>(t.text.data() + done)};
                    filer->writeBChunk(chunk);
                    done += piece;
                } while (done < t.text.size());
                break;
            }
            case K::kHandle:
                if (t.isReference()) {
                    // The code range tells the kind of reference; codes outside the three ranges,
                    // such as 340, are filed as hard pointers. dwgIn repeats these ranges, so
                    // change both together.
                    if (t.code >= 330 && t.code <= 339) filer->writeSoftPointerId(t.id);
                    else if (t.code >= 350 && t.code <= 359) filer->writeSoftOwnershipId(t.id);
                    else if (t.code >= 360 && t.code <= 369) filer->writeHardOwnershipId(t.id);
                    else filer->writeHardPointerId(t.id);
                } else {
                    filer->writeAcDbHandle(AcDbHandle(static_cast<std::uint64_t>(t.integer)));
                }
                break;
            case K::kString: case K::kNone: {
                // t.text is a view into the packed bytes with no NUL after it, so a terminated
                // copy is made for the filer.
                std::string text(t.text);
                filer->writeString(text.c_str());
                break;
            }
        }
    }
}

Acad::ErrorStatus AcDbTagList::dwgIn(AcDbDwgFiler* filer) {
    clear();
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    // Checked before any tag is read, so a damaged count cannot drive the loop below.
    if (count > kMaxTags) {
        filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
        return filer->filerStatus();
    }
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 code = 0;
        filer->readInt16(&code);
        Tag t;
        t.code = code;
        t.kind = acdbGroupCodeValueKind(code);
        // Declared outside the switch because t.text is only a view of it: the string must live
        // until append has copied the bytes at the end of the pass.
        std::string text;
        switch (t.kind) {
            case K::kReal: filer->readDouble(&t.real); break;
            case K::kPoint: {
                Adesk::UInt8 dimensions = 3;
                filer->readUInt8(&dimensions);
                t.dimensions = dimensions == 2 ? 2 : 3;
                if (t.dimensions == 2) {
                    AcGePoint2d p;
                    filer->readPoint2d(&p);
                    // Only x and y were filed for a 2D point, so z is set to 0.
                    t.point = AcGePoint3d(p.x, p.y, 0.0);
                } else {
                    filer->readPoint3d(&t.point);
                }
                break;
            }
            case K::kInt16: {
                Adesk::Int16 v = 0;
                filer->readInt16(&v);
                t.integer = v;
                break;
            }
            case K::kInt32: {
                Adesk::Int32 v = 0;
                filer->readInt32(&v);
                t.integer = v;
                break;
            }
            case K::kInt64: filer->readBytes(&t.integer, sizeof t.integer); break;
            case K::kBool: {
                bool v = false;
                filer->readBool(&v);
                t.integer = v ? 1 : 0;
                break;
            }
            case K::kBinary: {
                Adesk::UInt32 total = 0;
                filer->readUInt32(&total);
                while (filer->filerStatus() == Acad::eOk) {
                    ads_binary chunk{0, nullptr};
                    filer->readBChunk(&chunk);
                    if (chunk.buf && chunk.clen > 0) text.append(chunk.buf, static_cast<std::size_t>(chunk.clen));
                    // The buffer readBChunk hands back belongs to this loop and is freed once its
                    // bytes are copied.
                    std::free(chunk.buf);
                    // An empty chunk ends the loop even when total is not reached, so missing data
                    // cannot keep it running.
                    if (text.size() >= total || chunk.clen <= 0) break;
                }
                // Set only after the last piece, as a growing string may move its bytes and leave
                // an earlier view dangling.
                t.text = text;
                break;
            }
            case K::kHandle:
                if (t.isReference()) {
                    if (code >= 330 && code <= 339) filer->readSoftPointerId(&t.id);
                    else if (code >= 350 && code <= 359) filer->readSoftOwnershipId(&t.id);
                    else if (code >= 360 && code <= 369) filer->readHardOwnershipId(&t.id);
                    else filer->readHardPointerId(&t.id);
                } else {
                    AcDbHandle h;
                    filer->readAcDbHandle(&h);
                    char hex[17];
                    h.getIntoAsciiBuffer(hex);
                    // append stores a plain handle as text, so the number from the filer is turned
                    // into hex digits first.
                    text = hex;
                    t.text = text;
                }
                break;
            case K::kString: case K::kNone: {
                char* value = nullptr;
                filer->readString(&value);
                // A null string becomes empty text. The copy is made before acutDelString releases
                // the filer's string.
                text = value ? value : "";
                acutDelString(value);
                t.text = text;
                break;
            }
        }
        // A tag whose reading failed is not added, but those read before it stay in the list, so
        // the returned status must be checked.
        if (filer->filerStatus() == Acad::eOk) append(t);
    }
    return filer->filerStatus();
}
