#pragma once
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/resbuf/AcDbResbufChain.h"

// A DXF filer that collects what an object writes as a result-buffer chain,
// in the form the host's data lists use: object references hold the id in
// rlname[0], angles (50..58) are in radians. It only writes.
class AcDbResbufDxfFiler : public AcDbDxfFiler {
    ACRX_DECLARE_MEMBERS(AcDbResbufDxfFiler)
public:
    explicit AcDbResbufDxfFiler(AcDbDatabase* db);

    // The chain collected so far; the caller owns it afterwards.
    resbuf* release() { return m_chain.release(); }
    // Appends a buffer the caller made.
    void append(resbuf* rb);

    Acad::ErrorStatus readItem(AcDbDxfTag& tag) override;
    Acad::ErrorStatus pushBackItem() override;
    bool atSubclassData(const char* subclassName) override;
    AcDbObjectId idFromHandle(std::uint64_t handle) override;
    void warn(const char* message) override;

    Acad::ErrorStatus writeString(int code, std::string_view value) override;
    Acad::ErrorStatus writeInt16(int code, int value) override;
    Acad::ErrorStatus writeInt32(int code, std::int32_t value) override;
    Acad::ErrorStatus writeInt64(int code, std::int64_t value) override;
    Acad::ErrorStatus writeBool(int code, bool value) override;
    Acad::ErrorStatus writeDouble(int code, double value) override;
    Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, bool threeD = true) override;
    Acad::ErrorStatus writeHandle(int code, AcDbHandle handle) override;
    Acad::ErrorStatus writeObjectId(int code, AcDbObjectId id) override;
    Acad::ErrorStatus writeBinaryChunk(int code, const unsigned char* data, std::size_t size) override;

    AcDb::AcDbDwgVersion dwgVersion() const override { return AcDb::kDHL_CURRENT; }
    AcDbDatabase* database() const override { return m_database; }

private:
    resbuf* add(int code);
    AcDbResbufChain m_chain;
    resbuf* m_tail = nullptr;
    AcDbDatabase* m_database;
};
