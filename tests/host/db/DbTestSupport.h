#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabaseReactor.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbObjectReactor.h"

// A plain entity for the tests: one value and an optional hard reference.
class RixTestEntity : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(RixTestEntity)
public:
    RixTestEntity() = default;
    double value = 0.0;
    AcDbObjectId reference;  // filed as a hard pointer
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// Appends a test entity to model space; returns its id (null on failure).
AcDbObjectId appendTestEntity(AcDbDatabase& db, double value = 0.0);

// Logs every database notification as "<event> <handle>" or "<event> <name>".
class RecordingDatabaseReactor : public AcDbDatabaseReactor {
public:
    std::vector<std::string> events;
    void objectAppended(const AcDbDatabase*, const AcDbObject* o) override;
    void objectUnAppended(const AcDbDatabase*, const AcDbObject* o) override;
    void objectReAppended(const AcDbDatabase*, const AcDbObject* o) override;
    void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* o) override;
    void objectModified(const AcDbDatabase*, const AcDbObject* o) override;
    void objectErased(const AcDbDatabase*, const AcDbObject* o, bool erased) override;
    void headerSysVarWillChange(const AcDbDatabase*, const char* name) override;
    void headerSysVarChanged(const AcDbDatabase*, const char* name, bool success) override;
    void goodbye(const AcDbDatabase*) override;
};

// Logs object notifications as "obj:<event> <handle>".
class RecordingObjectReactor : public AcDbObjectReactor {
public:
    std::vector<std::string>* log = nullptr;
    void openedForModify(const AcDbObject* o) override;
    void modified(const AcDbObject* o) override;
    void erased(const AcDbObject* o, bool erasing) override;
    void objectClosed(AcDbObjectId id) override;
    void goodbye(const AcDbObject* o) override;
};

std::string handleText(const AcDbObject* object);
std::string handleText(AcDbObjectId id);

// Keeps what an object writes as DXF tags and plays them back for reading,
// so that an object's DXF out and in can be checked against each other.
class MemoryDxfFiler : public AcDbDxfFiler {
public:
    struct Item {
        int code = 0;
        std::string text;
        double real = 0.0;
        std::int64_t integer = 0;
        AcGePoint3d point;
        int dimensions = 0;
    };
    MemoryDxfFiler(AcDbDatabase* db, AcDb::AcDbDwgVersion version = AcDb::kDHL_1015) : m_db(db), m_version(version) {}

    std::vector<Item> items;
    std::vector<std::string> warnings;
    void rewind() { m_next = 0; }
    // The tags as "code=value" lines, for comparing what was written.
    std::string dump() const;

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
    std::size_t m_next = 0;
    std::string m_text;
};
