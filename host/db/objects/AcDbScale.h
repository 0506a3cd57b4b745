#pragma once
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A named annotation scale: paper units to drawing units. Its record is kept as read; the getters read its fields.
class AcDbScale : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbScale)
public:
    std::string scaleName() const;  // 300: its name ("1:2")
    double paperUnits() const;  // 140: paper units
    double drawingUnits() const;  // 141: drawing units
    Adesk::Int32 isUnitScale() const;  // 290: 1 for the 1:1 scale
    // Paper units per drawing unit (0.5 for 1:2); 0 without drawing units.
    double ratio() const;
    ACDB_DECLARE_FIELD_TAGS()
};
