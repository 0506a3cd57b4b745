#include "host/db/objects/AcDbMLeaderStyle.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbMLeaderStyle, AcDbObject, "MLEADERSTYLE")
ACDB_DEFINE_FIELD_TAGS(AcDbMLeaderStyle)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDescription{"AcDbMLeaderStyle", 3};
constexpr AcDbDxfField kContentType{"AcDbMLeaderStyle", 170};
constexpr AcDbDxfField kLeaderLineType{"AcDbMLeaderStyle", 173};
constexpr AcDbDxfField kLandingGap{"AcDbMLeaderStyle", 42};
constexpr AcDbDxfField kDoglegLength{"AcDbMLeaderStyle", 43};
constexpr AcDbDxfField kArrowSymbol{"AcDbMLeaderStyle", 341};
constexpr AcDbDxfField kArrowSize{"AcDbMLeaderStyle", 44};
constexpr AcDbDxfField kTextStyle{"AcDbMLeaderStyle", 342};
constexpr AcDbDxfField kTextHeight{"AcDbMLeaderStyle", 45};
constexpr AcDbDxfField kDefaultText{"AcDbMLeaderStyle", 300};
constexpr AcDbDxfField kBlock{"AcDbMLeaderStyle", 343};
constexpr AcDbDxfField kScale{"AcDbMLeaderStyle", 142};
}  // namespace

std::string AcDbMLeaderStyle::description() const {
    return m_fields.text(kDescription);
}

Adesk::Int32 AcDbMLeaderStyle::contentType() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kContentType));
}

Adesk::Int32 AcDbMLeaderStyle::leaderLineType() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kLeaderLineType, 1));
}
double AcDbMLeaderStyle::landingGap() const { return m_fields.real(kLandingGap); }
double AcDbMLeaderStyle::doglegLength() const { return m_fields.real(kDoglegLength); }
AcDbObjectId AcDbMLeaderStyle::arrowSymbolId() const { return m_fields.id(kArrowSymbol); }
double AcDbMLeaderStyle::arrowSize() const { return m_fields.real(kArrowSize); }
AcDbObjectId AcDbMLeaderStyle::textStyleId() const { return m_fields.id(kTextStyle); }
double AcDbMLeaderStyle::textHeight() const { return m_fields.real(kTextHeight); }
std::string AcDbMLeaderStyle::defaultText() const { return m_fields.text(kDefaultText); }
AcDbObjectId AcDbMLeaderStyle::blockId() const { return m_fields.id(kBlock); }
double AcDbMLeaderStyle::scale() const { return m_fields.real(kScale, 1.0); }
