#pragma once
#include "host/db/entities/AcDbAttributeText.h"

// The definition of an attribute in a block: its tag, prompt, default value
// (the text string) and flags. Block references show the values of their
// attributes, not the definitions (constant ones excepted).
class AcDbAttributeDefinition : public AcDbAttributeText {
    ACDB_DECLARE_MEMBERS(AcDbAttributeDefinition)
public:
    AcDbAttributeDefinition();
    AcDbAttributeDefinition(const AcGePoint3d& position, const char* text, const char* tag, const char* prompt,
                            AcDbObjectId style = AcDbObjectId::kNull);

    // A copy for the caller to free with acutDelString.
    char* prompt() const;
    const char* promptConst() const { return m_prompt.c_str(); }
    Acad::ErrorStatus setPrompt(const char* prompt);
    Acad::ErrorStatus setConstant(bool constant);
    bool isVerifiable() const { return (attributeFlags() & kVerify) != 0; }
    bool isPreset() const { return (attributeFlags() & kPreset) != 0; }

protected:
    std::string* promptField() override { return &m_prompt; }
    // A definition shows its tag.
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    std::string m_prompt;
};
