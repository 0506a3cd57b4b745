#pragma once
#include "host/ap/AcApDrawingIo.h"

// Drawings are DXF files: read and written by the DXF layer.
class HostDrawingIo : public AcApDrawingIo {
public:
    std::unique_ptr<AcDbDatabase> readDrawing(const char* path, std::vector<std::string>& warnings,
                                              std::string& error, bool recover) override;
    Acad::ErrorStatus writeDrawing(AcDbDatabase* db, const char* path, AcDb::AcDbDwgVersion version,
                                   std::string& error) override;
};
