#pragma once
#include <string>
#include <vector>

#include "host/db/types/AcDbObjectId.h"

class AcDbObject;

// The DXF field each reference of `referrer` to `target` stands in, in the
// order AcDbReferenceIndex lists them (the referrer's filing order): the
// group code and, for a class's own fields, the subclass marker it follows,
// "8 (AcDbEntity)"; "330 (owner)", "330 ({ACAD_REACTORS)", "360
// ({ACAD_XDICTIONARY)" and "1005 (extended data of APP)" for the parts
// every object has; "(no DXF field)" where the DXF filing names the target
// nowhere (a table's records and a block's entities are named only by
// their own owner field).
//
// Found by filing the referrer out as DXF: a reference filed by its handle
// is matched by its id, one filed by name (layers, linetypes, styles,
// blocks) by the symbol table record's name, each field taken once, in
// order. Costs one filing of the referrer, so it is asked for the lines shown.
std::vector<std::string> acdbReferenceFields(const AcDbObject* referrer, AcDbObjectId target);
