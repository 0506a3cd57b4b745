#pragma once
#include <memory>

#include "host/db/types/AcDbObjectId.h"
#include "host/rx/AcadErrorStatus.h"
#include "host/aec/AecDbObjectGraph.h"
#include "host/aec/AecDbRelationService.h"

class AcDbDatabase;
class AcGeVector3d;

// The framework's data of one drawing: its object graph, its relation
// service and its current display configuration. Made on first request and
// deleted with the database (its goodbye notification).
class AecDbDwgData {
public:
    // The data of db, made when needed; null for a null database.
    static AecDbDwgData* forDatabase(AcDbDatabase* db);
    // The data of db when it has been made; never makes it.
    static AecDbDwgData* find(const AcDbDatabase* db);

    AcDbDatabase* database() const { return m_db; }
    AecDbObjectGraph* objectGraph() { return &m_graph; }
    AecDbRelationService* relationService() { return &m_relations; }

    // The display configuration in use: the one chosen with
    // setCurrentDisplayConfig while it lives, else the configuration named
    // "Standard", else the first the drawing has; null when it has none.
    AcDbObjectId currentDisplayConfigId() const;
    // A null id goes back to the choice above; an id that is no display
    // configuration of this drawing is refused.
    Acad::ErrorStatus setCurrentDisplayConfig(AcDbObjectId configId);
    // The display set the current configuration uses for a view direction;
    // null when there is no configuration or it names no set.
    AcDbObjectId currentDisplaySetId(const AcGeVector3d& viewDirection) const;

    AecDbDwgData(const AecDbDwgData&) = delete;
    AecDbDwgData& operator=(const AecDbDwgData&) = delete;
    ~AecDbDwgData();

private:
    class Watcher;
    explicit AecDbDwgData(AcDbDatabase* db);

    AcDbDatabase* m_db;
    AecDbObjectGraph m_graph;
    AecDbRelationService m_relations;
    AcDbObjectId m_currentConfig;
    std::unique_ptr<Watcher> m_watcher;
};

// The direction the current view looks from (target towards eye): that of
// the working drawing's active viewport, (0, 0, 1) when it has none.
AcGeVector3d aecCurrentViewDirection();
