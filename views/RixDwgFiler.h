/*
 * Stands in for a real DWG filer so that an object's own dwgOutFields can be run just to see what
 * it files. The object calls one typed write override per value, in its own filing order, and
 * those calls produce the lines in the borrowed description list. The private helpers take a label
 * with each value, so the type of the call stays visible in the text. Status and filer type are
 * plain stored members that the object can query while it files.
 */
#pragma once
#include "host/db/filers/AcDbDwgFiler.h"

class RixDesc;

// A DWG filer that writes nowhere: every value an object files out becomes
// one line (label and value) of a description list, so the sequence and the
// values of an object's dwgOutFields can be read as text. Reads supply no
// values; they only note that a value was asked for.
class RixDwgFiler : public AcDbDwgFiler {
    // Declares the ObjectARX runtime class members, such as isA and desc; the class must be
    // registered with the runtime before they are used.
    ACRX_DECLARE_MEMBERS(RixDwgFiler)
public:
    // `desc` receives the lines and is not owned; with null nothing is
    // recorded, but every call is answered as usual.
    explicit RixDwgFiler(RixDesc* desc = nullptr);
    ~RixDwgFiler() override;
    // A copy would share m_desc, and two filers would then add lines to the same list.
    RixDwgFiler(const RixDwgFiler&) = delete;
    RixDwgFiler& operator=(const RixDwgFiler&) = delete;

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return m_type; }
    // The last status set wins: setting eOk after an error clears the error, just as
    // resetFilerStatus does.
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    // Not part of the base interface, so it needs a RixDwgFiler rather than an AcDbDwgFiler. Set
    // the type before calling dwgOutFields, since objects may file different data depending on
    // filerType.
    void setFilerType(AcDb::FilerType type) { m_type = type; }

    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
    // The four id kinds have separate calls, so whether a reference owns or points, hard or soft,
    // is known from the override called and not from the id.
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
    Acad::ErrorStatus readChar(char* value) override;
    Acad::ErrorStatus writeChar(char value) override;
    Acad::ErrorStatus readString(char** value) override;
    Acad::ErrorStatus writeString(const char* value) override;
    Acad::ErrorStatus readBChunk(ads_binary* chunk) override;
    Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
    Acad::ErrorStatus readBoolean(Adesk::Boolean* value) override;
    Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override;
    Acad::ErrorStatus readBool(bool* value) override;
    Acad::ErrorStatus writeBool(bool value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus writeDouble(double value) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;
    Acad::ErrorStatus readBytes(void* buffer, std::size_t size) override;
    Acad::ErrorStatus writeBytes(const void* buffer, std::size_t size) override;
    Acad::ErrorStatus readAddress(void** value) override;
    // An address is valid in the running process only, so the same object can show a different
    // value in another session.
    Acad::ErrorStatus writeAddress(const void* value) override;

    Acad::ErrorStatus seek(long offset, int method) override;
    long tell() const override;

private:
    // A read: the label with an empty value.
    Acad::ErrorStatus noteRead(const char* label);
    Acad::ErrorStatus recordText(const char* label, const char* text);
    // Int32 and the narrower integer types fit an int unchanged; a UInt32 above 2147483647 does
    // not, as 4294967295 would turn into -1.
    Acad::ErrorStatus recordInt(const char* label, int value);
    // Takes the base id class, from which the four ownership and pointer id types derive.
    Acad::ErrorStatus recordId(const char* label, const AcDbObjectId& id);

    Acad::ErrorStatus m_status = Acad::eOk;
    // An object asking filerType sees a copy operation unless setFilerType was called.
    AcDb::FilerType m_type = AcDb::kCopyFiler;
    // Borrowed, so the list must outlive the last call made on this filer.
    RixDesc* m_desc;
};
