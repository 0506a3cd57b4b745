/*
 * Declares the named view table and its iterator, both bound to AcDbViewTableRecord by macros and
 * adding nothing else.
 */
#pragma once
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbViewTableRecord.h"

class AcDbViewTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbViewTableIterator, AcDbViewTableRecord)
};

// The table of named views.
class AcDbViewTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbViewTable, AcDbViewTableRecord, AcDbViewTableIterator)
};
