#pragma once
#include "host/db/types/AcDb.h"
#include <string>

#include "host/db/resbuf/AcDbResbuf.h"
#include "host/dxf/DxfTagResbuf.h"

class AcDbDatabase;
class DxfTokenWriter;
struct DxfHeaderVariable;

// The value tags of a HEADER variable as a chain (acutRelRb frees it);
// references to objects become ids through the resolver.
resbuf* dxfHeaderValue(const DxfHeaderVariable& variable, const DxfIdResolver& resolver);
// Puts a variable (name without "$") into the database once its tables are
// read; variables the database does not hold are kept to be written back.
// False when the value does not fit; `kept` when it is none of an
// enumeration variable's values, which is kept to be written back as read.
bool dxfApplyHeaderVariable(AcDbDatabase* db, const char* name, const resbuf* value, bool& kept);
// Writes the database's header variables (and the kept ones) for a version.
void dxfWriteHeaderVariables(AcDbDatabase* db, DxfTokenWriter& out, AcDb::AcDbDwgVersion version);
// The code page a drawing was read with ($DWGCODEPAGE), empty when it named none.
std::string dxfDrawingCodePage(AcDbDatabase* db);
// The $DWGCODEPAGE a save of a version writes: the drawing's own where it
// can be written here (before R2007 its text is encoded in it; ANSI_1252
// otherwise), from R2007 on the drawing's label or none.
std::string dxfSavedCodePage(AcDbDatabase* db, AcDb::AcDbDwgVersion version);
