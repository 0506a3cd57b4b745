#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The draw order of a block's entities: entity and sort handle pairs. Its record is kept as read; the getters read its fields.
class AcDbSortentsTable : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbSortentsTable)
public:
    AcDbObjectId blockId() const;  // 330: the block it orders
    std::vector<AcDbObjectId> entityIds() const;  // 331: the entities, pair by pair
    std::vector<std::string> sortHandles() const;  // 5: their sort handles, pair by pair
    ACDB_DECLARE_FIELD_TAGS()
};
