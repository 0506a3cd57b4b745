/*
 * Walks a drawing's objects from its root containers downwards and writes a line for each one that
 * could not be opened for write. The scan methods share one pattern: push a path element, let
 * openAndCheck open and judge the object, go on to its contents while it is open, then close it
 * and pop the element. The path, the two id lists, the counters and the output pointer are members
 * shared by all the steps, so pushes and pops must balance and one object can run only one report
 * at a time. report() resets this state first and writes the totals last.
 */
#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/aec/AecDbGeo.h"
#include "host/aec/AecDbUtil.h"
#include "host/aec/AecDesc.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbOpenStatus.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "tools/RixDatabaseTools.h"

namespace {

// The eight symbol tables besides the block table, in the order scanned.
struct SymbolTableScan {
    // The path's text for the table, used as its first element.
    const char* genericName;
    // A pointer to the database getter, so the id is fetched only when the table's turn comes.
    AcDbObjectId (AcDbDatabase::*tableId)() const;
};
// Findings appear in this order, after those of the block table. Each row adds one to the symbol
// table count and the block table adds another, so the statistics show 9.
const SymbolTableScan kSymbolTables[] = {
    {"AcDbLayerTable", &AcDbDatabase::layerTableId},
    {"AcDbTextStyleTable", &AcDbDatabase::textStyleTableId},
    {"AcDbLinetypeTable", &AcDbDatabase::linetypeTableId},
    {"AcDbViewTable", &AcDbDatabase::viewTableId},
    {"AcDbUCSTable", &AcDbDatabase::UCSTableId},
    {"AcDbViewportTable", &AcDbDatabase::viewportTableId},
    {"AcDbRegAppTable", &AcDbDatabase::regAppTableId},
    {"AcDbDimStyleTable", &AcDbDatabase::dimStyleTableId},
};

// Lets unique_ptr end an open with close() on every way out of a scope. The database owns these
// objects, so the default deleter would be wrong: it would destroy an object that still belongs to
// the drawing.
struct Closer {
    void operator()(AcDbObject* object) const { object->close(); }
};
using OpenObject = std::unique_ptr<AcDbObject, Closer>;

}  // namespace

// Clears the results of an earlier run before scanning, so the same object can report again. The
// id lists keep their contents afterwards for openForWrite() and openForRead(), while the output
// pointer is valid only during the call.
bool RixDatabaseTools::report(AcDbDatabase* database, AecDesc& desc) {
    if (!database) return false;
    m_path.clear();
    m_openForWrite.removeAll();
    m_openForRead.removeAll();
    m_dictionaryCount = m_entityCount = m_blockTableRecordCount = 0;
    m_symbolTableCount = m_symbolTableRecordCount = 0;
    m_desc = &desc;
    scanNamedObjectsDictionary(database);
    scanBlockTable(database);
    for (const SymbolTableScan& table : kSymbolTables) scanSymbolTable(table.genericName, (database->*table.tableId)());
    writeStatistics(database);
    m_desc = nullptr;
    return true;
}

void RixDatabaseTools::pushPath(const char* text) { m_path.push_back({text ? text : "", nullptr}); }

void RixDatabaseTools::pushPath(const AcDbObject* object) { m_path.push_back({std::string(), object}); }

void RixDatabaseTools::popPath() {
    if (!m_path.empty()) m_path.pop_back();
}

// Joins the elements from the root down, for example "AcDbBlockTable - *Model_Space - Anchor".
// Each object's reference text is appended before the shared buffer is overwritten by the next
// one.
std::string RixDatabaseTools::pathText() const {
    std::string text;
    AecRmCString reference;
    for (std::size_t i = 0; i < m_path.size(); ++i) {
        if (i) text += " - ";
        if (m_path[i].object)
            text += formatObjectRef(m_path[i].object, reference);
        else
            text += m_path[i].text;
    }
    return text;
}

