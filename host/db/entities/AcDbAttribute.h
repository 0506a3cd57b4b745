#pragma once
#include "host/db/entities/AcDbText.h"

class AcDbAttributeDefinition;

// The value of an attribute of a block reference, which owns it: its tag,
// flags and the text shown.
class AcDbAttribute : public AcDbText {
    ACDB_DECLARE_MEMBERS(AcDbAttribute)
public:
    enum Flags : Adesk::Int16 { kInvisible = 1, kConstant = 2, kVerify = 4, kPreset = 8 };

    AcDbAttribute();
    AcDbAttribute(const AcGePoint3d& position, const char* text, const char* tag,
                  AcDbObjectId style = AcDbObjectId::kNull);

    // A copy for the caller to free with acutDelString.
    char* tag() const;
    const char* tagConst() const { return m_tag.c_str(); }
    Acad::ErrorStatus setTag(const char* tag);
    Adesk::Int16 attributeFlags() const { return m_flags; }
    bool isInvisible() const { return (m_flags & kInvisible) != 0; }
    Acad::ErrorStatus setInvisible(bool invisible);
    bool isConstant() const { return (m_flags & kConstant) != 0; }
    Adesk::Int16 fieldLength() const { return m_fieldLength; }
    Acad::ErrorStatus setFieldLength(Adesk::Int16 length);
    // Takes text, placement, tag and flags from a definition, placed by a
    // block reference's transform.
    Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition, const AcGeMatrix3d& blockTransform);

    // Invisible attributes draw nothing (unless ATTMODE shows them all; ATTMODE 0 hides all).
    unsigned setAttributes(AcGiDrawableTraits* traits) override;

    // Own fields after the text's: tag, flags, field length, version, lock position.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    std::string m_tag;
    Adesk::Int16 m_flags = 0;
    Adesk::Int16 m_fieldLength = 0;
    Adesk::Int16 m_version = -1;
    Adesk::Int16 m_lockPosition = -1;
};
