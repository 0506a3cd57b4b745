#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/db/types/AcDb.h"
#include "host/rx/AcadErrorStatus.h"

class AcDbDatabase;

// Reads and writes drawing files for the document manager. The host
// installs the DXF implementation; tests may install their own.
class AcApDrawingIo {
public:
    virtual ~AcApDrawingIo() = default;
    // Reads a file into a new database. Null on failure, with error saying
    // why (naming the line where there is one); survivable damage loads
    // with warnings. With recover, damage a plain read refuses is read past
    // as far as it can be, each repair among the warnings.
    virtual std::unique_ptr<AcDbDatabase> readDrawing(const char* path, std::vector<std::string>& warnings,
                                                      std::string& error, bool recover) = 0;
    // Writes a database to a file in the given version's form.
    virtual Acad::ErrorStatus writeDrawing(AcDbDatabase* db, const char* path, AcDb::AcDbDwgVersion version,
                                           std::string& error) = 0;
};

// The installed implementation; null until the host installs one.
AcApDrawingIo* acapDrawingIo();
void acapSetDrawingIo(AcApDrawingIo* io);
