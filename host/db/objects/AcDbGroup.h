#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A named selection of entities that stays with the drawing. Its record is kept as read; the getters read its fields.
class AcDbGroup : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbGroup)
public:
    // Its name: its key in the dictionary that owns it (the drawing's groups).
    std::string groupName() const;
    std::string description() const;  // 300: its description
    Adesk::Int32 isAnonymous() const;  // 70: 1 for an unnamed group
    Adesk::Int32 isSelectable() const;  // 71: 1 when picking one entity picks all
    std::vector<AcDbObjectId> entityIds() const;  // 340: its entities, in order
    ACDB_DECLARE_FIELD_TAGS()
};
