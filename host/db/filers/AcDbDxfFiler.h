#pragma once
#include <cstdint>
#include <string_view>

#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbHandle.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/ge/AcGePoint3d.h"
#include "host/rx/AcRxObject.h"

class AcDbDatabase;

// One group code and its value as read from a drawing file. Point codes
// (10..18, 110..112, 210, 1010..1013) arrive merged with their y and z codes.
struct AcDbDxfTag {
    int code = 0;
    // The value as text (decoded to UTF-8); for binary chunks their bytes.
    // Valid until the next read.
    std::string_view text;
    double real = 0.0;      // real codes, and the x of a point
    std::int64_t integer = 0;  // integer and boolean codes; a handle's value for handle codes
    AcGePoint3d point;      // point codes
    int dimensions = 0;     // point codes: 2 or 3
    long line = 0;          // where the code stood in the file, for messages
};

// The interface objects read and write their own DXF fields through.
class AcDbDxfFiler : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbDxfFiler)
public:
    // Reading: the next tag of the object, eEndOfObject at the object's end.
    virtual Acad::ErrorStatus readItem(AcDbDxfTag& tag) = 0;
    // Makes the last tag read be read again.
    virtual Acad::ErrorStatus pushBackItem() = 0;
    // True (and the marker consumed) when the next tag is "100 name"; with
    // R12 files, which have no markers, always true.
    virtual bool atSubclassData(const char* subclassName) = 0;
    // Whether a subclass marker follows among the tags not read yet; a
    // reader that cannot tell says it does.
    virtual bool subclassMarkerAhead() { return true; }
    // The id of a handle read from the file; made when no object has it yet.
    virtual AcDbObjectId idFromHandle(std::uint64_t handle) = 0;
    // Survivable damage found while reading an object, named for the load report.
    virtual void warn(const char* message) = 0;

    // Writing
    virtual Acad::ErrorStatus writeString(int code, std::string_view value) = 0;
    virtual Acad::ErrorStatus writeInt16(int code, int value) = 0;
    virtual Acad::ErrorStatus writeInt32(int code, std::int32_t value) = 0;
    virtual Acad::ErrorStatus writeInt64(int code, std::int64_t value) = 0;
    virtual Acad::ErrorStatus writeBool(int code, bool value) = 0;
    virtual Acad::ErrorStatus writeDouble(int code, double value) = 0;
    // Writes code, code + 10 and (unless 2D) code + 20.
    virtual Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, bool threeD = true) = 0;
    virtual Acad::ErrorStatus writeHandle(int code, AcDbHandle handle) = 0;
    // The handle of an id; "0" for the null id.
    virtual Acad::ErrorStatus writeObjectId(int code, AcDbObjectId id) = 0;
    virtual Acad::ErrorStatus writeBinaryChunk(int code, const unsigned char* data, std::size_t size) = 0;
    Acad::ErrorStatus writeSubclassMarker(const char* name);
    // Writes a value exactly as it was read (a proxy's tags); the base writes it as text.
    virtual Acad::ErrorStatus writeRawText(int code, std::string_view text) { return writeString(code, text); }

    // The drawing version being read or written; R12 has no subclass markers.
    virtual AcDb::AcDbDwgVersion dwgVersion() const = 0;
    virtual AcDbDatabase* database() const = 0;
    bool isR12() const { return dwgVersion() <= AcDb::kDHL_1009; }
};
