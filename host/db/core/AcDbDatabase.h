#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcArray.h"
#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbHandle.h"
#include "host/db/core/AcDbHeaderVariables.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/rx/AcRxObject.h"

class AcDbObject;
class AcDbDatabaseReactor;
class AcDbUndoRecorder;
class AcDbDictionary;
class AcDbSymbolTable;
class AcDbBlockTable;
class AcDbLayerTable;
class AcDbTextStyleTable;
class AcDbLinetypeTable;
class AcDbViewTable;
class AcDbUCSTable;
class AcDbViewportTable;
class AcDbRegAppTable;
class AcDbDimStyleTable;

// A section of a drawing file that the database does not model (CLASSES,
// THUMBNAILIMAGE, ACDSDATA, ...), kept as its DXF text to be written back.
struct AcDbFileSection {
    std::string name;
    // The section's tags after its name, each group code with its value as
    // text (UTF-8), without SECTION/ENDSEC.
    std::vector<std::pair<int, std::string>> tags;
    // CLASSES only: how many objects of each class it lists (by DXF name)
    // the file held. A save writes a class's instance count anew only when
    // the drawing's number of its objects is no longer that.
    std::vector<std::pair<std::string, std::int32_t>> classCounts;
};

// A drawing's object database: its objects by id and handle, its symbol
// tables and named-object dictionary, its header variables and file history.
class AcDbDatabase : public AcRxObject, public AcDbHeaderVariables {
    ACRX_DECLARE_MEMBERS(AcDbDatabase)
public:
    // With buildDefaultDrawing the database gets the contents of a new drawing.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;
    ~AcDbDatabase() override;

    // Objects. An added object gets the next handle and stays open for write.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);
    Acad::ErrorStatus addAcDbObject(AcDbObject* object);
    // Adds an object under a given handle, as a drawing file names it; the
    // object is not open afterwards. eHandleInUse when a live object has it.
    Acad::ErrorStatus addAcDbObjectWithHandle(AcDbObjectId& id, AcDbObject* object, AcDbHandle handle);
    // The id of a handle; with createIfNotFound an id is made for a handle
    // no object has yet (a forward reference while reading).
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                      std::uint32_t xRefId = 0);
    long approxNumObjects() const;
    // Every id of the database in database order (the order objects joined it).
    std::size_t numIds() const { return m_ids.size(); }
    AcDbObjectId idAt(std::size_t index) const;
    AcDbHandle handseed() const { return m_handseed; }
    Acad::ErrorStatus setHandseed(AcDbHandle handseed);
    // While a drawing is read, objects added without a handle of their own
    // wait for one; giveHeldHandles then numbers them above every handle
    // the file named, so that no record later in the file finds its handle
    // taken and no pointer reaches another object.
    void holdNewHandles() { m_holdingHandles = true; }
    void giveHeldHandles();

    // Containers
    AcDbObjectId blockTableId() const { return m_blockTableId; }
    AcDbObjectId layerTableId() const { return m_layerTableId; }
    AcDbObjectId textStyleTableId() const { return m_textStyleTableId; }
    AcDbObjectId linetypeTableId() const { return m_linetypeTableId; }
    AcDbObjectId viewTableId() const { return m_viewTableId; }
    AcDbObjectId UCSTableId() const { return m_ucsTableId; }
    AcDbObjectId viewportTableId() const { return m_viewportTableId; }
    AcDbObjectId regAppTableId() const { return m_regAppTableId; }
    AcDbObjectId dimStyleTableId() const { return m_dimStyleTableId; }
    AcDbObjectId namedObjectsDictionaryId() const { return m_namedObjectsDictionaryId; }
    AcDbObjectId layoutDictionaryId() const;
    AcDbObjectId modelSpaceId() const;
    AcDbObjectId paperSpaceId() const;
    // The block of the current space (model space unless a layout is current).
    AcDbObjectId currentSpaceId() const;
    Acad::ErrorStatus setCurrentSpaceId(AcDbObjectId blockId);

    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getSymbolTable(AcDbViewTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getSymbolTable(AcDbUCSTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getSymbolTable(AcDbViewportTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) const { return getSymbolTable(table, mode); }
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) const { return getSymbolTable(table, mode); }
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode) const;

    // Reactors
    void addReactor(AcDbDatabaseReactor* reactor) const;
    void removeReactor(AcDbDatabaseReactor* reactor) const;
    // Removes from ids every object that another object refers to; what is
    // left can be erased without harm.
    Acad::ErrorStatus purge(AcDbObjectIdArray& ids) const;
    // Deletes erased objects for good (as saving does); their ids stop being valid.
    void compactErased();

    // File history
    Acad::ErrorStatus getFilename(const char*& fileName) const;
    void setFilename(const std::string& fileName);
    int numberOfSaves() const { return m_numberOfSaves; }
    AcDb::MaintenanceReleaseVersion maintenanceReleaseVersion() const { return AcDb::kMReleaseCurrent; }
    AcDb::AcDbDwgVersion lastSavedAsVersion() const { return m_lastSavedAsVersion; }
    AcDb::MaintenanceReleaseVersion lastSavedAsMaintenanceVersion() const { return m_lastSavedAsMaintenance; }
    const char* originalFileName() const;
    AcDb::AcDbDwgVersion originalFileVersion() const { return m_originalFileVersion; }
    AcDb::MaintenanceReleaseVersion originalFileMaintenanceVersion() const { return m_originalFileMaintenance; }
    AcDb::AcDbDwgVersion originalFileSavedByVersion() const { return m_originalSavedByVersion; }
    AcDb::MaintenanceReleaseVersion originalFileSavedByMaintenanceVersion() const { return m_originalSavedByMaintenance; }
    bool dwgFileWasSavedByHostMaker() const { return m_savedByHostMaker; }
    // Set by the drawing reader and writer.
    void setFileHistory(const char* originalFileName, AcDb::AcDbDwgVersion version,
                        AcDb::MaintenanceReleaseVersion maintenance, AcDb::AcDbDwgVersion savedBy,
                        AcDb::MaintenanceReleaseVersion savedByMaintenance, bool savedByHostMaker);
    void noteSaved(AcDb::AcDbDwgVersion version);
    void setNumberOfSaves(int count) { m_numberOfSaves = count; }

    // Sections of the file read that the database does not model, in file order.
    const std::vector<AcDbFileSection>& fileSections() const { return m_fileSections; }
    void addFileSection(AcDbFileSection section) { m_fileSections.push_back(std::move(section)); }
    const AcDbFileSection* fileSection(const char* name) const;
    AcDbFileSection* fileSection(const char* name);

    // The host's undo recorder, told of changes before they are made.
    void setUndoRecorder(AcDbUndoRecorder* recorder) { m_undoRecorder = recorder; }
    AcDbUndoRecorder* undoRecorder() const { return m_undoRecorder; }

    // Notification senders, used by objects and the host.
    void sendObjectAppended(const AcDbObject* object) const;
    void sendObjectUnAppended(const AcDbObject* object) const;
    void sendObjectReAppended(const AcDbObject* object) const;
    void sendObjectOpenedForModify(const AcDbObject* object) const;
    void sendObjectModified(const AcDbObject* object) const;
    void sendObjectErased(const AcDbObject* object, bool erased) const;
    void sendProxyResurrectionCompleted(const char* appName, AcDbObjectIdArray& objects) const;
    void headerVariableWillChange(const char* name) override;
    void headerVariableChanged(const char* name, bool success) override;

    // Set by the builders of a database's standard contents and by readers.
    void setContainerIds(AcDbObjectId blockTable, AcDbObjectId layerTable, AcDbObjectId textStyleTable,
                         AcDbObjectId linetypeTable, AcDbObjectId viewTable, AcDbObjectId ucsTable,
                         AcDbObjectId viewportTable, AcDbObjectId regAppTable, AcDbObjectId dimStyleTable,
                         AcDbObjectId namedObjectsDictionary);
    std::uint32_t tableIndex() const { return m_tableIndex; }

