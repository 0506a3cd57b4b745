/*
 * Declares a write-only DWG filer that an object can be filed into to learn which other objects it
 * points to or owns. The caller constructs it, passes it to the object's output method, then reads
 * the four public vectors. Its only other state is the type, fixed at construction, and the
 * status, which the read and write methods share as their return value.
 */
#pragma once
#include <vector>

#include "host/db/filers/AcDbDwgFiler.h"

// A filer that keeps only the object references an object files out, by
// kind; every other value is dropped. Reading from it is an error.
class AcDbReferenceFiler : public AcDbDwgFiler {
    ACRX_DECLARE_MEMBERS(AcDbReferenceFiler)
public:
    // The type is only reported through filerType and changes nothing about what is collected, so
    // a caller can pass the one the filed object should see.
    explicit AcDbReferenceFiler(AcDb::FilerType type = AcDb::kPurgeFiler) : m_type(type) {}

    // Ids stand in the order they were written, with repeats kept. The typed ids become plain
    // AcDbObjectId here, so the vector an id is in is the only record of its kind.
    std::vector<AcDbObjectId> hardPointers, softPointers, hardOwners, softOwners;
    void clear();

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return m_type; }
    // What is set here becomes the return value of the writers, but does not stop them from
    // collecting.
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
    // Needed after a refused read before the filer reports success again, as clear does not touch
    // the status.
    void resetFilerStatus() override { m_status = Acad::eOk; }

    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId*) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId*) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId*) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId*) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
    Acad::ErrorStatus readChar(char*) override;
    Acad::ErrorStatus writeChar(char) override;
    Acad::ErrorStatus readString(char**) override;
    Acad::ErrorStatus writeString(const char*) override;
    Acad::ErrorStatus readBChunk(ads_binary*) override;
    Acad::ErrorStatus writeBChunk(const ads_binary&) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle*) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle&) override;
    Acad::ErrorStatus readInt32(Adesk::Int32*) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32) override;
    Acad::ErrorStatus readInt16(Adesk::Int16*) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32*) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16*) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8*) override;
    Acad::ErrorStatus writeUInt8(Adesk::UInt8) override;
    Acad::ErrorStatus readBoolean(Adesk::Boolean*) override;
    Acad::ErrorStatus writeBoolean(Adesk::Boolean) override;
    Acad::ErrorStatus readBool(bool*) override;
    Acad::ErrorStatus writeBool(bool) override;
    Acad::ErrorStatus readDouble(double*) override;
    Acad::ErrorStatus writeDouble(double) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d*) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d&) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d*) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d&) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d*) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d&) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d*) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d&) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d*) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d&) override;
    Acad::ErrorStatus readBytes(void*, std::size_t) override;
    Acad::ErrorStatus writeBytes(const void*, std::size_t) override;
    Acad::ErrorStatus readAddress(void**) override;
    Acad::ErrorStatus writeAddress(const void*) override;
    Acad::ErrorStatus seek(long, int) override;
    // No position is tracked, so the difference of two tell calls does not measure the output.
    long tell() const override { return 0; }

private:
    Acad::ErrorStatus refuseRead();
    // Stays eOk until a read is refused or a caller sets it; no writer changes it.
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDb::FilerType m_type;
};
