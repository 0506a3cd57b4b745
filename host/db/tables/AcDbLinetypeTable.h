/*
 * Ties linetype records to the common symbol table code: macros supply the members of the table
 * and of its typed iterator.
 */
#pragma once
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbLinetypeTableRecord.h"

class AcDbLinetypeTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbLinetypeTableIterator, AcDbLinetypeTableRecord)
};

// The table of linetypes.
class AcDbLinetypeTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbLinetypeTable, AcDbLinetypeTableRecord, AcDbLinetypeTableIterator)
};
