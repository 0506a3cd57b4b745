#pragma once
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"

class AcDbBlockTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbBlockTableIterator, AcDbBlockTableRecord)
};

// The table of the drawing's blocks, model and paper space among them.
class AcDbBlockTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbBlockTable, AcDbBlockTableRecord, AcDbBlockTableIterator)

protected:
    // A block gets its block begin and block end when it joins the table.
    void recordAdded(AcDbSymbolTableRecord* record) override;
};
