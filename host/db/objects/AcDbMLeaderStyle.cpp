#include "host/db/objects/AcDbMLeaderStyle.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbMLeaderStyle, AcDbObject, "MLEADERSTYLE")
ACDB_DEFINE_FIELD_TAGS(AcDbMLeaderStyle)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDescription{"AcDbMLeaderStyle", 3};
constexpr AcDbDxfField kContentType{"AcDbMLeaderStyle", 170};
}  // namespace

std::string AcDbMLeaderStyle::description() const {
    return m_fields.text(kDescription);
}

Adesk::Int32 AcDbMLeaderStyle::contentType() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kContentType));
}
