/*
 * Binds the shared symbol table and iterator code to AcDbRegAppTableRecord through two member
 * macros, whose bodies are generated in AcDbSymbolTables.cpp.
 */
#pragma once
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbRegAppTableRecord.h"

class AcDbRegAppTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbRegAppTableIterator, AcDbRegAppTableRecord)
};

// The table of applications registered for extended data.
class AcDbRegAppTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbRegAppTable, AcDbRegAppTableRecord, AcDbRegAppTableIterator)
};
