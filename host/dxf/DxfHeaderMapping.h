#pragma once
#include "host/db/types/AcDb.h"
#include "host/db/resbuf/AcDbResbuf.h"

class AcDbDatabase;
class DxfTokenWriter;
struct DxfHeaderVariable;

// The value tags of a HEADER variable as a chain (acutRelRb frees it).
resbuf* dxfHeaderValue(const DxfHeaderVariable& variable);
// Puts a variable (name without "$") into the database once its tables are
// read; variables the database does not hold are kept to be written back.
// False when the value does not fit.
bool dxfApplyHeaderVariable(AcDbDatabase* db, const char* name, const resbuf* value);
// Writes the database's header variables (and the kept ones) for a version.
void dxfWriteHeaderVariables(AcDbDatabase* db, DxfTokenWriter& out, AcDb::AcDbDwgVersion version);
