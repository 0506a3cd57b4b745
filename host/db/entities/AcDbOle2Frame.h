#pragma once
#include <string>

#include "host/db/entities/AcDbOleFrame.h"

// A frame of an embedded or linked document placed between two corners.
// The record is kept as read; the getters read its fields.
class AcDbOle2Frame : public AcDbOleFrame {
    ACDB_DECLARE_MEMBERS(AcDbOle2Frame)
public:
    enum Type { kLink = 1, kEmbedded = 2, kStatic = 3 };

    Adesk::Int32 oleVersion() const;
    std::string userType() const;  // what kind of document it holds ("Paintbrush Picture")
    Type type() const;
    AcGePoint3d upperLeft() const;
    AcGePoint3d lowerRight() const;
    bool residesInPaperSpace() const;  // its tile mode
    Adesk::Int32 dataSize() const;  // the size the record gives for the data

protected:
    const char* ownPart() const override { return "AcDbOle2Frame"; }
};
