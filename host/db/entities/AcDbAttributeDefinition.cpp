/*
 * Adds a prompt to the shared attribute text and chooses what a definition draws. The prompt is
 * stored here, but the base files it, reaching it through promptField().
 */
#include "host/db/entities/AcDbAttributeDefinition.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, "ATTDEF")

AcDbAttributeDefinition::AcDbAttributeDefinition() : AcDbAttributeText("AcDbAttributeDefinition") {}
AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const char* text, const char* tag,
                                                 const char* prompt, AcDbObjectId style)
    : AcDbAttributeText("AcDbAttributeDefinition", position, text, tag, style), m_prompt(prompt ? prompt : "") {}

char* AcDbAttributeDefinition::prompt() const { return acutNewString(m_prompt.c_str()); }

Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const char* prompt) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // A null prompt is stored as an empty one.
    m_prompt = prompt ? prompt : "";
    return Acad::eOk;
}

// Other flags stay: 9 becomes 11 when set.
Acad::ErrorStatus AcDbAttributeDefinition::setConstant(bool constant) { return setFlag(kConstant, constant); }

// Flags 2 draws the value and flags 1 the tag, as only the constant bit is tested here.
bool AcDbAttributeDefinition::subWorldDraw(AcGiWorldDraw* wd) {
    // Constant definitions show their value, as their block's references do.
    drawString(wd, isConstant() ? displayString() : tagConst());
    return true;
}
