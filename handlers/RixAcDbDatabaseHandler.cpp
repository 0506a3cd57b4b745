/*
 * Describes a drawing database as labelled text lines and lists its named object dictionary and
 * nine symbol tables as child nodes. summaryInfo first gives the document that holds the database,
 * if there is one, and then the facts stored in the database itself. expand opens one container
 * after another through addContainer, and each node keeps an object id, so no container stays open
 * afterwards. Both methods check the object's class before casting it.
 */
#include "handlers/RixAcDbDatabaseHandler.h"

#include "host/db/core/AcDbObjectCloser.h"
#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbDimStyleTable.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/tables/AcDbRegAppTable.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/tables/AcDbUCSTable.h"
#include "host/db/tables/AcDbViewTable.h"
#include "host/db/tables/AcDbViewportTable.h"
#include "host/aec/AecDesc.h"
#include "tools/RixDatabaseTools.h"
#include "core/RixDbTree.h"
#include "handlers/RixHandlerSupport.h"
#include "core/RixTreeInfo.h"

namespace {

// The address is turned into text in the caller's buffer, in the number format of the user's
// preferences.
const char* pointerText(const void* pointer, AecRmCString& out) {
    return RixDatabaseTools::formatInt(reinterpret_cast<long>(pointer), out, RixDisplayPreferences::kAsPreferred);
}

// One child: the container opened for read, its node, closed again.
template <typename Container>
void addContainer(const AcDbDatabase* db, const char* label, void* parentItem, RixDbTree* tree) {
    Container* container = nullptr;
    // A table that cannot be opened simply gets no node; the calls for the other containers still
    // run.
    if (db->getSymbolTable(container, AcDb::kForRead) != Acad::eOk || !container) return;
    const AcDbObjectCloser closer(container);
    RixTreeInfo info(RixTreeInfo::kObjectId, container->objectId());
    tree->addItem(label, info, parentItem, nullptr);
}

// The named object dictionary is not a symbol table and has its own getter, hence this
// specialization. It lets expand request all ten containers in the same form.
template <>
void addContainer<AcDbDictionary>(const AcDbDatabase* db, const char* label, void* parentItem, RixDbTree* tree) {
    AcDbDictionary* dictionary = nullptr;
    if (db->getNamedObjectsDictionary(dictionary, AcDb::kForRead) != Acad::eOk || !dictionary) return;
    const AcDbObjectCloser closer(dictionary);
    RixTreeInfo info(RixTreeInfo::kObjectId, dictionary->objectId());
    tree->addItem(label, info, parentItem, nullptr);
}

}  // namespace

