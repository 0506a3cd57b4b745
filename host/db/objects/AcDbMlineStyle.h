#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A multiline style: its elements with their offsets, colours and linetypes. Its record is kept as read; the getters read its fields.
class AcDbMlineStyle : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbMlineStyle)
public:
    std::string styleName() const;  // 2: its name
    std::string description() const;  // 3: its description
    Adesk::Int32 elementCount() const;  // 71: how many elements
    std::vector<double> elementOffsets() const;  // 49: each element's offset
    std::vector<Adesk::Int32> elementColors() const;  // 62: each element's colour number
    std::vector<std::string> elementLinetypes() const;  // 6: each element's linetype
    ACDB_DECLARE_FIELD_TAGS()
};
