/*
 * Builds one small block definition in the given database and returns its id, closing the table,
 * the block and each entity once it is filled or appended.
 */
#include "bench/support/BenchDrawing.h"

#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"

AcDbObjectId makeSymbolBlock(AcDbDatabase* db) {
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return {};
    auto* block = new AcDbBlockTableRecord();
    block->setName("SYMBOL");
    AcDbObjectId id;
    table->add(id, block);
    table->close();
    for (int i = 0; i < 4; ++i) {
        // Line i runs from (i, 0) to (i + 1, 1), so the last one, i = 3, ends at (4, 1).
        auto* l = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i + 1, 1, 0));
        l->setColorIndex(0);
        block->appendAcDbEntity(l);
        l->close();
    }
    auto* c = new AcDbCircle(AcGePoint3d(2, 0.5, 0), AcGeVector3d::kZAxis, 0.5);
    block->appendAcDbEntity(c);
    c->close();
    block->close();
    return id;
}
