#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The definition of an underlay of a DGN file. Its record is kept as read; the getters read its fields.
class AcDbDgnDefinition : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbDgnDefinition)
public:
    std::string sourceFileName() const;  // 1: the underlay file
    std::string itemName() const;  // 2: the model
    ACDB_DECLARE_FIELD_TAGS()
};
