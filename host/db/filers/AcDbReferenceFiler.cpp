/*
 * Collects the references an object writes while it files itself out. The four id writers sort
 * non-null ids into the vector of their kind; the other writers drop their value and just report
 * the current status, so an object's normal output code can run against this filer. Reads go
 * through refuseRead, which leaves an error in the shared status, and from then on the writers
 * return that error too until the status is set or reset. To use one filer for several objects in
 * turn, call clear between them, and resetFilerStatus as well if a read was refused.
 */
#include "host/db/filers/AcDbReferenceFiler.h"

#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcDbReferenceFiler, AcDbDwgFiler)

void AcDbReferenceFiler::clear() {
    // Empties the ids only: m_status keeps its value, so an earlier refusal is still reported
    // afterwards.
    hardPointers.clear();
    softPointers.clear();
    hardOwners.clear();
    softOwners.clear();
}

Acad::ErrorStatus AcDbReferenceFiler::refuseRead() {
    // The error is stored as well as returned, so a caller that ignores the result of a read still
    // finds it in filerStatus. The read methods leave their output argument untouched.
    m_status = Acad::eIsWriting;
    return m_status;
}

// Nothing is stored by position, so a move succeeds without effect.
Acad::ErrorStatus AcDbReferenceFiler::seek(long, int) { return Acad::eOk; }

Acad::ErrorStatus AcDbReferenceFiler::readHardOwnershipId(AcDbHardOwnershipId*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    // A null id refers to nothing and is left out. Duplicates are not filtered: an object that
    // writes the same id twice adds two entries. The id is added even while m_status holds an
    // error, which is merely passed back.
    if (!id.isNull()) hardOwners.push_back(id);
    return m_status;
}
Acad::ErrorStatus AcDbReferenceFiler::readSoftOwnershipId(AcDbSoftOwnershipId*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    if (!id.isNull()) softOwners.push_back(id);
    return m_status;
}
Acad::ErrorStatus AcDbReferenceFiler::readHardPointerId(AcDbHardPointerId*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeHardPointerId(const AcDbHardPointerId& id) {
    // AcDbTagList::dwgOut brings reference codes such as 340 here, while 330 to 339 go to the soft
    // pointer writer.
    if (!id.isNull()) hardPointers.push_back(id);
    return m_status;
}
Acad::ErrorStatus AcDbReferenceFiler::readSoftPointerId(AcDbSoftPointerId*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
    if (!id.isNull()) softPointers.push_back(id);
    return m_status;
}
Acad::ErrorStatus AcDbReferenceFiler::readChar(char*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeChar(char) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readString(char**) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeString(const char*) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readBChunk(ads_binary*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeBChunk(const ads_binary&) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readAcDbHandle(AcDbHandle*) { return refuseRead(); }
// A plain handle does not count as a reference; it is not looked up as an id.
Acad::ErrorStatus AcDbReferenceFiler::writeAcDbHandle(const AcDbHandle&) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readInt32(Adesk::Int32*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeInt32(Adesk::Int32) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readInt16(Adesk::Int16*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeInt16(Adesk::Int16) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readUInt32(Adesk::UInt32*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeUInt32(Adesk::UInt32) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readUInt16(Adesk::UInt16*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeUInt16(Adesk::UInt16) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readUInt8(Adesk::UInt8*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeUInt8(Adesk::UInt8) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readBoolean(Adesk::Boolean*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeBoolean(Adesk::Boolean) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readBool(bool*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeBool(bool) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readDouble(double*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeDouble(double) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readPoint2d(AcGePoint2d*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writePoint2d(const AcGePoint2d&) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readPoint3d(AcGePoint3d*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writePoint3d(const AcGePoint3d&) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readVector2d(AcGeVector2d*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeVector2d(const AcGeVector2d&) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readVector3d(AcGeVector3d*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeVector3d(const AcGeVector3d&) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readScale3d(AcGeScale3d*) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeScale3d(const AcGeScale3d&) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readBytes(void*, std::size_t) { return refuseRead(); }
// Raw bytes are dropped without a look inside, so an id must be filed through one of the four id
// writers to be collected.
Acad::ErrorStatus AcDbReferenceFiler::writeBytes(const void*, std::size_t) { return m_status; }
Acad::ErrorStatus AcDbReferenceFiler::readAddress(void**) { return refuseRead(); }
Acad::ErrorStatus AcDbReferenceFiler::writeAddress(const void*) { return m_status; }
