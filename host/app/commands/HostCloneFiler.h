#pragma once
#include <string>
#include <vector>

#include "host/db/filers/AcDbDxfFiler.h"

class AcDbIdMapping;
class AcDbObject;

// Carries an object's own DXF fields over to its copy in another (or the
// same) database: the source object files out into it, the copy files in
// from it. Names (layers, linetypes, styles, blocks) are looked up in the
// destination; references go through the id mapping, and one that names an
// object not copied becomes null.
class HostCloneFiler : public AcDbDxfFiler {
public:
    HostCloneFiler(AcDbDatabase* from, AcDbDatabase* to, const AcDbIdMapping& map);

    // Collects what the object writes, then rewinds for reading.
    Acad::ErrorStatus record(const AcDbObject* source);
    // Files the collected fields into the copy (not yet in a database).
    Acad::ErrorStatus playInto(AcDbObject* copy);

    Acad::ErrorStatus readItem(AcDbDxfTag& tag) override;
    Acad::ErrorStatus pushBackItem() override;
    bool atSubclassData(const char* subclassName) override;
    AcDbObjectId idFromHandle(std::uint64_t handle) override;
    void warn(const char*) override {}
    Acad::ErrorStatus writeString(int code, std::string_view value) override;
    Acad::ErrorStatus writeInt16(int code, int value) override;
    Acad::ErrorStatus writeInt32(int code, std::int32_t value) override;
    Acad::ErrorStatus writeInt64(int code, std::int64_t value) override;
    Acad::ErrorStatus writeBool(int code, bool value) override;
    Acad::ErrorStatus writeDouble(int code, double value) override;
    Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, bool threeD) override;
    Acad::ErrorStatus writeHandle(int code, AcDbHandle handle) override;
    Acad::ErrorStatus writeObjectId(int code, AcDbObjectId id) override;
    Acad::ErrorStatus writeBinaryChunk(int code, const unsigned char* data, std::size_t size) override;
    AcDb::AcDbDwgVersion dwgVersion() const override { return AcDb::kDHL_CURRENT; }
    AcDbDatabase* database() const override { return m_reading ? m_to : m_from; }

private:
    struct Item {
        int code = 0;
        std::string text;
        double real = 0.0;
        std::int64_t integer = 0;
        AcGePoint3d point;
        int dimensions = 0;
    };
    Item& add(int code, std::string text);

    AcDbDatabase* m_from;
    AcDbDatabase* m_to;
    const AcDbIdMapping& m_map;
    std::vector<Item> m_items;
    std::size_t m_next = 0;
    bool m_reading = false;
};
