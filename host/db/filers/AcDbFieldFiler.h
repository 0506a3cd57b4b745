/*
 * Two thin wrappers over a borrowed AcDbDwgFiler offer the same member names and the same
 * by-reference signatures for writing and for reading, so one template body compiles against
 * either. Calls go straight to the filer in the order the listing makes them, and what the single
 * calls return is dropped: the filer's own status holds the outcome, and ok() asks for it. count()
 * is the one member that reports by its result, because a listing has to know whether to go on
 * before it loops.
 */
#pragma once
#include <cstdint>
#include <string>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbTagList.h"

// Lets a class list its own fields once for both filing directions, so what
// is read back is what was written, in the same order. A listing is a
// member template over these two; kReading tells it which way it runs.
class AcDbDwgFieldOut {
public:
    // Known at compile time, so a listing can take a step in one direction only, such as resizing
    // a vector once its count is read.
    static constexpr bool kReading = false;
    explicit AcDbDwgFieldOut(AcDbDwgFiler* filer) : m_filer(filer) {}
    bool ok() const { return m_filer->filerStatus() == Acad::eOk; }

    // Values are only read here, yet come as non-const references to match AcDbDwgFieldIn; a const
    // object cannot pass its fields directly.
    void real(double& v) { m_filer->writeDouble(v); }
    void int16(Adesk::Int16& v) { m_filer->writeInt16(v); }
    void int32(Adesk::Int32& v) { m_filer->writeInt32(v); }
    void uint32(Adesk::UInt32& v) { m_filer->writeUInt32(v); }
    void uint8(Adesk::UInt8& v) { m_filer->writeUInt8(v); }
    void boolean(bool& v) { m_filer->writeBool(v); }
    void point(AcGePoint3d& v) { m_filer->writePoint3d(v); }
    void point(AcGePoint2d& v) { m_filer->writePoint2d(v); }
    void vector(AcGeVector3d& v) { m_filer->writeVector3d(v); }
    void vector(AcGeVector2d& v) { m_filer->writeVector2d(v); }
    void scale(AcGeScale3d& v) { m_filer->writeScale3d(v); }
    // The filer gets a bare C string, so text with a NUL inside is filed only up to it.
    void string(std::string& v) { m_filer->writeString(v.c_str()); }
    void hardPointer(AcDbObjectId& id) { m_filer->writeHardPointerId(id); }
    void softPointer(AcDbObjectId& id) { m_filer->writeSoftPointerId(id); }
    void hardOwner(AcDbObjectId& id) { m_filer->writeHardOwnershipId(id); }
    void softOwner(AcDbObjectId& id) { m_filer->writeSoftOwnershipId(id); }
    void tags(AcDbTagList& v) { v.dwgOut(m_filer); }
    // The number of elements that follow; false when reading finds more than limit.
    bool count(std::uint32_t& n, std::uint32_t) {
        // The limit is ignored when writing: with a limit of 1000, a count of 1001 is written here
        // but refused by the count() that reads it.
        m_filer->writeUInt32(n);
        return true;
    }

private:
    // Not owned; the filer must outlive the wrapper.
    AcDbDwgFiler* m_filer;
};

class AcDbDwgFieldIn {
public:
    static constexpr bool kReading = true;
    explicit AcDbDwgFieldIn(AcDbDwgFiler* filer) : m_filer(filer) {}
    bool ok() const { return m_filer->filerStatus() == Acad::eOk; }

    void real(double& v) { m_filer->readDouble(&v); }
    void int16(Adesk::Int16& v) { m_filer->readInt16(&v); }
    void int32(Adesk::Int32& v) { m_filer->readInt32(&v); }
    void uint32(Adesk::UInt32& v) { m_filer->readUInt32(&v); }
    void uint8(Adesk::UInt8& v) { m_filer->readUInt8(&v); }
    void boolean(bool& v) { m_filer->readBool(&v); }
    void point(AcGePoint3d& v) { m_filer->readPoint3d(&v); }
    void point(AcGePoint2d& v) { m_filer->readPoint2d(&v); }
    void vector(AcGeVector3d& v) { m_filer->readVector3d(&v); }
    void vector(AcGeVector2d& v) { m_filer->readVector2d(&v); }
    void scale(AcGeScale3d& v) { m_filer->readScale3d(&v); }
    void string(std::string& v) {
        // Null to begin with, so a read that delivers no text ends as an empty string. The text is
        // copied into v before the buffer is released.
        char* text = nullptr;
        m_filer->readString(&text);
        v = text ? text : "";
        acutDelString(text);
    }
    void hardPointer(AcDbObjectId& id) { m_filer->readHardPointerId(&id); }
    void softPointer(AcDbObjectId& id) { m_filer->readSoftPointerId(&id); }
    void hardOwner(AcDbObjectId& id) { m_filer->readHardOwnershipId(&id); }
    void softOwner(AcDbObjectId& id) { m_filer->readSoftOwnershipId(&id); }
    void tags(AcDbTagList& v) { v.dwgIn(m_filer); }
    bool count(std::uint32_t& n, std::uint32_t limit) {
        // Cleared first, so a read that stores nothing does not leave the caller's old number in
        // place.
        n = 0;
        m_filer->readUInt32(&n);
        if (!ok()) return false;
        // The limit itself is allowed: with 100, a count of 100 passes, while 101 marks the filer
        // as failed and comes back as 0. This keeps a damaged count from sizing a container or
        // driving a loop.
        if (n > limit) {
            m_filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
            n = 0;
            return false;
        }
        return true;
    }

private:
    AcDbDwgFiler* m_filer;
};
