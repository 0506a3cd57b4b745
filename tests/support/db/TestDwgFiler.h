/*
 * An in-memory filer for tests of objects that file themselves out and in. Writing appends tagged
 * entries to a public list that a test can compare, print or change; reading walks the same list
 * with a cursor that starts at the front. Write and read positions are separate, so a freshly
 * written filer can be read at once, and a second read needs rewind(). After a failed read the
 * status must also be reset.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/db/filers/AcDbDwgFiler.h"

// Records every value filed, with the operation that filed it, and plays
// them back for reading.
class TestDwgFiler : public AcDbDwgFiler {
public:
    // One filed value. A writer fills the tag and the one field its type uses; the others keep
    // their defaults, so comparing whole entries is sound.
    struct Value {
        std::string op;  // "double", "int16", "string", "hardPointer", ...
        double real = 0.0;
        std::int64_t integer = 0;
        std::string text;
        AcGePoint3d point;
        bool operator==(const Value& o) const;
    };
    // Two recordings can be compared with ==, which checks the number of entries, their order and
    // their content.
    std::vector<Value> values;
    // Moves only the read cursor: the entries stay, and so does an error status, which needs
    // resetFilerStatus() before reads work again.
    void rewind() { m_next = 0; }
    std::string dump() const;

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    // An object that files differently by filer type takes its copying path here.
    AcDb::FilerType filerType() const override { return AcDb::kCopyFiler; }
    // A bad status set here makes the following reads return it without consuming entries. Writes
    // return it too but are still recorded.
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    // The four kinds of reference store the same id number and differ only in the tag, so a
    // pointer filed as hard and read as soft is caught as a mismatch.
    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override { return readId("hardOwner", id); }
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override { return writeId("hardOwner", id); }
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override { return readId("softOwner", id); }
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override { return writeId("softOwner", id); }
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override { return readId("hardPointer", id); }
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override { return writeId("hardPointer", id); }
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override { return readId("softPointer", id); }
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override { return writeId("softPointer", id); }
    Acad::ErrorStatus readChar(char* v) override;
    Acad::ErrorStatus writeChar(char v) override;
    Acad::ErrorStatus readString(char** v) override;
    Acad::ErrorStatus writeString(const char* v) override;
    Acad::ErrorStatus readBChunk(ads_binary* chunk) override;
    Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* h) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& h) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* v) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 v) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* v) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16 v) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* v) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 v) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8* v) override;
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 v) override;
    Acad::ErrorStatus readBoolean(Adesk::Boolean* v) override;
    Acad::ErrorStatus writeBoolean(Adesk::Boolean v) override;
    Acad::ErrorStatus readBool(bool* v) override;
    Acad::ErrorStatus writeBool(bool v) override;
    Acad::ErrorStatus readDouble(double* v) override;
    Acad::ErrorStatus writeDouble(double v) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* v) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& v) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* v) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& v) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* v) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& v) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* v) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& v) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d* v) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& v) override;
    Acad::ErrorStatus readBytes(void* buffer, std::size_t size) override;
    Acad::ErrorStatus writeBytes(const void* buffer, std::size_t size) override;
    Acad::ErrorStatus readAddress(void** v) override;
    Acad::ErrorStatus writeAddress(const void* v) override;
    // Seeking is accepted but moves nothing; only rewind() sets the cursor back.
    Acad::ErrorStatus seek(long, int) override { return Acad::eOk; }
    // The position counts entries read, not bytes, and writing does not advance it.
    long tell() const override { return static_cast<long>(m_next); }

private:
    Acad::ErrorStatus put(Value v);
    // Checks the status, the end of the list and the tag before handing out an entry; the readers
    // go through it.
    const Value* take(const char* op);
    Acad::ErrorStatus readId(const char* op, AcDbObjectId* id);
    Acad::ErrorStatus writeId(const char* op, const AcDbObjectId& id);
    // Index of the next entry to read; equal to the size of the list when all is read.
    std::size_t m_next = 0;
    // Shared by reading and writing, and kept until it is set or reset.
    Acad::ErrorStatus m_status = Acad::eOk;
};
