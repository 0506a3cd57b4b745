#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// The definition of an underlay of a PDF file. Its record is kept as read; the getters read its fields.
class AcDbPdfDefinition : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbPdfDefinition)
public:
    std::string sourceFileName() const;  // 1: the underlay file
    std::string itemName() const;  // 2: the page
    ACDB_DECLARE_FIELD_TAGS()
};
