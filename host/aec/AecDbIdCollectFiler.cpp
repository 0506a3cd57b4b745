/*
 * Runs an object's own filing code to learn which other objects it refers to. The filer is handed
 * to dwgOutFields, and of all that is written it keeps only the non-null ids, each with the kind
 * of reference it was written as. The four id writers go through add, which appends to one list in
 * call order; the other writers accept their value and drop it, so that filing runs on to its end.
 * Readers and seek answer eNotApplicable, as nothing is stored that could be read back. A filer
 * used for several objects needs clear between them, or their lists run together.
 */
#include "host/aec/AecDbIdCollectFiler.h"

#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AecDbIdCollectFiler, AcDbDwgFiler)

void AecDbIdCollectFiler::clear() {
    // The status is reset along with the list, so one filer can serve a walk over a whole drawing
    // without one object's result carrying over to the next.
    m_references.clear();
    m_status = Acad::eOk;
}

// A null id is skipped yet still answered with eOk, so places in the list count non-null ids only:
// a null followed by a layer id puts the layer at index 0. Duplicates are kept; folding them is
// left to whoever reads the list.
Acad::ErrorStatus AecDbIdCollectFiler::add(const AcDbObjectId& id, Kind kind) {
    if (!id.isNull()) m_references.push_back({id, kind});
    return Acad::eOk;
}

// Like the other readers here, it leaves the caller's variable untouched; the status is the only
// sign that no value came.
Acad::ErrorStatus AecDbIdCollectFiler::readHardOwnershipId(AcDbHardOwnershipId*) {
    return Acad::eNotApplicable;
}

// The kind comes from the writer that was called, not from the id: one id written here and again
// as a soft pointer gives two entries.
Acad::ErrorStatus AecDbIdCollectFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    return add(id, kHardOwnership);
}

Acad::ErrorStatus AecDbIdCollectFiler::readSoftOwnershipId(AcDbSoftOwnershipId*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    return add(id, kSoftOwnership);
}

Acad::ErrorStatus AecDbIdCollectFiler::readHardPointerId(AcDbHardPointerId*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeHardPointerId(const AcDbHardPointerId& id) {
    return add(id, kHardPointer);
}

Acad::ErrorStatus AecDbIdCollectFiler::readSoftPointerId(AcDbSoftPointerId*) {
    return Acad::eNotApplicable;
}

// An owner back-pointer arrives here like any other soft pointer. The filer does not set it apart;
// AecDbRelationService recognises it by its place at index 0.
Acad::ErrorStatus AecDbIdCollectFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
    return add(id, kSoftPointer);
}

Acad::ErrorStatus AecDbIdCollectFiler::readChar(char*) {
    return Acad::eNotApplicable;
}

// Answers eOk although the value is dropped: filing code that stops at the first failed write
// would otherwise never get to the ids that follow.
Acad::ErrorStatus AecDbIdCollectFiler::writeChar(char) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readString(char**) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeString(const char*) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readBChunk(ads_binary*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeBChunk(const ads_binary&) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readAcDbHandle(AcDbHandle*) {
    return Acad::eNotApplicable;
}

// A handle counts as plain data here, even though it can identify an object; only the typed id
// writers add references.
Acad::ErrorStatus AecDbIdCollectFiler::writeAcDbHandle(const AcDbHandle&) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readInt32(Adesk::Int32*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeInt32(Adesk::Int32) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readInt16(Adesk::Int16*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeInt16(Adesk::Int16) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readUInt32(Adesk::UInt32*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeUInt32(Adesk::UInt32) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readUInt16(Adesk::UInt16*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeUInt16(Adesk::UInt16) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readUInt8(Adesk::UInt8*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeUInt8(Adesk::UInt8) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readBoolean(Adesk::Boolean*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeBoolean(Adesk::Boolean) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readBool(bool*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeBool(bool) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readDouble(double*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeDouble(double) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readPoint2d(AcGePoint2d*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writePoint2d(const AcGePoint2d&) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readPoint3d(AcGePoint3d*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writePoint3d(const AcGePoint3d&) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readVector2d(AcGeVector2d*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeVector2d(const AcGeVector2d&) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readVector3d(AcGeVector3d*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeVector3d(const AcGeVector3d&) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readScale3d(AcGeScale3d*) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeScale3d(const AcGeScale3d&) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readBytes(void*, std::size_t) {
    return Acad::eNotApplicable;
}

// The bytes are not looked into, so an id packed into a raw block does not become a reference.
Acad::ErrorStatus AecDbIdCollectFiler::writeBytes(const void*, std::size_t) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::readAddress(void**) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AecDbIdCollectFiler::writeAddress(const void*) {
    return Acad::eOk;
}

Acad::ErrorStatus AecDbIdCollectFiler::seek(long, int) { return Acad::eNotApplicable; }
