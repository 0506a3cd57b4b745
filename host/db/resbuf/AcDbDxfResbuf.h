#pragma once
#include "host/db/types/AcDbObjectId.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/rx/AcadErrorStatus.h"

class AcDbDxfFiler;
class AcDbDwgFiler;
struct AcDbDxfTag;

// Tags and result buffers: object references (330..369, 390..399, 480,
// 481) hold the object's id in rlname[0]; other handles stay hexadecimal text.
// Null for a code that carries no value kind.
resbuf* acdbDxfTagToResbuf(AcDbDxfFiler* filer, const AcDbDxfTag& tag);
// Writes one buffer with the filer call its group code's kind asks for.
Acad::ErrorStatus acdbDxfWriteResbuf(AcDbDxfFiler* filer, const resbuf* rb);
// Writes the group code and value of one buffer through the filer call of
// its kind (Int16 code, then the value).
Acad::ErrorStatus acdbDwgWriteResbuf(AcDbDwgFiler* filer, const resbuf* rb);
// Reads what acdbDwgWriteResbuf wrote; null on a filer error.
resbuf* acdbDwgReadResbuf(AcDbDwgFiler* filer);

AcDbObjectId acdbResbufObjectId(const resbuf* rb);
void acdbSetResbufObjectId(resbuf* rb, AcDbObjectId id);
