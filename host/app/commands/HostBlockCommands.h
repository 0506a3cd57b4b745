#pragma once
#include <string>

#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;

// INSERT (a block of the drawing, or a drawing file that becomes a block),
// WBLOCK (objects, a block or the whole drawing written to a new drawing
// file) and DXFIN (a drawing file read into the current drawing).
class HostBlockCommands {
public:
    static void registerCommands();

    // Reads a drawing file and makes its model space a new block of db,
    // telling the editor reactors of the insert and its deep clone. Null
    // (with the reason printed, and nothing left behind) on failure.
    static AcDbObjectId insertDrawingFile(AcDbDatabase* db, const std::string& path, const std::string& blockName);
};
