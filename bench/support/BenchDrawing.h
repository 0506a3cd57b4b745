#pragma once
#include "host/db/core/AcDbDatabase.h"

// The block the drawing benchmarks insert: "SYMBOL", four lines of colour
// ByBlock and a circle; null when the block table refuses it.
AcDbObjectId makeSymbolBlock(AcDbDatabase* db);