bool RixDatabaseTools::openAndCheck(AcDbObject*& object, const AcDbObjectId& id) {
    object = nullptr;
    // Whether a write open would succeed is asked, not tried: opening every
    // object for write would mark the whole drawing as modified.
    const Acad::ErrorStatus writeStatus = acdbOpenStatus(id, AcDb::kForWrite, false);
    // This open must come after the write question, since a reader of our own would itself stand
    // in the way of a write open and make each object look held.
    Acad::ErrorStatus readStatus = acdbOpenAcDbObject(object, id, AcDb::kForRead, false);
    if (readStatus != Acad::eOk) object = nullptr;
    if (writeStatus == Acad::eOk) {
        if (!object) return false;
        readStatus = Acad::eOk;
    }
    if (writeStatus != Acad::eOk) {
        // An object that did open joins the path for this one line, so the finding ends with its
        // reference text. One that didn't open is known only by the element the caller pushed.
        if (object) pushPath(object);
        reportOpenState(id, writeStatus, readStatus);
        if (object) popPath();
    }
    return object != nullptr;
}

// Sorts a refused write open by whether reading still worked. A readable object on a locked layer
// gets a line but enters neither list, so it isn't part of the statistics; other readable ones
// count as open for read, and the rest as open for write.
void RixDatabaseTools::reportOpenState(const AcDbObjectId& id, int writeStatus, int readStatus) {
    if (writeStatus == Acad::eOk) return;
    const char* finding = nullptr;
    if (writeStatus == Acad::eOnLockedLayer && readStatus == Acad::eOk) {
        finding = "On locked Layer";
    } else if (readStatus == Acad::eOk) {
        finding = "Open for Read";
        m_openForRead.append(id);
    } else {
        finding = "Open for Write";
        m_openForWrite.append(id);
    }
    m_desc->stream(pathText().c_str(), finding);
}

void RixDatabaseTools::scanNamedObjectsDictionary(AcDbDatabase* database) {
    ++m_dictionaryCount;
    pushPath("NamedObjectsDictionary");
    AcDbObject* raw = nullptr;
    if (openAndCheck(raw, database->namedObjectsDictionaryId())) {
        OpenObject object(raw);
        if (const AcDbDictionary* dictionary = AcDbDictionary::cast(raw)) scanDictionary(dictionary);
    }
    popPath();
}

// Visits the entries in name order, which keeps the report's order steady between runs. An entry
// that is itself a dictionary is not descended into; only its extension dictionary is followed.
void RixDatabaseTools::scanDictionary(const AcDbDictionary* dictionary) {
    std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator(AcRx::kDictSorted));
    if (!it) return;
    for (; !it->done(); it->next()) {
        ++m_dictionaryCount;
        pushPath(it->name());
        AcDbObject* raw = nullptr;
        if (openAndCheck(raw, it->objectId())) {
            OpenObject entry(raw);
            scanExtensionDictionary(raw);
        }
        popPath();
    }
}

// Calls scanDictionary, which calls back here for each entry, so the recursion goes as deep as
// extension dictionaries are nested. An object without one adds nothing to the path or the count.
void RixDatabaseTools::scanExtensionDictionary(const AcDbObject* object) {
    AcDbDictionary* dictionary = nullptr;
    if (AecDbUtil::openExtensionDictionary(object, dictionary) != Acad::eOk || !dictionary) return;
    OpenObject open(dictionary);
    ++m_dictionaryCount;
    pushPath("Extension Dictionary");
    scanDictionary(dictionary);
    popPath();
}

void RixDatabaseTools::scanAnchor(const AcDbEntity* entity) {
    const AecDbGeo* geo = AecDbGeo::cast(entity);
    if (!geo) return;
    pushPath("Anchor");
    AcDbObjectId anchorId;
    AcDbObject* raw = nullptr;
    // The order of the tests matters: the id is valid only after getAnchorId succeeds, and a null
    // id, meaning no anchor, must not reach openAndCheck, which would report it.
    if (geo->getAnchorId(anchorId) == Acad::eOk && !anchorId.isNull() && openAndCheck(raw, anchorId)) {
        OpenObject anchor(raw);
        // From here the anchor itself replaces the generic word on the path, so findings in its
        // extension dictionary name it.
        popPath();
        pushPath(raw);
        scanExtensionDictionary(raw);
    }
    // The anchor is closed by now, but popping only drops the pointer without using it.
    popPath();
}

void RixDatabaseTools::scanBlockTable(AcDbDatabase* database) {
    ++m_symbolTableCount;
    pushPath("AcDbBlockTable");
    AcDbObject* raw = nullptr;
    if (openAndCheck(raw, database->blockTableId())) {
        OpenObject object(raw);
        if (const AcDbBlockTable* table = AcDbBlockTable::cast(raw)) scanBlockTableRecords(table);
    }
    popPath();
}

