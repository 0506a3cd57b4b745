#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// Ties a dimension to the geometry it measures. Its record is kept as read; the getters read its fields.
class AcDbDimAssoc : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbDimAssoc)
public:
    AcDbObjectId dimensionId() const;  // 330: the dimension
    Adesk::Int32 associativity() const;  // 90: which points are associated
    ACDB_DECLARE_FIELD_TAGS()
};
