/*
 * Declares the text style table and its iterator, each tied to AcDbTextStyleTableRecord by one
 * macro and adding no other members to its symbol table base.
 */
#pragma once
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"

class AcDbTextStyleTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbTextStyleTableIterator, AcDbTextStyleTableRecord)
};

// The table of text styles and shape files.
class AcDbTextStyleTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbTextStyleTable, AcDbTextStyleTableRecord, AcDbTextStyleTableIterator)
};
