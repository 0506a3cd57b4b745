#pragma once
#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/db/resbuf/AcDbResbuf.h"

// What only some objects have: kept apart so that plain entities stay small.
struct AcDbObjectExtras {
    AcDbObjectExtras() = default;
    AcDbObjectExtras(const AcDbObjectExtras& other);
    AcDbObjectExtras& operator=(const AcDbObjectExtras& other);
    ~AcDbObjectExtras();

    AcDbObjectId extensionDictionary;
    AcDbVoidPtrArray reactors;  // transient pointers and persistent markers, in order
    resbuf* xdata = nullptr;    // owned chain, each application from its 1001 buffer
    resbuf* appGroups = nullptr;  // owned chain of other applications' 102 groups, as read
};
