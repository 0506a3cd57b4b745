// The nine symbol tables: each is its record class, its iterator and its
// run-time class; the behaviour is the base table's.
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbDimStyleTable.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/tables/AcDbRegAppTable.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/tables/AcDbUCSTable.h"
#include "host/db/tables/AcDbViewTable.h"
#include "host/db/tables/AcDbViewportTable.h"
#include "host/rx/AcRxClass.h"

// Defines the typed members that ACDB_SYMBOL_TABLE_MEMBERS and ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS
// declare. The lookup is left to the base getAt and getRecordId, which yield an id; only the
// opening is repeated here, so that acdbOpenObject gets a pointer of the RECORD type. newIterator
// repeats the base version because the object made has to be an ITERATOR, and it belongs to the
// caller. The override of recordClass is what makes AcDbSymbolTable::add refuse records of another
// table. The preprocessor does not replace parameters inside string literals, so all nine tables
// pass the same "TABLE" to ACDB_DEFINE_MEMBERS.
#define ACDB_DEFINE_SYMBOL_TABLE(TABLE, RECORD, ITERATOR)                                          \
    ACDB_DEFINE_MEMBERS(TABLE, AcDbSymbolTable, "TABLE")                                         \
    ACRX_DEFINE_MEMBERS(ITERATOR, AcDbSymbolTableIterator)                                         \
    Acad::ErrorStatus TABLE::getAt(const char* name, RECORD*& record, AcDb::OpenMode mode,         \
                                   bool openErased) const {                                        \
        record = nullptr;                                                                          \
        AcDbObjectId id;                                                                           \
        Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, id, openErased);                       \
        return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : es;                \
    }                                                                                              \
    Acad::ErrorStatus TABLE::newIterator(ITERATOR*& iterator, bool atBeginning, bool skipDeleted)  \
        const {                                                                                    \
        iterator = nullptr;                                                                        \
        if (objectId().isNull()) return Acad::eNotInDatabase;                                      \
        iterator = new ITERATOR(objectId());                                                       \
        iterator->start(atBeginning, skipDeleted);                                                 \
        return Acad::eOk;                                                                          \
    }                                                                                              \
    AcRxClass* TABLE::recordClass() const { return RECORD::desc(); }                               \
    Acad::ErrorStatus ITERATOR::getRecord(RECORD*& record, AcDb::OpenMode mode, bool openErased)   \
        const {                                                                                    \
        record = nullptr;                                                                          \
        AcDbObjectId id;                                                                           \
        Acad::ErrorStatus es = getRecordId(id);                                                    \
        return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : es;                \
    }

// Expands to function bodies, so each table may appear once in the whole program. Another table
// needs the two member macros in its class declarations, as AcDbRegAppTable.h has them, and a line
// here; without the line its declared members stay undefined and calls to them fail to link.
ACDB_DEFINE_SYMBOL_TABLE(AcDbBlockTable, AcDbBlockTableRecord, AcDbBlockTableIterator)
ACDB_DEFINE_SYMBOL_TABLE(AcDbLayerTable, AcDbLayerTableRecord, AcDbLayerTableIterator)
ACDB_DEFINE_SYMBOL_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord, AcDbTextStyleTableIterator)
ACDB_DEFINE_SYMBOL_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord, AcDbLinetypeTableIterator)
ACDB_DEFINE_SYMBOL_TABLE(AcDbViewTable, AcDbViewTableRecord, AcDbViewTableIterator)
ACDB_DEFINE_SYMBOL_TABLE(AcDbUCSTable, AcDbUCSTableRecord, AcDbUCSTableIterator)
ACDB_DEFINE_SYMBOL_TABLE(AcDbViewportTable, AcDbViewportTableRecord, AcDbViewportTableIterator)
ACDB_DEFINE_SYMBOL_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord, AcDbRegAppTableIterator)
ACDB_DEFINE_SYMBOL_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord, AcDbDimStyleTableIterator)

void AcDbBlockTable::recordAdded(AcDbSymbolTableRecord* record) {
    // add() calls this last, when the block already has its id, owner and index entries.
    // addRecordDirect() does not call it, so a block entered while a drawing is read gets no begin
    // and end from here.
    if (auto* block = AcDbBlockTableRecord::cast(record)) block->createBeginAndEnd();
}

// R2000 and later files follow the table's fields with an index of its styles.
Acad::ErrorStatus AcDbDimStyleTable::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTable::dxfOutFields(filer);
    // The base call also turns a null filer away, so the es test has to come before isR12().
    if (es != Acad::eOk || filer->isR12()) return es;
    filer->writeSubclassMarker("AcDbDimStyleTable");
    filer->writeInt16(71, static_cast<int>(numLiveRecords()));
    // recordIds() lists erased styles too, so they are passed over to match the count in group 71.
    for (AcDbObjectId id : recordIds())
        if (id.isValid() && !id.isErased()) filer->writeObjectId(340, id);
    return Acad::eOk;
}
