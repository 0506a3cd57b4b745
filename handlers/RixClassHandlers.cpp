/*
 * Fills the registry with the module's handlers, pairing each new handler with the run-time class
 * it serves.
 */
#include "handlers/RixClassHandlers.h"

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/aec/AecDbEntity.h"
#include "host/aec/AecDbGeo.h"
#include "handlers/RixAcDbBlockTableRecordHandler.h"
#include "handlers/RixAcDbDatabaseHandler.h"
#include "handlers/RixAcDbDictionaryHandler.h"
#include "handlers/RixAcDbEntityHandler.h"
#include "handlers/RixAcDbLayoutHandler.h"
#include "handlers/RixAcDbObjectHandler.h"
#include "handlers/RixAcDbSymbolTableHandler.h"
#include "handlers/RixAcDbViewportHandler.h"
#include "handlers/RixAcDbXRecordHandler.h"
#include "handlers/RixAcRxObjectHandler.h"
#include "handlers/RixAecDbEntityHandler.h"
#include "handlers/RixAecDbGeoHandler.h"
#include "core/RixDwgProbix.h"

void rixRegisterClassHandlers(RixDwgProbix& registry) {
    registry.addDbHandler(AcDbDatabase::desc(), new RixAcDbDatabaseHandler);
    // This handler takes any object that is not null, since AcRxObject is the root of the run-time
    // classes.
    registry.addDbHandler(AcRxObject::desc(), new RixAcRxObjectHandler);
    registry.addDbHandler(AcDbObject::desc(), new RixAcDbObjectHandler);
    // The handler's own guard tests for the same class as the key given here; registered under a
    // class outside the entity branch, its summary would just answer false.
    registry.addDbHandler(AcDbEntity::desc(), new RixAcDbEntityHandler);
    registry.addDbHandler(AecDbGeo::desc(), new RixAecDbGeoHandler);
    registry.addDbHandler(AecDbEntity::desc(), new RixAecDbEntityHandler);
    registry.addDbHandler(AcDbDictionary::desc(), new RixAcDbDictionaryHandler);
    // One entry serves the different tables, as their classes derive from AcDbSymbolTable and pass
    // the guard through isDerivedFrom.
    registry.addDbHandler(AcDbSymbolTable::desc(), new RixAcDbSymbolTableHandler);
    registry.addDbHandler(AcDbBlockTableRecord::desc(), new RixAcDbBlockTableRecordHandler);
    registry.addDbHandler(AcDbLayout::desc(), new RixAcDbLayoutHandler);
    registry.addDbHandler(AcDbXrecord::desc(), new RixAcDbXRecordHandler);
    // A viewport is an entity as well; this handler adds what is particular to viewports and does
    // not repeat colour or layer.
    registry.addDbHandler(AcDbViewport::desc(), new RixAcDbViewportHandler);
}