bool RixAcDbDatabaseHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AcDbDatabase::desc())) return false;
    const auto* db = static_cast<const AcDbDatabase*>(object);
    // One buffer serves nearly all values, so each must be streamed before the next is formatted.
    AecRmCString text;
    const RixResourceLabels label;
    AcApDocManager* manager = acDocManagerPtr();
    // The result is null when no document holds the database, for instance one read from a file
    // without being opened in the editor.
    AcApDocument* document = manager ? manager->document(db) : nullptr;
    // This line is written for a null document too, which shows the reader why the document lines
    // below are absent.
    desc.stream(label(RixString::kDocument), pointerText(document, text));
    if (document) {
        // A null title is shown as an empty pair of quotes, since %s needs a valid pointer; the
        // file name below is treated alike.
        text.Format("'%s'", document->docTitle() ? document->docTitle() : "");
        desc.stream(label(RixString::kDocumentTitle), text);
        text.Format("'%s'", document->fileName() ? document->fileName() : "");
        desc.stream(label(RixString::kDocumentFile), text);
        desc.stream(label(RixString::kDocumentContext), pointerText(document->contextPtr(), text));
        RixDatabaseTools::saveFormatName(document->formatForSave(), text);
        desc.stream(label(RixString::kSaveFormat), text);
        // The argument false leaves out the locks of the current execution context; those are
        // shown separately by the myLockMode line that follows.
        RixDatabaseTools::lockModeName(document->lockMode(false), text);
        desc.stream(label(RixString::kLockMode), text);
        RixDatabaseTools::lockModeName(document->myLockMode(), text);
        desc.stream(label(RixString::kOwnLockMode), text);
    }
    desc.stream(label(RixString::kDatabase), pointerText(db, text));
    text.Format("%d", static_cast<int>(db->approxNumObjects()));
    desc.stream(label(RixString::kApproxObjectCount), text);
    // The flag is shown as 1 or 0.
    text.Format("%d", db->dwgFileWasSavedByHostMaker() ? 1 : 0);
    desc.stream(label(RixString::kSavedByHostMaker), text);
    const char* fileName = nullptr;
    // When no file name can be had, the error text takes its place without quotes, which sets it
    // apart from a real name.
    const Acad::ErrorStatus es = db->getFilename(fileName);
    if (es == Acad::eOk) {
        text.Format("'%s'", fileName ? fileName : "");
    } else {
        AecRmCString error;
        text.Format("%s", AecDesc::errorText(es, error));
    }
    desc.stream(label(RixString::kFileName), text);
    text.Format("%ld", static_cast<long>(db->numberOfSaves()));
    desc.stream(label(RixString::kNumberOfSaves), text);
    // Going through unsigned char keeps a high byte from printing as negative: a byte held as -56
    // is shown as 200.
    text.Format("%ld", static_cast<long>(static_cast<unsigned char>(db->maintenanceReleaseVersion())));
    desc.stream(label(RixString::kMaintenanceRelease), text);
    RixDatabaseTools::dwgVersionName(db->lastSavedAsVersion(), text);
    desc.stream(label(RixString::kLastSavedAsVersion), text);
    text.Format("%ld", static_cast<long>(db->lastSavedAsMaintenanceVersion()));
    desc.stream(label(RixString::kLastSavedAsMaintenanceVersion), text);
    // NULL without quotes means there is no original name, while an empty name would show as ''.
    if (const char* original = db->originalFileName())
        text.Format("'%s'", original);
    else
        text = "NULL";
    desc.stream(label(RixString::kOriginalFileName), text);
    // From here on the lines concern the file the drawing came from: first its format version,
    // then the version that saved it, each with its maintenance number.
    RixDatabaseTools::dwgVersionName(db->originalFileVersion(), text);
    desc.stream(label(RixString::kOriginalFileVersion), text);
    text.Format("%ld", static_cast<long>(db->originalFileMaintenanceVersion()));
    desc.stream(label(RixString::kOriginalFileMaintenanceVersion), text);
    RixDatabaseTools::dwgVersionName(db->originalFileSavedByVersion(), text);
    desc.stream(label(RixString::kOriginalFileSavedByVersion), text);
    text.Format("%ld", static_cast<long>(db->originalFileSavedByMaintenanceVersion()));
    desc.stream(label(RixString::kOriginalFileSavedByMaintenanceVersion), text);
    return true;
}

bool RixAcDbDatabaseHandler::expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const {
    // The class check has to come before the cast, because static_cast does not verify the type at
    // run time.
    if (!tree || !rixIsKindOf(object, AcDbDatabase::desc())) return false;
    const auto* db = static_cast<const AcDbDatabase*>(object);
    const RixResourceLabels label;
    // The order of these calls is the order in which the nodes are added under the parent.
    addContainer<AcDbDictionary>(db, label(RixString::kNamedObjectDictionary), parentItem, tree);
    addContainer<AcDbBlockTable>(db, label(RixString::kBlockTable), parentItem, tree);
    addContainer<AcDbLayerTable>(db, label(RixString::kLayerTable), parentItem, tree);
    addContainer<AcDbTextStyleTable>(db, label(RixString::kTextStyleTable), parentItem, tree);
    addContainer<AcDbLinetypeTable>(db, label(RixString::kLinetypeTable), parentItem, tree);
    addContainer<AcDbViewTable>(db, label(RixString::kViewTable), parentItem, tree);
    addContainer<AcDbUCSTable>(db, label(RixString::kUcsTable), parentItem, tree);
    addContainer<AcDbViewportTable>(db, label(RixString::kViewportTable), parentItem, tree);
    addContainer<AcDbRegAppTable>(db, label(RixString::kRegAppTable), parentItem, tree);
    addContainer<AcDbDimStyleTable>(db, label(RixString::kDimStyleTable), parentItem, tree);
    return true;
}