void RixDatabaseTools::scanBlockTableRecords(const AcDbBlockTable* table) {
    AcDbBlockTableIterator* iterator = nullptr;
    if (table->newIterator(iterator, true, true) != Acad::eOk || !iterator) return;
    std::unique_ptr<AcDbBlockTableIterator> it(iterator);
    // The iterator starts at the beginning and both flags are repeated here: move forwards and
    // skip erased records.
    for (; !it->done(); it->step(true, true)) {
        ++m_blockTableRecordCount;
        pushPath("AcDbBlockTableRecord");
        AcDbObjectId id;
        AcDbObject* raw = nullptr;
        if (it->getRecordId(id) == Acad::eOk && openAndCheck(raw, id)) {
            OpenObject object(raw);
            if (const AcDbBlockTableRecord* record = AcDbBlockTableRecord::cast(raw)) {
                popPath();
                std::string name;
                record->getName(name);
                // The path copies the name, so the local string may end before the element is
                // popped. Until the name can be read, the generic class name stands in for the
                // block.
                pushPath(name.c_str());
                scanBlockEntities(record);
            }
        }
        popPath();
    }
}

// Runs while the caller holds the block record open. Each entity is checked first, then its anchor
// and its extension dictionary, with the entity as their parent on the path.
void RixDatabaseTools::scanBlockEntities(const AcDbBlockTableRecord* record) {
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (record->newIterator(iterator, true, true) != Acad::eOk || !iterator) return;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(iterator);
    for (; !it->done(); it->step(true, true)) {
        ++m_entityCount;
        pushPath("AcDbEntity");
        AcDbObjectId id;
        AcDbObject* raw = nullptr;
        if (it->getEntityId(id) == Acad::eOk && openAndCheck(raw, id)) {
            OpenObject object(raw);
            popPath();
            pushPath(raw);
            if (const AcDbEntity* entity = AcDbEntity::cast(raw)) scanAnchor(entity);
            scanExtensionDictionary(raw);
        }
        popPath();
    }
}

void RixDatabaseTools::scanSymbolTable(const char* genericName, const AcDbObjectId& tableId) {
    ++m_symbolTableCount;
    pushPath(genericName);
    AcDbObject* raw = nullptr;
    if (openAndCheck(raw, tableId)) {
        OpenObject object(raw);
        if (const AcDbSymbolTable* table = AcDbSymbolTable::cast(raw)) scanSymbolTableRecords(table);
    }
    popPath();
}

// Works like the block table scan but has no contents to enter, so only the extension dictionary
// of each record is followed.
void RixDatabaseTools::scanSymbolTableRecords(const AcDbSymbolTable* table) {
    AcDbSymbolTableIterator* iterator = nullptr;
    if (table->newIterator(iterator, true, true) != Acad::eOk || !iterator) return;
    std::unique_ptr<AcDbSymbolTableIterator> it(iterator);
    for (; !it->done(); it->step(true, true)) {
        ++m_symbolTableRecordCount;
        pushPath("AcDbSymbolTableRecord");
        AcDbObjectId id;
        AcDbObject* raw = nullptr;
        if (it->getRecordId(id) == Acad::eOk && openAndCheck(raw, id)) {
            OpenObject object(raw);
            if (const AcDbSymbolTableRecord* record = AcDbSymbolTableRecord::cast(raw)) {
                popPath();
                std::string name;
                record->getName(name);
                pushPath(name.c_str());
                scanExtensionDictionary(record);
            }
        }
        popPath();
    }
}

// Must run while m_desc is still set. The title is left empty when the database belongs to no open
// document, as with a drawing loaded only in memory.
void RixDatabaseTools::writeStatistics(AcDbDatabase* database) {
    const AcApDocument* document = acDocManagerPtr() ? acDocManagerPtr()->document(database) : nullptr;
    m_desc->stream("Statistics", document && document->docTitle() ? document->docTitle() : "");
    m_desc->streamInt("Objects open for write", m_openForWrite.length());
    m_desc->streamInt("Objects open for read", m_openForRead.length());
    m_desc->streamInt("Scanned dictionaries", m_dictionaryCount);
    m_desc->streamInt("Scanned symbol tables", m_symbolTableCount);
    m_desc->streamInt("Scanned symbol table records", m_symbolTableRecordCount);
    m_desc->streamInt("Scanned block table records", m_blockTableRecordCount);
    m_desc->streamInt("Scanned entities", m_entityCount);
}
