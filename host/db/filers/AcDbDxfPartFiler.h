#pragma once
#include "host/db/filers/AcDbDxfFiler.h"

// Reads a record through another filer up to a subclass marker: the record
// ends, for its reader, where "100 marker" stands, and that marker is left
// for the next reader. A class filed by its parent up to its own part reads
// the parent's part through one of these.
class AcDbDxfPartFiler : public AcDbDxfFiler {
public:
    AcDbDxfPartFiler(AcDbDxfFiler* filer, const char* endMarker) : m_filer(filer), m_endMarker(endMarker) {}

    Acad::ErrorStatus readItem(AcDbDxfTag& tag) override;
    Acad::ErrorStatus pushBackItem() override;
    bool atSubclassData(const char* subclassName) override;
    // The end marker is the next reader's, yet it follows.
    bool subclassMarkerAhead() override { return !m_ended; }
    AcDbObjectId idFromHandle(std::uint64_t handle) override { return m_filer->idFromHandle(handle); }
    void warn(const char* message) override { m_filer->warn(message); }

    Acad::ErrorStatus writeString(int code, std::string_view value) override { return m_filer->writeString(code, value); }
    Acad::ErrorStatus writeInt16(int code, int value) override { return m_filer->writeInt16(code, value); }
    Acad::ErrorStatus writeInt32(int code, std::int32_t value) override { return m_filer->writeInt32(code, value); }
    Acad::ErrorStatus writeInt64(int code, std::int64_t value) override { return m_filer->writeInt64(code, value); }
    Acad::ErrorStatus writeBool(int code, bool value) override { return m_filer->writeBool(code, value); }
    Acad::ErrorStatus writeDouble(int code, double value) override { return m_filer->writeDouble(code, value); }
    Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, bool threeD) override {
        return m_filer->writePoint3d(code, value, threeD);
    }
    Acad::ErrorStatus writeHandle(int code, AcDbHandle handle) override { return m_filer->writeHandle(code, handle); }
    Acad::ErrorStatus writeObjectId(int code, AcDbObjectId id) override { return m_filer->writeObjectId(code, id); }
    Acad::ErrorStatus writeBinaryChunk(int code, const unsigned char* data, std::size_t size) override {
        return m_filer->writeBinaryChunk(code, data, size);
    }
    Acad::ErrorStatus writeRawText(int code, std::string_view text) override { return m_filer->writeRawText(code, text); }

    AcDb::AcDbDwgVersion dwgVersion() const override { return m_filer->dwgVersion(); }
    AcDbDatabase* database() const override { return m_filer->database(); }

private:
    AcDbDxfFiler* m_filer;
    const char* m_endMarker;
    bool m_ended = false;
};
