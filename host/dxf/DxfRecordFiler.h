#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/dxf/DxfTag.h"

// Hands a record's own tags (from its first subclass marker on) to an
// object's dxfInFields.
class DxfRecordFiler : public AcDbDxfFiler {
public:
    using Warn = std::function<void(const char*)>;
    // The object of a handle a field names, as the reader of the file has it.
    using IdOf = std::function<AcDbObjectId(std::uint64_t)>;
    DxfRecordFiler(AcDbDatabase* db, AcDb::AcDbDwgVersion version, Warn warn, IdOf idOf);

    // markerless: the record has no subclass markers (read the R12 way in a later file).
    void setTags(std::span<const DxfTag> tags, bool markerless = false);
    std::size_t position() const { return m_next; }

    Acad::ErrorStatus readItem(AcDbDxfTag& tag) override;
    Acad::ErrorStatus pushBackItem() override;
    bool atSubclassData(const char* subclassName) override;
    bool subclassMarkerAhead() override;
    AcDbObjectId idFromHandle(std::uint64_t handle) override;
    void warn(const char* message) override;

    Acad::ErrorStatus writeString(int, std::string_view) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeInt16(int, int) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeInt32(int, std::int32_t) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeInt64(int, std::int64_t) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeBool(int, bool) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeDouble(int, double) override { return Acad::eIsReading; }
    Acad::ErrorStatus writePoint3d(int, const AcGePoint3d&, bool) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeHandle(int, AcDbHandle) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeObjectId(int, AcDbObjectId) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeBinaryChunk(int, const unsigned char*, std::size_t) override {
        return Acad::eIsReading;
    }

    // A record without subclass markers in a later file is written the R12 way.
    AcDb::AcDbDwgVersion dwgVersion() const override { return m_markerless ? AcDb::kDHL_1009 : m_version; }
    AcDbDatabase* database() const override { return m_db; }

private:
    AcDbDatabase* m_db;
    AcDb::AcDbDwgVersion m_version;
    Warn m_warn;
    IdOf m_idOf;
    std::span<const DxfTag> m_tags;
    std::size_t m_next = 0;
    bool m_markerless = false;
    std::string m_binary;  // a binary chunk's bytes, for the last tag read
};
