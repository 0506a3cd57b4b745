/*
 * Passes drawing reads and writes on to the DXF layer and turns its results into the form the
 * document code expects.
 */
#include "host/app/session/HostDrawingIo.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"

std::unique_ptr<AcDbDatabase> HostDrawingIo::readDrawing(const char* path, std::vector<std::string>& warnings,
                                                         std::string& error, bool recover) {
    DxfLoadReport report;
    // A null path becomes "", so the DXF layer has to report it as a file it cannot read.
    std::unique_ptr<AcDbDatabase> db = dxfReadFile(path ? path : "", report, recover);
    // A drawing opens on the space it was saved in.
    if (db && !db->tilemode() && !db->paperSpaceId().isNull()) db->setCurrentSpaceId(db->paperSpaceId());
    // Filled in for a failed read too, when the returned database is null.
    warnings = std::move(report.warnings);
    error = report.error;
    return db;
}

Acad::ErrorStatus HostDrawingIo::writeDrawing(AcDbDatabase* db, const char* path, AcDb::AcDbDwgVersion version,
                                              std::string& error) {
    // Both are checked before the DXF layer is called.
    if (!db || !path) return Acad::eInvalidInput;
    return dxfWriteFile(db, path, version, error) ? Acad::eOk : Acad::eFileAccessErr;
}
