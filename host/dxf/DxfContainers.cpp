#include "DxfContainers.h"

#include "AcDbBlockTableRecord.h"
#include "AcDbDatabase.h"
#include "AcDbDictionary.h"
#include "AcDbStub.h"
#include "AcDbSymbolTable.h"
#include "AcRxClass.h"
#include "AcRxDictionary.h"
#include "DxfRawObject.h"

namespace {
const char* const kTableClasses[9] = {"AcDbViewportTable", "AcDbLinetypeTable", "AcDbLayerTable",
                                      "AcDbTextStyleTable", "AcDbViewTable",    "AcDbUCSTable",
                                      "AcDbRegAppTable",    "AcDbDimStyleTable", "AcDbBlockTable"};

template <typename T>
T* peek(AcDbObjectId id) {
    AcDbStub* s = AcDbIdTable::instance().stub(id);
    return s ? T::cast(s->object) : nullptr;
}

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
    if (blockTable.isNull() || !peek<AcDbSymbolTable>(blockTable)) {
        AcDbObject* table = create(kTableClasses[8]);
        if (!table) return AcDbObjectId::kNull;
        blockTable = addNew(db, table, AcDbObjectId::kNull);
    }
    auto* table = peek<AcDbSymbolTable>(blockTable);
    if (!table) return AcDbObjectId::kNull;
    AcDbObjectId id;
    if (!name.empty() && table->getAt(name.c_str(), id) == Acad::eOk) return id;
    auto* record = new AcDbBlockTableRecord();
    record->setNameDirect(name.c_str());
    id = addNew(db, record, blockTable);
    if (!id.isNull()) table->addRecordDirect(id);
    return id;
}

void dxfApplyBlockEntity(AcDbBlockTableRecord* record, const DxfRawObject& blockEntity) {
    std::string name;
    if (record->getName(name) == Acad::eOk && !name.empty()) return;
    if (const DxfTag* t = blockEntity.find(2)) record->setNameDirect(spaceName(std::string(t->text)).c_str());
}

void dxfEnsureStandardContainers(AcDbDatabase* db, AcDbObjectId (&tables)[9],
                                 AcDbObjectId& namedObjectsDictionary) {
    for (int i = 0; i < 9; ++i) {
        if (!tables[i].isNull() && peek<AcDbSymbolTable>(tables[i])) continue;
        if (AcDbObject* table = create(kTableClasses[i])) tables[i] = addNew(db, table, AcDbObjectId::kNull);
    }
    dxfBlockRecordFor(db, tables[8], "*Model_Space");
    dxfBlockRecordFor(db, tables[8], "*Paper_Space");
    if (auto* blocks = peek<AcDbSymbolTable>(tables[8]))
        for (AcDbObjectId id : blocks->recordIds())
            if (auto* btr = peek<AcDbBlockTableRecord>(id))
                if (btr->blockBeginId().isNull() && btr->blockEndId().isNull()) btr->createBeginAndEnd();
    if (namedObjectsDictionary.isNull() || !peek<AcDbDictionary>(namedObjectsDictionary))
        namedObjectsDictionary = addNew(db, new AcDbDictionary(), AcDbObjectId::kNull);
    db->setContainerIds(tables[8], tables[2], tables[3], tables[1], tables[4], tables[5], tables[0],
                        tables[6], tables[7], namedObjectsDictionary);
}