private:
    void createDefaultContents();  // the standard contents of a new drawing
    void place(AcDbObjectId id);

    std::uint32_t m_tableIndex;  // this database's number in the id table
    std::vector<AcDbObjectId> m_ids;  // database order
    std::vector<std::uint32_t> m_handleSlots;  // open-addressed: handle -> id value
    std::size_t m_handleCount = 0;
    std::uint64_t m_maxHandle = 0;  // the largest handle in the map: new handles above it need no probe
    AcDbHandle m_handseed{1};
    bool m_holdingHandles = false;
    std::vector<AcDbObjectId> m_held;  // added while holding, in order
    AcDbObjectId m_blockTableId, m_layerTableId, m_textStyleTableId, m_linetypeTableId, m_viewTableId,
        m_ucsTableId, m_viewportTableId, m_regAppTableId, m_dimStyleTableId, m_namedObjectsDictionaryId;
    AcDbObjectId m_currentSpaceId;
    mutable std::vector<AcDbDatabaseReactor*> m_reactors;
    AcDbUndoRecorder* m_undoRecorder = nullptr;

    std::vector<AcDbFileSection> m_fileSections;
    std::string m_fileName;
    std::string m_originalFileName;
    bool m_hasOriginalFileName = false;
    int m_numberOfSaves = 0;
    AcDb::AcDbDwgVersion m_lastSavedAsVersion = AcDb::kDHL_CURRENT;
    AcDb::MaintenanceReleaseVersion m_lastSavedAsMaintenance = AcDb::kMReleaseCurrent;
    AcDb::AcDbDwgVersion m_originalFileVersion = AcDb::kDHL_CURRENT;
    AcDb::MaintenanceReleaseVersion m_originalFileMaintenance = AcDb::kMReleaseCurrent;
    AcDb::AcDbDwgVersion m_originalSavedByVersion = AcDb::kDHL_CURRENT;
    AcDb::MaintenanceReleaseVersion m_originalSavedByMaintenance = AcDb::kMReleaseCurrent;
    bool m_savedByHostMaker = false;
};

// The host's application services: the working database and friends.
class AcDbHostApplicationServices {
public:
    virtual ~AcDbHostApplicationServices() = default;
    AcDbDatabase* workingDatabase() const { return m_workingDatabase; }
    void setWorkingDatabase(AcDbDatabase* db) { m_workingDatabase = db; }

private:
    AcDbDatabase* m_workingDatabase = nullptr;
};
AcDbHostApplicationServices* acdbHostApplicationServices();

// The world-to-UCS matrix of a database's current user coordinate system.
Acad::ErrorStatus acdbUcsMatrix(class AcGeMatrix3d& matrix, AcDbDatabase* db = nullptr);
