/*
 * Keeps one data object for each database that asks for it and answers which display configuration
 * and display set are current there. forDatabase creates the object on first request and find only
 * looks it up. A reactor drops it when the database says goodbye, so pointers to it must not be
 * kept longer than the database. The current configuration is worked out again at each query, and
 * the display set follows from it and the view direction.
 */
#include "host/aec/AecDbDwgData.h"

#include <unordered_map>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDatabaseReactor.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbViewportTable.h"
#include "host/db/tables/AcDbViewportTableRecord.h"
#include "host/ge/AcGeVector3d.h"
#include "host/aec/AecDbDispConfig.h"

namespace {
// Never freed: databases may go after the platform's static objects.
std::unordered_map<const AcDbDatabase*, AecDbDwgData*>& allData() {
    static auto* map = new std::unordered_map<const AcDbDatabase*, AecDbDwgData*>;
    return *map;
}

bool isLiveConfigOf(const AcDbDatabase* db, AcDbObjectId id) {
    const AcDbObject* object = acdbLiveStubObject(id);
    return object && object->database() == db && object->isKindOf(AecDbDispConfig::desc());
}
}  // namespace

// Deletes the data when its database says goodbye.
class AecDbDwgData::Watcher : public AcDbDatabaseReactor {
public:
    explicit Watcher(AecDbDwgData* data) : m_data(data) {}
    void goodbye(const AcDbDatabase* db) override {
        // The map entry goes first, while this watcher still exists; after the delete no member
        // may be touched.
        allData().erase(db);
        delete m_data;  // deletes this watcher too
    }

private:
    AecDbDwgData* m_data;
};

AecDbDwgData::AecDbDwgData(AcDbDatabase* db)
    : m_db(db), m_graph(db), m_relations(db), m_watcher(std::make_unique<Watcher>(this)) {
    db->addReactor(m_watcher.get());
}

// Defined here, where Watcher is a complete type, because destroying the owned watcher needs its
// definition.
AecDbDwgData::~AecDbDwgData() = default;

AecDbDwgData* AecDbDwgData::forDatabase(AcDbDatabase* db) {
    if (!db) return nullptr;
    // For a new database the lookup inserts a null pointer, which the next line fills. The
    // reference stays valid even if the map grows meanwhile.
    AecDbDwgData*& slot = allData()[db];
    if (!slot) slot = new AecDbDwgData(db);
    return slot;
}

AecDbDwgData* AecDbDwgData::find(const AcDbDatabase* db) {
    auto it = allData().find(db);
    return it == allData().end() ? nullptr : it->second;
}

AcDbObjectId AecDbDwgData::currentDisplayConfigId() const {
    // A stored choice that no longer passes the check is passed over, not cleared. The order is
    // then the configuration named "Standard", the first one in the dictionary, and null when
    // there is none.
    if (isLiveConfigOf(m_db, m_currentConfig)) return m_currentConfig;
    AcDbObjectId standard = AecDbDispConfig::lookUp(m_db, "Standard");
    if (!standard.isNull()) return standard;
    AcDbObjectIdArray all;
    AecDbDispConfig::getAll(m_db, all);
    return all.isEmpty() ? AcDbObjectId::kNull : all.first();
}

Acad::ErrorStatus AecDbDwgData::setCurrentDisplayConfig(AcDbObjectId configId) {
    // Null is accepted and drops the choice, which brings back the fallbacks of
    // currentDisplayConfigId.
    if (!configId.isNull() && !isLiveConfigOf(m_db, configId)) return Acad::eWrongObjectType;
    m_currentConfig = configId;
    return Acad::eOk;
}

AcDbObjectId AecDbDwgData::currentDisplaySetId(const AcGeVector3d& viewDirection) const {
    AecDbDispConfig* config = nullptr;
    if (acdbOpenObject(config, currentDisplayConfigId(), AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
    AcDbObjectId set = config->displaySetFor(viewDirection);
    config->close();
    return set;
}

// Reads the working database, whichever drawing the caller has in mind. The Z axis, a plan view,
// is the answer when there is no database, table or active viewport, or when the stored direction
// has zero length.
AcGeVector3d aecCurrentViewDirection() {
    AcGeVector3d direction = AcGeVector3d::kZAxis;
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    AcDbDatabase* db = services ? services->workingDatabase() : nullptr;
    AcDbViewportTable* table = nullptr;
    if (!db || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return direction;
    AcDbViewportTableRecord* active = nullptr;
    if (table->getAt("*Active", active, AcDb::kForRead) == Acad::eOk) {
        if (!active->viewDirection().isZeroLength()) direction = active->viewDirection();
        active->close();
    }
    table->close();
    return direction;
}
