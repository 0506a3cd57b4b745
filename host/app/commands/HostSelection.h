#pragma once
#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"

// The host's object selection: the "Select objects: " prompt taking
// handles, Last, ALL, Window and Crossing (two corners), Previous, Remove
// and Add, ended by an empty answer.
class HostSelection {
public:
    // The selection of a command; with usePickfirst a non-empty pick-first
    // set is taken without asking. False when cancelled or nothing chosen.
    static bool select(AcDbObjectIdArray& ids, bool usePickfirst);
    // The live entities of the current space, in drawing order.
    static AcDbObjectIdArray entitiesOfCurrentSpace();
    // What the last selection chose (Previous).
    static const AcDbObjectIdArray& previous();
};
