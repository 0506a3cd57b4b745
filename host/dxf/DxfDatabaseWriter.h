#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;
class AcDbObject;
class AcRxClass;
class DxfClassCensus;
class DxfOutFiler;
class DxfTokenWriter;

// Writes a database as DXF sections: header, classes, tables, blocks,
// entities, objects and the sections kept from the file it was read from.
class DxfDatabaseWriter {
public:
    DxfDatabaseWriter(AcDbDatabase* db, AcDb::AcDbDwgVersion version);
    ~DxfDatabaseWriter();
    void write(DxfTokenWriter& out);
    // The entities and objects are formatted on this many threads, in
    // chunks of this many records (UTF-8 files only: the older code pages'
    // converters are not shared). By default, the processors the process may
    // run on (at most 8), as far as a section has 32 chunks for each.
    void setParallelism(unsigned threads, std::size_t chunkRecords);

private:
    void writeHeader(DxfTokenWriter& out);
    void writeTables(DxfTokenWriter& out);
    void writeBlocks(DxfTokenWriter& out);
    void writeEntities(DxfTokenWriter& out);
    void writeObjects(DxfTokenWriter& out);
    void writeClasses(DxfTokenWriter& out);
    void writeKeptSection(DxfTokenWriter& out, const char* name);
    // These two run on several threads at once (see setParallelism): they
    // read the database and the survey only.
    void writeObject(DxfTokenWriter& out, DxfOutFiler* filer, const AcDbObject* object, const char* type) const;
    void writeEntityWithChildren(DxfTokenWriter& out, DxfOutFiler* filer, AcDbObjectId id) const;
    void writeBlockEntities(DxfTokenWriter& out, AcDbObjectId blockId);
    // Each of the records, in order, through the threads of setParallelism.
    void writeRecords(DxfTokenWriter& out, const std::vector<AcDbObjectId>& ids, bool withChildren);
    bool isR12() const { return m_version <= AcDb::kDHL_1009; }
    std::uint64_t r12Handseed() const;

    // What the writer needs to know of an object's class, asked once per
    // class: a drawing has few classes and many objects.
    struct ClassKind {
        bool entity = false;
        bool symbolTable = false;
        bool tableRecord = false;
        bool sequenceEnd = false;
        const char* typeName = nullptr;  // null for proxies: theirs is per object
    };
    static ClassKind kindOfClass(const AcDbObject* object);
    // Survey: each class's kind, found once.
    const ClassKind& classify(const AcDbObject* object);
    // After the survey: the kind its class was found to be.
    ClassKind kindOf(const AcDbObject* object) const;
    const char* typeNameOf(const AcDbObject* object) const;
    // One walk over the database: the class census, the entities owned by
    // entities and the objects of the OBJECTS section.
    void survey();
    bool hasChildren(AcDbObjectId id) const {
        const std::uint32_t v = id.asOldId();
        return v < m_hasChildren.size() && m_hasChildren[v];
    }

    AcDbDatabase* m_db;
    AcDb::AcDbDwgVersion m_version;
    DxfOutFiler* m_filer = nullptr;
    std::unique_ptr<DxfClassCensus> m_census;
    std::unordered_map<const AcRxClass*, ClassKind> m_kinds;
    const AcRxClass* m_lastClass = nullptr;
    const ClassKind* m_lastKind = nullptr;
    std::unordered_map<std::uint32_t, std::vector<AcDbObjectId>> m_subEntities;  // owner -> children
    std::vector<bool> m_hasChildren;  // by id value: has an entry in m_subEntities
    std::vector<AcDbObjectId> m_objects;  // of the OBJECTS section, in id order, the root dictionary left out
    unsigned m_threads;
    std::size_t m_chunkRecords = 2048;
    bool m_parallelismSet = false;
};

// The DXF record name of an object: its class's, or a proxy's original one.
const char* dxfTypeNameOf(const AcDbObject* object);
