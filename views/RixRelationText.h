#pragma once
#include "host/aec/AecRmCString.h"
#include "host/db/types/AcDb.h"

class AcDbObjectId;

// The texts of a relation: the name of its kind and the line that names the
// related object, as the relations views and the relations dialog show them.
class RixRelationText {
public:
    // The kind's name followed by "," for the kinds 0 to 5; for any other
    // kind the resource format with the kind's number.
    static AecRmCString kindText(Adesk::Int32 kind);
    // The line's start, the kind and the related object, blank separated.
    static AecRmCString line(const AcDbObjectId& id, Adesk::Int32 kind);
};
