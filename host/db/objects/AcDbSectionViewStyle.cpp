#include "host/db/objects/AcDbSectionViewStyle.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSectionViewStyle, AcDbObject, "ACDBSECTIONVIEWSTYLE")
ACDB_DEFINE_FIELD_TAGS(AcDbSectionViewStyle)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDescription{"AcDbModelDocViewStyle", 3};
}  // namespace

std::string AcDbSectionViewStyle::description() const {
    return m_fields.text(kDescription);
}
