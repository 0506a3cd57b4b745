#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A named variable kept in a dictionary of variables. Its record is kept as read; the getters read its fields.
class AcDbDictionaryVar : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbDictionaryVar)
public:
    Adesk::Int32 schema() const;  // 280: the object schema number
    std::string value() const;  // 1: its value, as text
    ACDB_DECLARE_FIELD_TAGS()
};
