#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A field: text that a drawing computes. Its record is kept as read; the getters read its fields.
class AcDbField : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbField)
public:
    std::string evaluatorId() const;  // 1: the evaluator
    std::string fieldCode() const;  // 2: its field code
    ACDB_DECLARE_FIELD_TAGS()
};
