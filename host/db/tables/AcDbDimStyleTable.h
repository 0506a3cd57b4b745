#pragma once
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbDimStyleTableRecord.h"

class AcDbDimStyleTableIterator : public AcDbSymbolTableIterator {
    ACDB_SYMBOL_TABLE_ITERATOR_MEMBERS(AcDbDimStyleTableIterator, AcDbDimStyleTableRecord)
};

// The table of dimension styles.
class AcDbDimStyleTable : public AcDbSymbolTable {
    ACDB_SYMBOL_TABLE_MEMBERS(AcDbDimStyleTable, AcDbDimStyleTableRecord, AcDbDimStyleTableIterator)

public:
    // Writes, after the table's fields, its own index of the styles.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};
