#pragma once
#include "host/db/entities/AcDbAttributeText.h"

class AcDbAttributeDefinition;

// The value of an attribute of a block reference, which owns it: its tag,
// flags and the text shown.
class AcDbAttribute : public AcDbAttributeText {
    ACDB_DECLARE_MEMBERS(AcDbAttribute)
public:
    AcDbAttribute();
    AcDbAttribute(const AcGePoint3d& position, const char* text, const char* tag,
                  AcDbObjectId style = AcDbObjectId::kNull);

    // Takes text, placement, tag and flags from a definition, placed by a
    // block reference's transform.
    Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition, const AcGeMatrix3d& blockTransform);

    // Invisible attributes draw nothing (unless ATTMODE shows them all; ATTMODE 0 hides all).
    unsigned setAttributes(AcGiDrawableTraits* traits) override;
};
