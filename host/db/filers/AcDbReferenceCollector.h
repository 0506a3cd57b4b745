#pragma once
#include <vector>

#include "host/db/core/AcDbReference.h"
#include "host/db/filers/AcDbDwgFiler.h"

class AcDbDatabase;
class AcDbObject;

// Files an object out and keeps every object it refers to, in filing order,
// with the kind of reference: what its class files as pointers, ownerships
// and handles, and the common part every object files first (owner,
// persistent reactors, extension dictionary), then the 1005 handles of its
// extended data. Handles count when they name an object of the database.
// Other values are dropped; reading from it is an error.
class AcDbReferenceCollector : public AcDbDwgFiler {
    ACRX_DECLARE_MEMBERS(AcDbReferenceCollector)
public:
    struct Target {
        AcDbObjectId id;
        AcDbReferenceKind kind;
    };

    // The references of `object`, replacing those collected before.
    const std::vector<Target>& collect(const AcDbObject* object);
    const std::vector<Target>& targets() const { return m_targets; }

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return AcDb::kIdFiler; }
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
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
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;
    Acad::ErrorStatus readInt32(Adesk::Int32*) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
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
    Acad::ErrorStatus seek(long, int) override { return Acad::eOk; }
    long tell() const override { return 0; }

private:
    // Where the filing stands in the common part AcDbObject::dwgOutFields
    // writes: owner, reactor count, reactors, extension dictionary.
    enum class Part { kOwner, kReactorCount, kReactors, kExtensionDictionary, kClass };

    Acad::ErrorStatus pointer(AcDbObjectId id, AcDbReferenceKind classKind, bool softPointer);
    void add(AcDbObjectId id, AcDbReferenceKind kind);
    void leaveCommonPart() { m_part = Part::kClass; }
    Acad::ErrorStatus refuseRead();

    AcDbDatabase* m_db = nullptr;  // the filed object's, whose handles count
    AcDbObjectId m_self;
    std::vector<Target> m_targets;
    Part m_part = Part::kClass;
    Adesk::Int32 m_reactorsLeft = 0;
    Acad::ErrorStatus m_status = Acad::eOk;
};
