#include "host/db/objects/AcDbVisualStyle.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbVisualStyle, AcDbObject, "VISUALSTYLE")
ACDB_DEFINE_FIELD_TAGS(AcDbVisualStyle)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDescription{"AcDbVisualStyle", 2};
constexpr AcDbDxfField kStyleType{"AcDbVisualStyle", 70};
}  // namespace

std::string AcDbVisualStyle::description() const {
    return m_fields.text(kDescription);
}

Adesk::Int32 AcDbVisualStyle::styleType() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kStyleType));
}
