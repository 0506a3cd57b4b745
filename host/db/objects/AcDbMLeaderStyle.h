#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A multileader style. Its record is kept as read; the getters read its fields.
class AcDbMLeaderStyle : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbMLeaderStyle)
public:
    std::string description() const;  // 3: its description
    Adesk::Int32 contentType() const;  // 170: 0 none, 1 block, 2 multiline text
    Adesk::Int32 leaderLineType() const;  // 173: 0 invisible, 1 straight, 2 spline
    double landingGap() const;  // 42
    double doglegLength() const;  // 43
    AcDbObjectId arrowSymbolId() const;  // 341: the arrow's block; none for the filled one
    double arrowSize() const;  // 44
    AcDbObjectId textStyleId() const;  // 342
    double textHeight() const;  // 45
    std::string defaultText() const;  // 300: the text a new multileader starts with
    AcDbObjectId blockId() const;  // 343: the block of block content
    double scale() const;  // 142: the overall scale
    ACDB_DECLARE_FIELD_TAGS()
};
