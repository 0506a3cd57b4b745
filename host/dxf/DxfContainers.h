#pragma once
#include <string>

#include <string_view>

#include "host/db/types/AcDbObjectId.h"
#include "host/db/core/AcDbStub.h"

class AcDbDatabase;
class AcDbBlockTableRecord;
struct DxfRawObject;

// The nine tables in the order a drawing file lists them: the TABLE name,
// the table's class and its records' class.
struct DxfTableKind {
    std::string_view dxfName;  // a view: every record read is looked up by it (literals, so terminated)
    const char* tableClass;
    const char* recordClass;
};
// Indexes of kDxfTables and of the table ids a reader collects.
enum DxfTableIndex : int {
    kDxfViewportTable,
    kDxfLinetypeTable,
    kDxfLayerTable,
    kDxfTextStyleTable,
    kDxfViewTable,
    kDxfUcsTable,
    kDxfRegAppTable,
    kDxfDimStyleTable,
    kDxfBlockTable,
    kDxfTableCount,
};
extern const DxfTableKind kDxfTables[kDxfTableCount];
// The index of a TABLE name in kDxfTables; -1 for another name.
int dxfTableIndexOf(std::string_view dxfName);

// An object of a database being read or written, seen where it stands:
// nobody else can see a database being read, and writing only reads.
template <typename T>
T* dxfPeek(AcDbObjectId id) {
    return T::cast(acdbStubObject(id));
}

// The block record of a name, made (with the block table, when that is
// missing too) for drawings that have no block records. R12's
// $MODEL_SPACE and $PAPER_SPACE name the two spaces.
AcDbObjectId dxfBlockRecordFor(AcDbDatabase* db, AcDbObjectId& blockTable, const std::string& name);
// What a BLOCK entity tells its record beyond what the record read itself.
void dxfApplyBlockEntity(AcDbBlockTableRecord* record, const DxfRawObject& blockEntity);
// The table of a kind (index in kDxfTables), made when the file had none.
AcDbObjectId dxfTable(AcDbDatabase* db, AcDbObjectId (&tables)[kDxfTableCount], int index);
// Gives a database read from a file what every drawing has: the nine tables,
// both spaces, every block with its begin and end objects and the named-object
// dictionary; then enters the containers in the database.
void dxfEnsureStandardContainers(AcDbDatabase* db, AcDbObjectId (&tables)[kDxfTableCount],
                                 AcDbObjectId& namedObjectsDictionary);
