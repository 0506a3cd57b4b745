#include "HostDrawingIo.h"

#include "AcDbDatabase.h"
#include "DxfFile.h"

// The DXF layer's file entry points are linked weakly while that layer is
// being completed: a build without them still runs, and says so when a
// drawing is read or written. Remove these two lines once they exist.
std::unique_ptr<AcDbDatabase> dxfReadFile(const std::string& path, DxfLoadReport& report) __attribute__((weak));
bool dxfWriteFile(AcDbDatabase* db, const std::string& path, AcDb::AcDbDwgVersion version, std::string& error)
    __attribute__((weak));

std::unique_ptr<AcDbDatabase> HostDrawingIo::readDrawing(const char* path, std::vector<std::string>& warnings,
                                                         std::string& error) {
    if (!dxfReadFile) {
        error = "this build cannot read DXF files yet";
        return nullptr;
    }
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadFile(path ? path : "", report);
    warnings = std::move(report.warnings);
    error = report.error;
    return db;
}

Acad::ErrorStatus HostDrawingIo::writeDrawing(AcDbDatabase* db, const char* path, AcDb::AcDbDwgVersion version,
                                              std::string& error) {
    if (!db || !path) return Acad::eInvalidInput;
    if (!dxfWriteFile) {
        error = "this build cannot write DXF files yet";
        return Acad::eNotImplementedYet;
    }
    return dxfWriteFile(db, path, version, error) ? Acad::eOk : Acad::eFileAccessErr;
}
