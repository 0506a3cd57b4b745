/*
 * Runs an object's DWG output through a filer that keeps no data except the ids passing by.
 * collect() resets the state and calls dwgOutFields() with this filer, so the object's writes come
 * back to the overrides here, and then it goes through the extended data. m_part follows the
 * expected order of the common part, and pointer() uses it to decide whether an id is an owner, a
 * reactor, an extension dictionary or a reference of the class. A write that does not fit that
 * order moves m_part to kClass, where it stays for the rest of the pass.
 */
#include "host/db/filers/AcDbReferenceCollector.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcDbReferenceCollector, AcDbDwgFiler)

const std::vector<AcDbReferenceCollector::Target>& AcDbReferenceCollector::collect(const AcDbObject* object) {
    // The result is a reference to this member, so the next collect() changes what an earlier
    // caller still holds; copy it to keep it.
    m_targets.clear();
    m_status = Acad::eOk;
    if (!object) return m_targets;
    m_db = object->database();
    m_self = object->objectId();
    m_part = Part::kOwner;
    // The result is not looked at: references gathered before a failure stay in the list.
    object->dwgOutFields(this);
    m_part = Part::kClass;
    // Handles can only be resolved through a database, so an object without one gets no references
    // from its extended data.
    if (object->hasXData() && m_db) {
        resbuf* xdata = object->xData();
        for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
            if (rb->restype != 1005 || !rb->resval.rstring) continue;
            AcDbObjectId id;
            // The false asks for existing ids only, so a handle that names nothing is skipped
            // instead of getting a new id. Unlike in writeAcDbHandle(), a handle of the object
            // itself is kept.
            if (m_db->getAcDbObjectId(id, false, AcDbHandle(rb->resval.rstring)) == Acad::eOk)
                add(id, AcDbReferenceKind::kXDataHandle);
        }
        // The chain is this method's to free, once the loop is done with its strings.
        acutRelRb(xdata);
    }
    return m_targets;
}

void AcDbReferenceCollector::add(AcDbObjectId id, AcDbReferenceKind kind) {
    // Null ids are dropped here, after the caller has chosen the kind, so an empty slot still
    // moves m_part on. Duplicates stay: two pointers to one object give two targets.
    if (!id.isNull()) m_targets.push_back({id, kind});
}

// The common part is told apart by its order; a class that filed something
// else first would only make its pointers count as its own.
Acad::ErrorStatus AcDbReferenceCollector::pointer(AcDbObjectId id, AcDbReferenceKind classKind, bool softPointer) {
    // Soft pointer, Int32 of 2, two soft pointers, hard ownership and hard pointer, in that order,
    // give kOwner, kReactor twice, kExtensionDictionary and kHardPointer. An id of the wrong type
    // for its place leaves the switch and counts under the kind its writer passed.
    switch (m_part) {
        case Part::kOwner:
            if (!softPointer) break;
            add(id, AcDbReferenceKind::kOwner);
            m_part = Part::kReactorCount;
            return m_status;
        case Part::kReactors:
            if (!softPointer) break;
            add(id, AcDbReferenceKind::kReactor);
            // Null reactors count too, since the number filed includes them.
            if (--m_reactorsLeft <= 0) m_part = Part::kExtensionDictionary;
            return m_status;
        case Part::kExtensionDictionary:
            if (classKind != AcDbReferenceKind::kHardOwnership) break;
            add(id, AcDbReferenceKind::kExtensionDictionary);
            // From here on a hard ownership id is the class's own, so only the first one can be
            // the extension dictionary.
            m_part = Part::kClass;
            return m_status;
        case Part::kReactorCount:
        case Part::kClass:
            break;
    }
    leaveCommonPart();
    add(id, classKind);
    return m_status;
}

Acad::ErrorStatus AcDbReferenceCollector::refuseRead() {
    // The error sticks: later writes return it as well, until collect() or a status call resets
    // it.
    m_status = Acad::eIsWriting;
    return m_status;
}

Acad::ErrorStatus AcDbReferenceCollector::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    return pointer(id, AcDbReferenceKind::kHardOwnership, false);
}
Acad::ErrorStatus AcDbReferenceCollector::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    return pointer(id, AcDbReferenceKind::kSoftOwnership, false);
}
Acad::ErrorStatus AcDbReferenceCollector::writeHardPointerId(const AcDbHardPointerId& id) {
    return pointer(id, AcDbReferenceKind::kHardPointer, false);
}
Acad::ErrorStatus AcDbReferenceCollector::writeSoftPointerId(const AcDbSoftPointerId& id) {
    return pointer(id, AcDbReferenceKind::kSoftPointer, true);
}

