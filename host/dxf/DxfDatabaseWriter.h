#pragma once
#include <unordered_map>
#include <vector>

#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;
class AcDbObject;
class DxfOutFiler;
class DxfTokenWriter;

// Writes a database as DXF sections: header, classes, tables, blocks,
// entities, objects and the sections kept from the file it was read from.
class DxfDatabaseWriter {
public:
    DxfDatabaseWriter(AcDbDatabase* db, AcDb::AcDbDwgVersion version);
    ~DxfDatabaseWriter();
    void write(DxfTokenWriter& out);

private:
    void writeHeader(DxfTokenWriter& out);
    void writeTables(DxfTokenWriter& out);
    void writeBlocks(DxfTokenWriter& out);
    void writeEntities(DxfTokenWriter& out);
    void writeObjects(DxfTokenWriter& out);
    void writeClasses(DxfTokenWriter& out);
    void writeKeptSection(DxfTokenWriter& out, const char* name);
    void writeObject(DxfTokenWriter& out, const AcDbObject* object, const char* type);
    void writeEntityWithChildren(DxfTokenWriter& out, AcDbObjectId id);
    void writeBlockEntities(DxfTokenWriter& out, AcDbObjectId blockId);
    bool isR12() const { return m_version <= AcDb::kDHL_1009; }
    std::uint64_t r12Handseed() const;

    AcDbDatabase* m_db;
    AcDb::AcDbDwgVersion m_version;
    DxfOutFiler* m_filer = nullptr;
    std::unordered_map<std::uint32_t, std::vector<AcDbObjectId>> m_subEntities;  // owner -> children
};

// The DXF record name of an object: its class's, or a proxy's original one.
const char* dxfTypeNameOf(const AcDbObject* object);
