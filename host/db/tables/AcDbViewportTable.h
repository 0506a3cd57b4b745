#pragma once
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbViewportTableRecord.h"

class AcDbViewportTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbViewportTableIterator, AcDbViewportTableRecord)
};

// The table of model-space viewport configurations ("*Active" is the current one).
class AcDbViewportTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbViewportTable, AcDbViewportTableRecord, AcDbViewportTableIterator)
};