Acad::ErrorStatus AcDbReferenceCollector::writeInt32(Adesk::Int32 value) {
    if (m_part == Part::kReactorCount) {
        m_reactorsLeft = value;
        // A count of 0 goes straight to the dictionary; waiting in kReactors would make the
        // dictionary's hard ownership id look out of place and count as the class's.
        m_part = value > 0 ? Part::kReactors : Part::kExtensionDictionary;
    } else {
        leaveCommonPart();
    }
    return m_status;
}

// A plain handle is a reference when it names another object of the drawing.
Acad::ErrorStatus AcDbReferenceCollector::writeAcDbHandle(const AcDbHandle& handle) {
    // The common part holds no plain handle, so one means the class's own data has begun.
    leaveCommonPart();
    AcDbObjectId id;
    if (m_db && m_db->getAcDbObjectId(id, false, handle) == Acad::eOk && id != m_self)
        add(id, AcDbReferenceKind::kHandle);
    return m_status;
}

// The value is dropped, but its arrival still ends the common part. Otherwise, after a string,
// say, a class's first hard ownership id could be taken for the extension dictionary.
#define RIX_DROP(WRITE, ...)                                         \
    Acad::ErrorStatus AcDbReferenceCollector::WRITE(__VA_ARGS__) {   \
        leaveCommonPart();                                           \
        return m_status;                                             \
    }
// writeUInt32 is in this list while writeInt32 has its own body above, so a reactor count is
// recognized only when filed as a signed Int32.
RIX_DROP(writeChar, char)
RIX_DROP(writeString, const char*)
RIX_DROP(writeBChunk, const ads_binary&)
RIX_DROP(writeInt16, Adesk::Int16)
RIX_DROP(writeUInt32, Adesk::UInt32)
RIX_DROP(writeUInt16, Adesk::UInt16)
RIX_DROP(writeUInt8, Adesk::UInt8)
RIX_DROP(writeBoolean, Adesk::Boolean)
RIX_DROP(writeBool, bool)
RIX_DROP(writeDouble, double)
RIX_DROP(writePoint2d, const AcGePoint2d&)
RIX_DROP(writePoint3d, const AcGePoint3d&)
RIX_DROP(writeVector2d, const AcGeVector2d&)
RIX_DROP(writeVector3d, const AcGeVector3d&)
RIX_DROP(writeScale3d, const AcGeScale3d&)
RIX_DROP(writeBytes, const void*, std::size_t)
RIX_DROP(writeAddress, const void*)
#undef RIX_DROP

#define RIX_REFUSE(READ, ...) \
    Acad::ErrorStatus AcDbReferenceCollector::READ(__VA_ARGS__) { return refuseRead(); }
RIX_REFUSE(readHardOwnershipId, AcDbHardOwnershipId*)
RIX_REFUSE(readSoftOwnershipId, AcDbSoftOwnershipId*)
RIX_REFUSE(readHardPointerId, AcDbHardPointerId*)
RIX_REFUSE(readSoftPointerId, AcDbSoftPointerId*)
RIX_REFUSE(readChar, char*)
RIX_REFUSE(readString, char**)
RIX_REFUSE(readBChunk, ads_binary*)
RIX_REFUSE(readAcDbHandle, AcDbHandle*)
RIX_REFUSE(readInt32, Adesk::Int32*)
RIX_REFUSE(readInt16, Adesk::Int16*)
RIX_REFUSE(readUInt32, Adesk::UInt32*)
RIX_REFUSE(readUInt16, Adesk::UInt16*)
RIX_REFUSE(readUInt8, Adesk::UInt8*)
RIX_REFUSE(readBoolean, Adesk::Boolean*)
RIX_REFUSE(readBool, bool*)
RIX_REFUSE(readDouble, double*)
RIX_REFUSE(readPoint2d, AcGePoint2d*)
RIX_REFUSE(readPoint3d, AcGePoint3d*)
RIX_REFUSE(readVector2d, AcGeVector2d*)
RIX_REFUSE(readVector3d, AcGeVector3d*)
RIX_REFUSE(readScale3d, AcGeScale3d*)
RIX_REFUSE(readBytes, void*, std::size_t)
RIX_REFUSE(readAddress, void**)
#undef RIX_REFUSE
