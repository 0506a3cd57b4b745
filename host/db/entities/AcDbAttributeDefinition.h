#pragma once
#include "host/db/entities/AcDbText.h"

// The definition of an attribute in a block: its tag, prompt, default value
// (the text string) and flags. Block references show the values of their
// attributes, not the definitions (constant ones excepted).
class AcDbAttributeDefinition : public AcDbText {
    ACDB_DECLARE_MEMBERS(AcDbAttributeDefinition)
public:
    enum Flags : Adesk::Int16 { kInvisible = 1, kConstant = 2, kVerify = 4, kPreset = 8 };

    AcDbAttributeDefinition();
    AcDbAttributeDefinition(const AcGePoint3d& position, const char* text, const char* tag, const char* prompt,
                            AcDbObjectId style = AcDbObjectId::kNull);

    // Copies for the caller to free with acutDelString.
    char* tag() const;
    const char* tagConst() const { return m_tag.c_str(); }
    Acad::ErrorStatus setTag(const char* tag);
    char* prompt() const;
    const char* promptConst() const { return m_prompt.c_str(); }
    Acad::ErrorStatus setPrompt(const char* prompt);
    Adesk::Int16 attributeFlags() const { return m_flags; }
    bool isInvisible() const { return (m_flags & kInvisible) != 0; }
    Acad::ErrorStatus setInvisible(bool invisible);
    bool isConstant() const { return (m_flags & kConstant) != 0; }
    Acad::ErrorStatus setConstant(bool constant);
    bool isVerifiable() const { return (m_flags & kVerify) != 0; }
    bool isPreset() const { return (m_flags & kPreset) != 0; }
    Adesk::Int16 fieldLength() const { return m_fieldLength; }
    Acad::ErrorStatus setFieldLength(Adesk::Int16 length);

    // Own fields after the text's: tag, prompt, flags, field length, version, lock position.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // A definition shows its tag.
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    std::string m_tag;
    std::string m_prompt;
    Adesk::Int16 m_flags = 0;
    Adesk::Int16 m_fieldLength = 0;
    Adesk::Int16 m_version = -1;       // DXF 280 before the prompt, later releases; -1 none
    Adesk::Int16 m_lockPosition = -1;  // DXF 280 after the justification; -1 none
};
