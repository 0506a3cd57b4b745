/*
 * Declares the table of user coordinate systems and its iterator, both bound to AcDbUCSTableRecord
 * by macros and otherwise without members of their own.
 */
#pragma once
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbUCSTableRecord.h"

class AcDbUCSTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbUCSTableIterator, AcDbUCSTableRecord)
};

// The table of named user coordinate systems.
class AcDbUCSTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbUCSTable, AcDbUCSTableRecord, AcDbUCSTableIterator)
};
