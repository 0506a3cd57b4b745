#pragma once
#include <string>

#include "host/db/core/AcDbObject.h"
#include "host/db/resbuf/AcDbResbufChain.h"

struct AcDbDxfTag;

// A named entry of one of the nine symbol tables. The DXF group 70 bits are
// kept here; each record class reads the bits that mean something to it.
class AcDbSymbolTableRecord : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbSymbolTableRecord)
public:
    enum CommonFlags : Adesk::UInt16 { kDependent = 16, kResolved = 32, kReferenced = 64 };

    AcDbSymbolTableRecord();
    ~AcDbSymbolTableRecord() override;

    // The name; the char* form is allocated with acutNewString for the caller.
    Acad::ErrorStatus getName(char*& name) const;
    Acad::ErrorStatus getName(const char*& name) const;
    Acad::ErrorStatus getName(std::string& name) const;
    // Renames; within a table another live record of the name refuses it.
    Acad::ErrorStatus setName(const char* name);
    // Names the record while a drawing is read: no checks.
    void setNameDirect(const char* name);

    // Dependent on an external reference (its name has a '|').
    bool isDependent() const;
    bool isResolved() const { return (m_flags & kResolved) != 0; }
    bool isRenamable() const;

    // DXF group 70 as a whole.
    Adesk::UInt16 flags70() const { return m_flags; }
    void setFlags70Direct(Adesk::UInt16 flags) { m_flags = flags; }

    // Unerasing is refused while another live record of the table has the name.
    Acad::ErrorStatus subErase(bool erasing) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Writes and reads the marker "AcDbSymbolTableRecord"; the record classes
    // write name and flags after their own marker.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    // The name of a record by id without opening it; empty for anything else.
    static std::string nameOf(AcDbObjectId id);
    // The record of that name in a table, without opening it; null when there is none.
    static AcDbObjectId idInTable(AcDbObjectId tableId, const char* name);

protected:
    bool flagBit(Adesk::UInt16 mask) const { return (m_flags & mask) != 0; }
    void setFlagBit(Adesk::UInt16 mask, bool on) {
        m_flags = on ? Adesk::UInt16(m_flags | mask) : Adesk::UInt16(m_flags & ~mask);
    }
    Acad::ErrorStatus checkWrite() const;
    // Groups 2 and 70 of every record.
    void dxfOutNameAndFlags(AcDbDxfFiler* filer) const;
    // Takes groups 2 and 70; false for any other code.
    bool dxfInNameOrFlags(const AcDbDxfTag& tag);
    // A group code the record class does not know: kept, to be written back
    // after the record's own fields, and named in a warning.
    void dxfInUnknown(AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    // Keeps a tag of a later release without a warning.
    void dxfInKeep(AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    void dxfOutKept(AcDbDxfFiler* filer) const;
    // The marker of a record class; a missing one is survivable.
    static void dxfInMarker(AcDbDxfFiler* filer, const char* marker);
    // A DXF reference to a record by name (linetype of a layer, text style of
    // a shape) resolved in a table of the filer's database; null when absent.
    static AcDbObjectId dxfLookUp(AcDbDxfFiler* filer, AcDbObjectId tableId, std::string_view name);

private:
    std::string m_name;
    AcDbResbufChain m_keptTags;  // read from a drawing, not understood here
    Adesk::UInt16 m_flags = 0;
};
