/*
 * Supplies the containers a drawing stands on: the nine symbol tables, layer 0, the two spaces and
 * the named-object dictionary. The reader calls the single makers while records arrive, and
 * dxfEnsureStandardContainers once at the end to fill what is left. Makers look before they
 * create, and they write new ids back through the caller's references, so repeated calls find the
 * earlier result.
 */
#include "host/dxf/DxfContainers.h"

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"
#include "host/dxf/DxfRawObject.h"

// The rows must stay in the order of DxfTableIndex, because callers index this array with those
// constants.
const DxfTableKind kDxfTables[kDxfTableCount] = {
    {"VPORT", "AcDbViewportTable", "AcDbViewportTableRecord"},
    {"LTYPE", "AcDbLinetypeTable", "AcDbLinetypeTableRecord"},
    {"LAYER", "AcDbLayerTable", "AcDbLayerTableRecord"},
    {"STYLE", "AcDbTextStyleTable", "AcDbTextStyleTableRecord"},
    {"VIEW", "AcDbViewTable", "AcDbViewTableRecord"},
    {"UCS", "AcDbUCSTable", "AcDbUCSTableRecord"},
    {"APPID", "AcDbRegAppTable", "AcDbRegAppTableRecord"},
    {"DIMSTYLE", "AcDbDimStyleTable", "AcDbDimStyleTableRecord"},
    {"BLOCK_RECORD", "AcDbBlockTable", "AcDbBlockTableRecord"},
};

int dxfTableIndexOf(std::string_view dxfName) {
    for (int i = 0; i < kDxfTableCount; ++i)
        if (dxfName == kDxfTables[i].dxfName) return i;
    return -1;
}

namespace {

// Takes ownership of the object: when the database refuses it, it is deleted here, so a caller
// must go by the returned id and not touch the pointer.
AcDbObjectId addNew(AcDbDatabase* db, AcDbObject* object, AcDbObjectId owner) {
    AcDbObjectId id;
    if (db->addAcDbObject(id, object) != Acad::eOk) {
        delete object;
        return id;
    }
    object->setOwnerIdDirect(owner);
    object->close();
    return id;
}

// Null when no class of that name is registered, or when what it creates is not a database object.
AcDbObject* create(const char* className) {
    auto* cls = static_cast<AcRxClass*>(acrxClassDictionary()->at(className));
    return cls ? AcDbObject::cast(cls->create()) : nullptr;
}

std::string spaceName(const std::string& name) {
    if (name == "$MODEL_SPACE" || name == "$Model_Space") return "*Model_Space";
    if (name == "$PAPER_SPACE" || name == "$Paper_Space") return "*Paper_Space";
    return name;
}
}  // namespace

AcDbObjectId dxfBlockRecordFor(AcDbDatabase* db, AcDbObjectId& blockTable, const std::string& rawName) {
    std::string name = spaceName(rawName);
    if (blockTable.isNull() || !dxfPeek<AcDbSymbolTable>(blockTable)) {
        AcDbObject* table = create(kDxfTables[kDxfBlockTable].tableClass);
        if (!table) return AcDbObjectId::kNull;
        // The id goes back through the reference, so the caller's table list knows the new block
        // table too.
        blockTable = addNew(db, table, AcDbObjectId::kNull);
    }
    auto* table = dxfPeek<AcDbSymbolTable>(blockTable);
    if (!table) return AcDbObjectId::kNull;
    AcDbObjectId id;
    // An empty name matches nothing on purpose: each unnamed block gets a record of its own, which
    // dxfApplyBlockEntity can name afterwards.
    if (!name.empty() && table->getAt(name.c_str(), id) == Acad::eOk) return id;
    auto* record = new AcDbBlockTableRecord();
    record->setNameDirect(name.c_str());
    id = addNew(db, record, blockTable);
    if (!id.isNull()) table->addRecordDirect(id);
    return id;
}

void dxfApplyBlockEntity(AcDbBlockTableRecord* record, const DxfRawObject& blockEntity) {
    std::string name;
    // A name the record already has wins over the one in the BLOCK entity.
    if (record->getName(name) == Acad::eOk && !name.empty()) return;
    const DxfTag* t = blockEntity.find(2);
    if (!t) t = blockEntity.find(3);
    if (t) record->setNameDirect(spaceName(std::string(t->text)).c_str());
}

AcDbObjectId dxfTable(AcDbDatabase* db, AcDbObjectId (&tables)[kDxfTableCount], int index) {
    if (tables[index].isNull() || !dxfPeek<AcDbSymbolTable>(tables[index]))
        if (AcDbObject* table = create(kDxfTables[index].tableClass))
            tables[index] = addNew(db, table, AcDbObjectId::kNull);
    return tables[index];
}

// The order matters: tables come first because the layer and block records are filed in them,
// layer 0 precedes the begin and end objects, and the ids are entered last, when none of them can
// change any more.
void dxfEnsureStandardContainers(AcDbDatabase* db, AcDbObjectId (&tables)[kDxfTableCount],
                                 AcDbObjectId& namedObjectsDictionary) {
    for (int i = 0; i < kDxfTableCount; ++i) dxfTable(db, tables, i);
    // Every drawing has layer 0: blocks' begin and end objects made here stand on it.
    if (auto* layers = dxfPeek<AcDbSymbolTable>(tables[kDxfLayerTable]); layers && !layers->has("0")) {
        auto* zero = new AcDbLayerTableRecord();
        zero->setNameDirect("0");
        AcDbObjectId id = addNew(db, zero, tables[kDxfLayerTable]);
        if (!id.isNull()) layers->addRecordDirect(id);
    }
    dxfBlockRecordFor(db, tables[kDxfBlockTable], "*Model_Space");
    dxfBlockRecordFor(db, tables[kDxfBlockTable], "*Paper_Space");
    if (auto* blocks = dxfPeek<AcDbSymbolTable>(tables[kDxfBlockTable]))
        for (AcDbObjectId id : blocks->recordIds())
            if (auto* btr = dxfPeek<AcDbBlockTableRecord>(id))
                if (btr->blockBeginId().isNull() || btr->blockEndId().isNull()) btr->createBeginAndEnd();
    // An id whose object never arrived counts as missing, as it does for the tables.
    if (namedObjectsDictionary.isNull() || !dxfPeek<AcDbDictionary>(namedObjectsDictionary))
        namedObjectsDictionary = addNew(db, new AcDbDictionary(), AcDbObjectId::kNull);
    db->setContainerIds(tables[kDxfBlockTable], tables[kDxfLayerTable], tables[kDxfTextStyleTable],
                        tables[kDxfLinetypeTable], tables[kDxfViewTable], tables[kDxfUcsTable],
                        tables[kDxfViewportTable], tables[kDxfRegAppTable], tables[kDxfDimStyleTable],
                        namedObjectsDictionary);
}
