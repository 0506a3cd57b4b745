#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/db/types/AcDb.h"

class AcDbDatabase;

// What reading a drawing found: the survivable damage, each naming its case
// and the handle, and for a refused file the reason with file and line.
struct DxfLoadReport {
    std::vector<std::string> warnings;
    std::string error;
    AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
    std::size_t objectCount = 0;
};

// Reads a DXF file (ASCII or binary, R12 to R2018) into a new database.
// Null, with report.error set, when the file is refused; nothing is left open.
// With recover, damage to the file's sections (tags outside any section, a
// section left open, no 0/EOF) is read past and listed among the warnings.
std::unique_ptr<AcDbDatabase> dxfReadFile(const std::string& path, DxfLoadReport& report, bool recover = false);
// The same over bytes in memory; `name` stands for the file in messages.
std::unique_ptr<AcDbDatabase> dxfReadMemory(const std::string& bytes, const std::string& name,
                                            DxfLoadReport& report);

// Writes a database as ASCII DXF of the given version (R12, or R2000 to
// R2018); the target is replaced only when the file is complete.
bool dxfWriteFile(AcDbDatabase* db, const std::string& path, AcDb::AcDbDwgVersion version,
                  std::string& error);
// The same into a string, for tests and the list interface.
bool dxfWriteString(AcDbDatabase* db, AcDb::AcDbDwgVersion version, std::string& out, std::string& error);

// The $ACADVER text of a version ("AC1015") and back.
const char* dxfVersionText(AcDb::AcDbDwgVersion version);
AcDb::AcDbDwgVersion dxfVersionFromNumber(int acadVerNumber);
