/*
 * Adapts the filer interface that objects write through to a token writer. The reading half of the
 * interface is closed off, while the write methods forward to the writer held by reference. The
 * version and database are only handed back to objects that ask for them.
 */
#pragma once
#include "host/db/filers/AcDbDxfFiler.h"

class DxfTokenWriter;

// Takes an object's dxfOutFields into a token writer.
class DxfOutFiler : public AcDbDxfFiler {
public:
    DxfOutFiler(DxfTokenWriter& out, AcDbDatabase* db, AcDb::AcDbDwgVersion version);

    // Reading calls report eIsWriting, the counterpart of the eIsReading that DxfRecordFiler
    // returns for writes.
    Acad::ErrorStatus readItem(AcDbDxfTag&) override { return Acad::eIsWriting; }
    Acad::ErrorStatus pushBackItem() override { return Acad::eIsWriting; }
    bool atSubclassData(const char*) override { return false; }
    AcDbObjectId idFromHandle(std::uint64_t) override { return AcDbObjectId::kNull; }
    void warn(const char*) override {}

    Acad::ErrorStatus writeString(int code, std::string_view value) override;
    Acad::ErrorStatus writeInt16(int code, int value) override;
    Acad::ErrorStatus writeInt32(int code, std::int32_t value) override;
    Acad::ErrorStatus writeInt64(int code, std::int64_t value) override;
    Acad::ErrorStatus writeBool(int code, bool value) override;
    Acad::ErrorStatus writeDouble(int code, double value) override;
    Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, bool threeD) override;
    Acad::ErrorStatus writeHandle(int code, AcDbHandle handle) override;
    Acad::ErrorStatus writeObjectId(int code, AcDbObjectId id) override;
    Acad::ErrorStatus writeBinaryChunk(int code, const unsigned char* data, std::size_t size) override;
    Acad::ErrorStatus writeRawText(int code, std::string_view text) override;

    AcDb::AcDbDwgVersion dwgVersion() const override { return m_version; }
    AcDbDatabase* database() const override { return m_db; }

private:
    // Held by reference, so the token writer must outlive this filer.
    DxfTokenWriter& m_out;
    AcDbDatabase* m_db;
    AcDb::AcDbDwgVersion m_version;
};
