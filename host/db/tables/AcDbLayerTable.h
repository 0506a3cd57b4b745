/*
 * Ties layer records to the common symbol table code: macros supply the members of the table and
 * of its typed iterator.
 */
#pragma once
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"

class AcDbLayerTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbLayerTableIterator, AcDbLayerTableRecord)
};

// The table of the drawing's layers.
class AcDbLayerTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbLayerTable, AcDbLayerTableRecord, AcDbLayerTableIterator)
};
