#include "host/db/objects/AcDbDetailViewStyle.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDetailViewStyle, AcDbObject, "ACDBDETAILVIEWSTYLE")
ACDB_DEFINE_FIELD_TAGS(AcDbDetailViewStyle)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDescription{"AcDbModelDocViewStyle", 3};
}  // namespace

std::string AcDbDetailViewStyle::description() const {
    return m_fields.text(kDescription);
}
