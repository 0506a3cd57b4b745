#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/types/AcDbObjectId.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ge/AcGePoint3d.h"
#include "host/rx/AcadErrorStatus.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
struct AcDbDxfTag;

// An owned, compact copy of DXF tags, kept as a drawing file had them:
// each group code with its value in the kind its code carries. References
// to objects (330..369, 390..399, 480, 481) are kept as ids, so they follow
// the objects; other handles, texts and binary chunks as their bytes.
class AcDbTagList {
public:
    // One tag as read back.
    struct Tag {
        int code = 0;
        AcDbGroupValueKind kind = AcDbGroupValueKind::kNone;
        std::string_view text;  // strings, binary chunks, handles that are no reference
        double real = 0.0;
        std::int64_t integer = 0;
        AcGePoint3d point;
        int dimensions = 0;  // points: 2 or 3
        AcDbObjectId id;     // references
        bool isReference() const { return acdbIsEntityNameCode(code); }
        // The tag as a reader hands it over (references with their handles).
        AcDbDxfTag asDxfTag() const;
    };

    std::size_t size() const { return m_offsets.size(); }
    bool empty() const { return m_offsets.empty(); }
    Tag at(std::size_t index) const;
    // Bytes held, for the memory the tags take.
    std::size_t byteSize() const { return m_bytes.size() + m_offsets.size() * sizeof(std::uint32_t); }

    void append(const AcDbDxfTag& tag, AcDbDxfFiler* filer);
    void append(const Tag& tag);
    // Puts tag in the place of the one at index (its value may be of another size).
    void replace(std::size_t index, const Tag& tag);
    // Puts tags in the place of those from first up to last (none: an insert
    // at first); indexes out of range change nothing.
    void replace(std::size_t first, std::size_t last, const std::vector<Tag>& tags);
    // Every tag left in the record.
    void readRest(AcDbDxfFiler* filer);
    void clear();

    // Writes the tags back through the filer call of each value's kind,
    // from index first up to (not including) last.
    Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer, std::size_t first = 0, std::size_t last = SIZE_MAX) const;
    // The count, then per tag its code (Int16) and its value with the filer
    // operation of its kind: references as soft or hard pointers or
    // ownerships as their codes say, other handles as handles.
    void dwgOut(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);

    bool operator==(const AcDbTagList& other) const {
        return m_bytes == other.m_bytes && m_offsets == other.m_offsets;
    }

private:
    void putBytes(const void* data, std::size_t size) { m_bytes.append(static_cast<const char*>(data), size); }
    template <class T>
    void put(T value) {
        putBytes(&value, sizeof value);
    }
    void begin(int code, AcDbGroupValueKind kind);

    std::string m_bytes;
    std::vector<std::uint32_t> m_offsets;
};
