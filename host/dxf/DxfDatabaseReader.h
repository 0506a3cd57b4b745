#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "host/db/types/AcDbObjectId.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/dxf/DxfContainers.h"
#include "host/dxf/DxfFile.h"
#include "host/dxf/DxfHeapGrowth.h"

class AcDbBlockTableRecord;
class AcDbDatabase;
class AcDbObject;
class AcRxClass;
class DxfRecordFiler;
class DxfSectionReader;
struct DxfRawObject;
struct DxfTag;

// Builds a database from the records of a DXF file: every object under its
// own handle, with owner, reactors, extension dictionary, application groups
// and extended data; classes it does not know become proxies.
class DxfDatabaseReader {
public:
    explicit DxfDatabaseReader(DxfLoadReport& report);
    ~DxfDatabaseReader();  // frees header values not applied
    std::unique_ptr<AcDbDatabase> read(DxfSectionReader& sections);

private:
    enum Section { kNoSection, kHeaderSection, kTablesSection, kBlocksSection, kEntitiesSection, kObjectsSection };
    struct ClassKind {
        bool table = false;
        bool record = false;
        bool entity = false;
    };
    struct KindSlot {
        const AcRxClass* cls = nullptr;
        ClassKind kind;
    };
    struct TypeSlot {
        bool filled = false;
        std::string type;
        AcRxClass* cls = nullptr;  // derived from AcDbObject
    };
    static Section sectionOf(std::string_view name);
    static ClassKind kindOfClass(const AcDbObject* object);
    AcRxClass* classOfType(std::string_view type);
    static AcRxClass* objectClassOfType(std::string_view type);
    AcRxClass* classNamed(const char* name);
    AcDbObject* createByClassName(const char* name);
    ClassKind kindOf(const AcDbObject* object);
    AcDbBlockTableRecord* blockRecordOf(AcDbObjectId id);

    void warn(std::uint64_t handle, const char* what);
    void readHeaderVariable(DxfSectionReader& sections);
    void readObject(const DxfRawObject& raw, Section section);
    void readRecord(const DxfRawObject& raw, Section section);
    void keepSection(DxfSectionReader& sections);
    AcDbObject* createObject(const DxfRawObject& raw, bool inEntitySection);
    AcDbObjectId placeObject(const DxfRawObject& raw, AcDbObject* object);
    void applyCommonParts(const DxfRawObject& raw, AcDbObject* object);
    void enterInOwner(const DxfRawObject& raw, AcDbObjectId id, AcDbObject* object, Section section);
    void attachSubEntity(AcDbObjectId owner, AcDbObjectId id, bool isSequenceEnd);
    // Ends the sequence of m_currentComplex, with a SEQEND made when the file had none.
    void endSequence();
    void finish();
    void nameNewHandles();
    // What CLASSES lists, counted as read: saves then tell what changed.
    void countFileClasses();
    void ensureContainers();
    void enterTables();  // the tables read so far become the database's
    void makeNamedLayers();
    AcDbObjectId idOf(std::uint64_t handle);

    DxfLoadReport& m_report;
    DxfHeapGrowth m_heap;
    const DxfRawObject* m_raw = nullptr;  // the record being read, for warnings
    std::unique_ptr<AcDbDatabase> m_db;
    std::unique_ptr<DxfRecordFiler> m_filer;
    AcDb::AcDbDwgVersion m_version = AcDb::kDHL_1009;
    // Keyed by std::string, looked up by the record's string_view.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    template <typename T>
    using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
    NameMap<std::pair<std::string, bool>> m_fileClasses;  // dxf name -> app, entity
    std::unordered_map<const char*, AcRxClass*> m_classesByName;
    std::array<KindSlot, 64> m_kindSlots;
    std::array<TypeSlot, 64> m_typeSlots;
    AcDbObjectId m_lastBlockId;
    AcDbBlockTableRecord* m_lastBlock = nullptr;
    // Ids named by pointers, with the handle of the record that names them
    // (0 for the header), checked at the end.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> m_referenced;
    AcDbObjectId m_currentTable;
    int m_currentTableIndex = -1;  // its place in kDxfTables
    struct StrayRecord {
        AcDbObjectId id;
        int tableIndex;
    };
    std::vector<StrayRecord> m_strayRecords;  // records read where no table of their kind was yet
    AcDbObjectId m_currentBlock;     // BLOCKS: the block being read
    AcDbObjectId m_currentComplex;   // POLYLINE or INSERT whose sub-entities follow
    bool m_complexIs3d = false;
    bool m_complexIsMesh = false;
    AcDbObjectId m_namedObjectsDictionary;
    AcDbObjectId m_tables[kDxfTableCount];
    std::uint64_t m_fileHandseed = 0;
    std::vector<std::pair<std::string, resbuf*>> m_header;  // applied at the end
    // Records given a new handle, with the warnings they had while read.
    AcDbObjectId m_givenNewHandle;
    struct WarnedWithNewHandle {
        std::size_t firstWarning, endWarning;
        AcDbObjectId id;
    };
    std::vector<WarnedWithNewHandle> m_warnedWithNewHandle;
    // Places in m_referenced whose record had no handle yet, with the record.
    std::vector<std::pair<std::size_t, AcDbObjectId>> m_referencedByNew;
};
