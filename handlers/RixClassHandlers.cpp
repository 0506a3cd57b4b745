#include "RixClassHandlers.h"

#include "AcDbBlockTableRecord.h"
#include "AcDbDatabase.h"
#include "AcDbDictionary.h"
#include "AcDbEntity.h"
#include "AcDbLayout.h"
#include "AcDbSymbolTable.h"
#include "AcDbViewport.h"
#include "AcDbXrecord.h"
#include "AecDbEntity.h"
#include "AecDbGeo.h"
#include "RixAcDbBlockTableRecordHandler.h"
#include "RixAcDbDatabaseHandler.h"
#include "RixAcDbDictionaryHandler.h"
#include "RixAcDbEntityHandler.h"
#include "RixAcDbLayoutHandler.h"
#include "RixAcDbObjectHandler.h"
#include "RixAcDbSymbolTableHandler.h"
#include "RixAcDbViewportHandler.h"
#include "RixAcDbXRecordHandler.h"
#include "RixAcRxObjectHandler.h"
#include "RixAecDbEntityHandler.h"
#include "RixAecDbGeoHandler.h"
#include "RixDwgProbix.h"

void rixRegisterClassHandlers(RixDwgProbix& registry) {
    registry.addDbHandler(AcDbDatabase::desc(), new RixAcDbDatabaseHandler);
    registry.addDbHandler(AcRxObject::desc(), new RixAcRxObjectHandler);
    registry.addDbHandler(AcDbObject::desc(), new RixAcDbObjectHandler);
    registry.addDbHandler(AcDbEntity::desc(), new RixAcDbEntityHandler);
    registry.addDbHandler(AecDbGeo::desc(), new RixAecDbGeoHandler);
    registry.addDbHandler(AecDbEntity::desc(), new RixAecDbEntityHandler);
    registry.addDbHandler(AcDbDictionary::desc(), new RixAcDbDictionaryHandler);
    registry.addDbHandler(AcDbSymbolTable::desc(), new RixAcDbSymbolTableHandler);
    registry.addDbHandler(AcDbBlockTableRecord::desc(), new RixAcDbBlockTableRecordHandler);
    registry.addDbHandler(AcDbLayout::desc(), new RixAcDbLayoutHandler);
    registry.addDbHandler(AcDbXrecord::desc(), new RixAcDbXRecordHandler);
    registry.addDbHandler(AcDbViewport::desc(), new RixAcDbViewportHandler);
}
