#include "RixAcDbDatabaseHandler.h"

#include "AcApDocManager.h"
#include "AcApDocument.h"
#include "AcDbBlockTable.h"
#include "AcDbDatabase.h"
#include "AcDbDictionary.h"
#include "AcDbDimStyleTable.h"
#include "AcDbLayerTable.h"
#include "AcDbLinetypeTable.h"
#include "AcDbRegAppTable.h"
#include "AcDbTextStyleTable.h"
#include "AcDbUCSTable.h"
#include "AcDbViewTable.h"
#include "AcDbViewportTable.h"
#include "AecDesc.h"
#include "RixDatabaseTools.h"
#include "RixDbTree.h"
#include "RixHandlerSupport.h"
#include "RixTreeInfo.h"

namespace {

const char* pointerText(const void* pointer, AecRmCString& out) {
    return RixDatabaseTools::formatInt(reinterpret_cast<long>(pointer), out, RixDwgProbix::kAsPreferred);
}

// One child: the container opened for read, its node, closed again.
template <typename Container>
void addContainer(const AcDbDatabase* db, unsigned labelId, void* parentItem, RixDbTree* tree) {
    Container* container = nullptr;
    if (db->getSymbolTable(container, AcDb::kForRead) != Acad::eOk || !container) return;
    RixTreeInfo info(RixTreeInfo::kObjectId, container->objectId());
    tree->addItem(rixResourceString(labelId), info, parentItem, nullptr);
    container->close();
}

template <>
void addContainer<AcDbDictionary>(const AcDbDatabase* db, unsigned labelId, void* parentItem, RixDbTree* tree) {
    AcDbDictionary* dictionary = nullptr;
    if (db->getNamedObjectsDictionary(dictionary, AcDb::kForRead) != Acad::eOk || !dictionary) return;
    RixTreeInfo info(RixTreeInfo::kObjectId, dictionary->objectId());
    tree->addItem(rixResourceString(labelId), info, parentItem, nullptr);
    dictionary->close();
}

}  // namespace

bool RixAcDbDatabaseHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AcDbDatabase::desc())) return false;
    const auto* db = static_cast<const AcDbDatabase*>(object);
    AecRmCString text;
    AcApDocManager* manager = acDocManagerPtr();
    AcApDocument* document = manager ? manager->document(db) : nullptr;
    desc.stream(rixResourceString(55), pointerText(document, text));
    if (document) {
        text.Format("'%s'", document->docTitle() ? document->docTitle() : "");
        desc.stream(rixResourceString(132), text);
        text.Format("'%s'", document->fileName() ? document->fileName() : "");
        desc.stream(rixResourceString(134), text);
        desc.stream(rixResourceString(136), pointerText(document->contextPtr(), text));
        RixDatabaseTools::saveFormatName(document->formatForSave(), text);
        desc.stream(rixResourceString(138), text);
        RixDatabaseTools::lockModeName(document->lockMode(false), text);
        desc.stream(rixResourceString(140), text);
        RixDatabaseTools::lockModeName(document->myLockMode(), text);
        desc.stream(rixResourceString(141), text);
    }
    desc.stream(rixResourceString(6), pointerText(db, text));
    text.Format("%d", static_cast<int>(db->approxNumObjects()));
    desc.stream(rixResourceString(142), text);
    text.Format("%d", db->dwgFileWasSavedByAutodeskSoftware() ? 1 : 0);
    desc.stream(rixResourceString(143), text);
    const char* fileName = nullptr;
    const Acad::ErrorStatus es = db->getFilename(fileName);
    if (es == Acad::eOk) {
        text.Format("'%s'", fileName ? fileName : "");
    } else {
        AecRmCString error;
        text.Format("%s", AecDesc::errorText(es, error));
    }
    desc.stream(rixResourceString(144), text);
    text.Format("%ld", static_cast<long>(db->numberOfSaves()));
    desc.stream(rixResourceString(145), text);
    text.Format("%ld", static_cast<long>(static_cast<unsigned char>(db->maintenanceReleaseVersion())));
    desc.stream(rixResourceString(146), text);
    RixDatabaseTools::dwgVersionName(db->lastSavedAsVersion(), text);
    desc.stream(rixResourceString(147), text);
    text.Format("%ld", static_cast<long>(db->lastSavedAsMaintenanceVersion()));
    desc.stream(rixResourceString(148), text);
    if (const char* original = db->originalFileName())
        text.Format("'%s'", original);
    else
        text = "NULL";
    desc.stream(rixResourceString(149), text);
    RixDatabaseTools::dwgVersionName(db->originalFileVersion(), text);
    desc.stream(rixResourceString(150), text);
    text.Format("%ld", static_cast<long>(db->originalFileMaintenanceVersion()));
    desc.stream(rixResourceString(151), text);
    RixDatabaseTools::dwgVersionName(db->originalFileSavedByVersion(), text);
    desc.stream(rixResourceString(152), text);
    text.Format("%ld", static_cast<long>(db->originalFileSavedByMaintenanceVersion()));
    desc.stream(rixResourceString(153), text);
    return true;
}

bool RixAcDbDatabaseHandler::expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const {
    if (!tree || !rixIsKindOf(object, AcDbDatabase::desc())) return false;
    const auto* db = static_cast<const AcDbDatabase*>(object);
    addContainer<AcDbDictionary>(db, 40, parentItem, tree);
    addContainer<AcDbBlockTable>(db, 45, parentItem, tree);
    addContainer<AcDbLayerTable>(db, 46, parentItem, tree);
    addContainer<AcDbTextStyleTable>(db, 47, parentItem, tree);
    addContainer<AcDbLinetypeTable>(db, 48, parentItem, tree);
    addContainer<AcDbViewTable>(db, 49, parentItem, tree);
    addContainer<AcDbUCSTable>(db, 50, parentItem, tree);
    addContainer<AcDbViewportTable>(db, 51, parentItem, tree);
    addContainer<AcDbRegAppTable>(db, 52, parentItem, tree);
    addContainer<AcDbDimStyleTable>(db, 53, parentItem, tree);
    return true;
}
