/*
 * Answers questions about an OLE2FRAME from the tags kept with its record. Each getter looks up
 * one constant, a subclass part and group code, at the moment of the call, so nothing is cached
 * and no member can drift from the record.
 */
#include "host/db/entities/AcDbOle2Frame.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbOle2Frame, AcDbOleFrame, "OLE2FRAME")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kVersion{"AcDbOle2Frame", 70};
constexpr AcDbDxfField kUserType{"AcDbOle2Frame", 3};
constexpr AcDbDxfField kUpperLeft{"AcDbOle2Frame", 10};
constexpr AcDbDxfField kLowerRight{"AcDbOle2Frame", 11};
constexpr AcDbDxfField kType{"AcDbOle2Frame", 71};
constexpr AcDbDxfField kTileMode{"AcDbOle2Frame", 72};
constexpr AcDbDxfField kDataSize{"AcDbOle2Frame", 90};
}  // namespace

Adesk::Int32 AcDbOle2Frame::oleVersion() const { return static_cast<Adesk::Int32>(fields().integer(kVersion)); }
std::string AcDbOle2Frame::userType() const { return fields().text(kUserType); }
// A record without code 71 reads as an embedded document.
AcDbOle2Frame::Type AcDbOle2Frame::type() const { return static_cast<Type>(fields().integer(kType, kEmbedded)); }
AcGePoint3d AcDbOle2Frame::upperLeft() const { return fields().point(kUpperLeft); }
AcGePoint3d AcDbOle2Frame::lowerRight() const { return fields().point(kLowerRight); }
// Any value but zero counts as paper space.
bool AcDbOle2Frame::residesInPaperSpace() const { return fields().integer(kTileMode) != 0; }
Adesk::Int32 AcDbOle2Frame::dataSize() const { return static_cast<Adesk::Int32>(fields().integer(kDataSize)); }
