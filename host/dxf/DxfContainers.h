#pragma once
#include <string>

#include "AcDbObjectId.h"

class AcDbDatabase;
class AcDbBlockTableRecord;
struct DxfRawObject;

// The block record of a name, made (with the block table, when that is
// missing too) for drawings that have no block records. R12's
// $MODEL_SPACE and $PAPER_SPACE name the two spaces.
AcDbObjectId dxfBlockRecordFor(AcDbDatabase* db, AcDbObjectId& blockTable, const std::string& name);
// What a BLOCK entity tells its record beyond what the record read itself.
void dxfApplyBlockEntity(AcDbBlockTableRecord* record, const DxfRawObject& blockEntity);
// Gives a database read from a file what every drawing has: the nine tables,
// both spaces with their begin and end objects and the named-object
// dictionary; then enters the containers in the database.
void dxfEnsureStandardContainers(AcDbDatabase* db, AcDbObjectId (&tables)[9],
                                 AcDbObjectId& namedObjectsDictionary);
