#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/filers/AcDbDwgFiler.h"

class AcDbObject;

// One value an object filed: the filer's label for the kind of call and the
// value as filed (references by the handle of the object they name).
struct RixFiledValue {
    enum Kind : std::uint8_t { kInteger, kReal, kText, kBytes, kReference, kOwnership, kAddress };
    const char* label = nullptr;  // one of RixFilerLabels
    Kind kind = kInteger;
    std::uint8_t realCount = 0;   // reals of a point, vector or scale
    bool extendedData = false;    // filed with the object's extended data
    std::int64_t integer = 0;     // integers, and the handle a reference names (0 for none)
    double reals[3] = {0.0, 0.0, 0.0};
    AcDbObjectId id;              // the id a reference names, in its drawing
    std::uint32_t textStart = 0;  // texts and bytes, in the recorder's buffer
    std::uint32_t textLength = 0;
};

// A DWG filer that keeps what an object files, value by value, as the
// filer views show it but with the values themselves: reals whole, texts and
// bytes exact, and references as handles, so recordings of two drawings
// compare. Reads supply nothing. One recorder is used for object after
// object; each recording replaces the last.
class RixFieldRecorder : public AcDbDwgFiler {
public:
    RixFieldRecorder() = default;
    RixFieldRecorder(const RixFieldRecorder&) = delete;
    RixFieldRecorder& operator=(const RixFieldRecorder&) = delete;

    // Records what `object` files (dwgOutFields), then its extended data as
    // the drawing files it.
    void record(const AcDbObject& object);
    const std::vector<RixFiledValue>& values() const { return m_values; }
    std::string_view text(const RixFiledValue& value) const {
        return std::string_view(m_text).substr(value.textStart, value.textLength);
    }

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return AcDb::kCopyFiler; }
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
    void resetFilerStatus() override { m_status = Acad::eOk; }

    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
    Acad::ErrorStatus readChar(char* value) override;
    Acad::ErrorStatus writeChar(char value) override;
    Acad::ErrorStatus readString(char** value) override;
    Acad::ErrorStatus writeString(const char* value) override;
    Acad::ErrorStatus readBChunk(ads_binary* chunk) override;
    Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
    Acad::ErrorStatus readBoolean(Adesk::Boolean* value) override;
    Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override;
    Acad::ErrorStatus readBool(bool* value) override;
    Acad::ErrorStatus writeBool(bool value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus writeDouble(double value) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;
    Acad::ErrorStatus readBytes(void* buffer, std::size_t size) override;
    Acad::ErrorStatus writeBytes(const void* buffer, std::size_t size) override;
    Acad::ErrorStatus readAddress(void** value) override;
    Acad::ErrorStatus writeAddress(const void* value) override;
    Acad::ErrorStatus seek(long, int) override { return Acad::eOk; }
    long tell() const override { return 0; }

private:
    RixFiledValue& add(const char* label, RixFiledValue::Kind kind);
    Acad::ErrorStatus integer(const char* label, std::int64_t value);
    Acad::ErrorStatus reals(const char* label, double x, double y, double z, int count);
    Acad::ErrorStatus bytes(const char* label, RixFiledValue::Kind kind, const void* data, std::size_t size);
    Acad::ErrorStatus reference(const char* label, RixFiledValue::Kind kind, const AcDbObjectId& id);

    std::vector<RixFiledValue> m_values;
    std::string m_text;
    bool m_extendedData = false;
    Acad::ErrorStatus m_status = Acad::eOk;
};
