/*
 * Reads an annotation scale from its kept tags and derives the scale factor from the two stored
 * unit values.
 */
#include "host/db/objects/AcDbScale.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbScale, AcDbObject, "SCALE")
ACDB_DEFINE_FIELD_TAGS(AcDbScale)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kScaleName{"AcDbScale", 300};
constexpr AcDbDxfField kPaperUnits{"AcDbScale", 140};
constexpr AcDbDxfField kDrawingUnits{"AcDbScale", 141};
constexpr AcDbDxfField kIsUnitScale{"AcDbScale", 290};
}  // namespace

std::string AcDbScale::scaleName() const {
    return m_fields.text(kScaleName);
}

double AcDbScale::paperUnits() const {
    return m_fields.real(kPaperUnits);
}

double AcDbScale::drawingUnits() const {
    return m_fields.real(kDrawingUnits);
}

Adesk::Int32 AcDbScale::isUnitScale() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kIsUnitScale));
}

double AcDbScale::ratio() const {
    const double drawing = drawingUnits();
    // Paper units 1 and drawing units 50 give 0.02. Zero drawing units give 0 instead of a
    // division by zero, so a caller must check before inverting the ratio.
    return drawing != 0.0 ? paperUnits() / drawing : 0.0;
}
