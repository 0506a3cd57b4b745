/*
 * Defines the calls through which an object's fields pass to or from a store, one typed read and
 * one typed write for each kind of value. A read fills the caller's variable through a pointer; a
 * write takes the value itself. No call carries a field name or group code, so reads have to
 * follow the types and order of the writes exactly. Besides the status each call returns, the
 * filer has one that can be queried, set and reset, which lets a caller check a whole run of
 * fields at once.
 */
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbHandle.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeScale3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/rx/AcRxObject.h"

class AcDbAuditInfo;
class AcDbFilerController;
class AcDbIdRefQueue;

// The interface objects file their fields through, one call per value.
// The order of the operations is the host's slot order.
class AcDbDwgFiler : public AcRxObject {
    // A virtual method added or moved among these shifts the slots after it, and code built
    // against the host's order would then call the wrong operation.
    ACRX_DECLARE_MEMBERS(AcDbDwgFiler)
public:
    // The field adapters AcDbDwgFieldOut and AcDbDwgFieldIn drop the status of each call and ask
    // here instead, so a failed read or write has to show in this value too.
    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual AcDb::FilerType filerType() const = 0;
    // Lets a caller report damage the filer can't see, such as an element count above the limit in
    // AcDbDwgFieldIn::count.
    virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
    virtual void resetFilerStatus() = 0;
    // Not pure, unlike the calls around it: the base class has a body, so a filer overrides it
    // only to answer differently.
    virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version,
                                         AcDb::MaintenanceReleaseVersion& maintenance) const;

    // The four id kinds combine hard or soft with ownership or pointer, and each has its own type
    // and call. An id written as one kind is to be read as the same kind.
    virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) = 0;
    virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) = 0;
    virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) = 0;
    virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) = 0;
    virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) = 0;
    virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) = 0;
    virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) = 0;
    virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) = 0;
    virtual Acad::ErrorStatus readChar(char* value) = 0;
    virtual Acad::ErrorStatus writeChar(char value) = 0;
    // A read string is allocated with acutNewString; the caller frees it.
    virtual Acad::ErrorStatus readString(char** value) = 0;
    virtual Acad::ErrorStatus writeString(const char* value) = 0;
    virtual Acad::ErrorStatus readBChunk(ads_binary* chunk) = 0;
    virtual Acad::ErrorStatus writeBChunk(const ads_binary& chunk) = 0;
    virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) = 0;
    virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) = 0;
    virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
    virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
    virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
    virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
    virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
    virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
    virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
    virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
    virtual Acad::ErrorStatus readBoolean(Adesk::Boolean* value) = 0;
    virtual Acad::ErrorStatus writeBoolean(Adesk::Boolean value) = 0;
    virtual Acad::ErrorStatus readBool(bool* value) = 0;
    virtual Acad::ErrorStatus writeBool(bool value) = 0;
    virtual Acad::ErrorStatus readDouble(double* value) = 0;
    virtual Acad::ErrorStatus writeDouble(double value) = 0;
    virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
    virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
    virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
    virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
    virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
    virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
    virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
    virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
    virtual Acad::ErrorStatus readScale3d(AcGeScale3d* value) = 0;
    virtual Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) = 0;
    // The size comes from the caller in both directions, and the buffer must hold that many bytes.
    virtual Acad::ErrorStatus readBytes(void* buffer, std::size_t size) = 0;
    virtual Acad::ErrorStatus writeBytes(const void* buffer, std::size_t size) = 0;
    virtual Acad::ErrorStatus readAddress(void** value) = 0;
    virtual Acad::ErrorStatus writeAddress(const void* value) = 0;

    virtual Acad::ErrorStatus seek(long offset, int method) = 0;
    virtual long tell() const = 0;
    // This and the calls after it also have base bodies, so a filer without references, audit or
    // controller needn't define them.
    virtual Acad::ErrorStatus addReferences(AcDbIdRefQueue& queue);
    virtual bool usesReferences() const;
    virtual AcDbAuditInfo* getAuditInfo() const;
    virtual AcDbFilerController* controller() const;
};
