#pragma once
#include "AcDbSymbolTable.h"
#include "AcDbRegAppTableRecord.h"

class AcDbRegAppTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbRegAppTableIterator, AcDbRegAppTableRecord)
};

// The table of applications registered for extended data.
class AcDbRegAppTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbRegAppTable, AcDbRegAppTableRecord, AcDbRegAppTableIterator)
};
