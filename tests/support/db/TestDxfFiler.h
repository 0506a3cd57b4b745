/*
 * Declares a DXF filer that stores items in a vector, for tests that write an object, inspect or
 * edit the items and read them back. Reading moves an index through the vector; rewind sets it
 * back to the start without touching the items.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDxfFiler.h"

// What an object writes as DXF, played back for reading. Binary chunks hold
// their bytes, as the drawing reader hands them over.
class TestDxfFiler : public AcDbDxfFiler {
public:
    // One group code with its value. The writers fill the field that fits the value and leave the
    // others at their defaults, which dump() relies on to tell the kinds apart.
    struct Item {
        int code = 0;
        std::string text;
        double real = 0.0;
        std::int64_t integer = 0;
        AcGePoint3d point;
        // 0 marks an item that is no point; writePoint3d stores 2 or 3.
        int dimensions = 0;
        bool operator==(const Item& o) const;
    };
    // The filer keeps a plain pointer to the database and does not own it. The version decides
    // whether subclass markers are expected on reading.
    TestDxfFiler(AcDbDatabase* db, AcDb::AcDbDwgVersion version = AcDb::kDHL_1015) : m_db(db), m_version(version) {}

    std::vector<Item> items;
    std::vector<std::string> warnings;
    void rewind() { m_next = 0; }
    std::string dump() const;
    void addString(int code, std::string text);
    void addInt(int code, std::int64_t value);
    void addReal(int code, double value);
    void addPoint(int code, const AcGePoint3d& p, int dimensions = 3);
    void addHandle(int code, AcDbObjectId id) { writeObjectId(code, id); }

    Acad::ErrorStatus readItem(AcDbDxfTag& tag) override;
    Acad::ErrorStatus pushBackItem() override;
    bool atSubclassData(const char* subclassName) override;
    AcDbObjectId idFromHandle(std::uint64_t handle) override;
    void warn(const char* message) override { warnings.push_back(message ? message : ""); }
    Acad::ErrorStatus writeString(int code, std::string_view value) override;
    Acad::ErrorStatus writeInt16(int code, int value) override;
    Acad::ErrorStatus writeInt32(int code, std::int32_t value) override;
    Acad::ErrorStatus writeInt64(int code, std::int64_t value) override;
    Acad::ErrorStatus writeBool(int code, bool value) override;
    Acad::ErrorStatus writeDouble(int code, double value) override;
    Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, bool threeD = true) override;
    Acad::ErrorStatus writeHandle(int code, AcDbHandle handle) override;
    Acad::ErrorStatus writeObjectId(int code, AcDbObjectId id) override;
    Acad::ErrorStatus writeBinaryChunk(int code, const unsigned char* data, std::size_t size) override;
    AcDb::AcDbDwgVersion dwgVersion() const override { return m_version; }
    AcDbDatabase* database() const override { return m_db; }

private:
    AcDbDatabase* m_db;
    AcDb::AcDbDwgVersion m_version;
    // Index of the item the next read returns. It may equal items.size(), which is the end;
    // shrinking items by hand calls for a rewind().
    std::size_t m_next = 0;
    // Text of the item read last, overwritten by the next readItem().
    std::string m_text;
};
