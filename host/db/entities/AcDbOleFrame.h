#pragma once
#include <string>

#include "host/db/entities/AcDbFrame.h"
#include "host/db/filers/AcDbFieldTags.h"

// A frame holding an embedded or linked document as the program that made
// it saved it (a binary block the host does not decode). The record is kept
// as read, in place.
class AcDbOleFrame : public AcDbFrame {
    ACDB_DECLARE_MEMBERS(AcDbOleFrame)
public:
    // The document's bytes as the record holds them.
    std::string data() const;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;
    const AcDbFieldTags& fields() const { return m_fields; }
    // The subclass part that holds the fields.
    virtual const char* ownPart() const { return "AcDbOleFrame"; }

    ACDB_DECLARE_FIELD_TAGS()
};
