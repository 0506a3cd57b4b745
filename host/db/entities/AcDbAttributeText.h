#pragma once
#include "host/db/entities/AcDbText.h"

// What an attribute and an attribute definition share: a text with a tag,
// flags, a field length, and the version and lock-position values of later
// releases, filed in one subclass section after the text's. A definition
// adds its prompt to that section. Each keeps its own run-time class,
// derived from AcDbText as files know it.
class AcDbAttributeText : public AcDbText {
public:
    enum Flags : Adesk::Int16 { kInvisible = 1, kConstant = 2, kVerify = 4, kPreset = 8 };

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

    // Own fields after the text's: tag, the prompt where there is one,
    // flags, field length, version, lock position.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // `subclassMarker` names the own section in DXF ("AcDbAttribute", ...).
    explicit AcDbAttributeText(const char* subclassMarker);
    AcDbAttributeText(const char* subclassMarker, const AcGePoint3d& position, const char* text, const char* tag,
                      AcDbObjectId style);

    // The definition's prompt, filed with the tag; null where there is none.
    virtual std::string* promptField() { return nullptr; }
    const std::string* promptField() const { return const_cast<AcDbAttributeText*>(this)->promptField(); }

    // Tag, flags and field length of another attribute part.
    void copyAttributeFrom(const AcDbAttributeText& other);
    Acad::ErrorStatus setFlag(Flags flag, bool on);

private:
    static bool dxfInAttributeField(AcDbEntity* entity, AcDbDxfFiler* filer, const AcDbDxfTag& tag);

    const char* m_subclassMarker;
    std::string m_tag;
    Adesk::Int16 m_flags = 0;
    Adesk::Int16 m_fieldLength = 0;
    Adesk::Int16 m_version = -1;       // DXF 280 before the tag (and prompt), later releases; -1 none
    Adesk::Int16 m_lockPosition = -1;  // DXF 280 after the justification; -1 none
};
