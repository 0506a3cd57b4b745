/*
 * Gives typed access to an underlay placement whose data stays in a list of tagged fields instead
 * of separate members. Each getter looks its value up by subclass part and group code on every
 * call, several with a fallback for an absent field. The setters first ask for write access, then
 * change the field in that same list, so getters see the new value at once. Drawing takes another
 * path and replays the entity's saved graphics.
 */
#include "host/db/entities/AcDbUnderlayReference.h"

#include <cmath>

#include "host/db/entities/AcDbProxyGraphics.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS_EX(AcDbUnderlayReference, AcDbEntity, nullptr, "ObjectDBX Classes", nullptr)
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbUnderlayReference, AcDbEntity, "AcDbUnderlayReference")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kDefinition{"AcDbUnderlayReference", 340};
constexpr AcDbDxfField kPosition{"AcDbUnderlayReference", 10};
constexpr AcDbDxfField kScaleX{"AcDbUnderlayReference", 41};
constexpr AcDbDxfField kScaleY{"AcDbUnderlayReference", 42};
constexpr AcDbDxfField kScaleZ{"AcDbUnderlayReference", 43};
constexpr AcDbDxfField kRotation{"AcDbUnderlayReference", 50};  // degrees
constexpr AcDbDxfField kNormal{"AcDbUnderlayReference", 210};
constexpr AcDbDxfField kFlags{"AcDbUnderlayReference", 280};
constexpr AcDbDxfField kContrast{"AcDbUnderlayReference", 281};
constexpr AcDbDxfField kFade{"AcDbUnderlayReference", 282};
constexpr AcDbDxfField kClipVertex{"AcDbUnderlayReference", 11};

constexpr double kDegree = M_PI / 180.0;
}  // namespace

AcDbObjectId AcDbUnderlayReference::definitionId() const { return m_fields.id(kDefinition); }
AcGePoint3d AcDbUnderlayReference::position() const { return m_fields.point(kPosition); }
// Each factor falls back to 1 on its own: a record with only group 41 = 2 gives (2, 1, 1).
AcGeScale3d AcDbUnderlayReference::scaleFactors() const {
    return AcGeScale3d(m_fields.real(kScaleX, 1.0), m_fields.real(kScaleY, 1.0), m_fields.real(kScaleZ, 1.0));
}
double AcDbUnderlayReference::rotation() const { return m_fields.real(kRotation) * kDegree; }
AcGeVector3d AcDbUnderlayReference::normal() const { return m_fields.point(kNormal, AcGePoint3d(0, 0, 1)).asVector(); }
// Without group 280 the result is kOn (2), so isOn() is true and isClipped() false.
Adesk::Int32 AcDbUnderlayReference::flags() const { return static_cast<Adesk::Int32>(m_fields.integer(kFlags, kOn)); }
Adesk::Int32 AcDbUnderlayReference::contrast() const { return static_cast<Adesk::Int32>(m_fields.integer(kContrast, 100)); }
Adesk::Int32 AcDbUnderlayReference::fade() const { return static_cast<Adesk::Int32>(m_fields.integer(kFade)); }

std::vector<AcGePoint2d> AcDbUnderlayReference::clipBoundary() const {
    std::vector<AcGePoint2d> out;
    // Only x and y are kept; a record without group 11 gives an empty vector.
    for (const AcDbTagList::Tag& t : m_fields.all(kClipVertex)) out.emplace_back(t.point.x, t.point.y);
    return out;
}

Acad::ErrorStatus AcDbUnderlayReference::setPosition(const AcGePoint3d& position) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    return m_fields.setPoint(m_fields.indexOf(kPosition), position) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbUnderlayReference::setRotation(double rotation) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Stops NaN and infinity before they reach the record.
    if (!std::isfinite(rotation)) return Acad::eInvalidInput;
    // The field holds degrees, so pi/2 is stored as 90 and rotation() multiplies it back.
    return m_fields.setReal(m_fields.indexOf(kRotation), rotation / kDegree) ? Acad::eOk : Acad::eNotApplicable;
}

bool AcDbUnderlayReference::subWorldDraw(AcGiWorldDraw* wd) {
    AcDbProxyGraphics(savedGraphics()).draw(wd);
    return true;
}
