/*
 * Reads and edits a light through its tagged fields, keyed by subclass part and group code, with
 * no separate members for the values. A setter checks write access, then its input where it has
 * limits, then finds the field's index and changes it in place. Drawing takes another path and
 * replays the entity's saved graphics.
 */
#include "host/db/entities/AcDbLight.h"

#include <cmath>

#include "host/db/entities/AcDbProxyGraphics.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbLight, AcDbEntity, "LIGHT")
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbLight, AcDbEntity, "AcDbLight")

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kName{"AcDbLight", 1};
constexpr AcDbDxfField kType{"AcDbLight", 70};
constexpr AcDbDxfField kOn{"AcDbLight", 290};
constexpr AcDbDxfField kPlottable{"AcDbLight", 291};
constexpr AcDbDxfField kIntensity{"AcDbLight", 40};
constexpr AcDbDxfField kPosition{"AcDbLight", 10};
constexpr AcDbDxfField kTarget{"AcDbLight", 11};
constexpr AcDbDxfField kHotspot{"AcDbLight", 50};  // degrees
constexpr AcDbDxfField kFalloff{"AcDbLight", 51};  // degrees
constexpr AcDbDxfField kCastShadows{"AcDbLight", 293};

constexpr double kDegree = M_PI / 180.0;
}  // namespace

std::string AcDbLight::name() const { return m_fields.text(kName); }
AcDbLight::LightType AcDbLight::lightType() const {
    // A record without code 70 counts as a point light.
    return static_cast<LightType>(m_fields.integer(kType, kPointLight));
}
// A record without code 290 counts as switched on.
bool AcDbLight::isOn() const { return m_fields.integer(kOn, 1) != 0; }
bool AcDbLight::isPlottable() const { return m_fields.integer(kPlottable) != 0; }
double AcDbLight::intensity() const { return m_fields.real(kIntensity, 1.0); }
AcGePoint3d AcDbLight::position() const { return m_fields.point(kPosition); }
AcGePoint3d AcDbLight::targetLocation() const { return m_fields.point(kTarget); }
// The field holds degrees and callers get radians: 45 comes back as about 0.785.
double AcDbLight::hotspotAngle() const { return m_fields.real(kHotspot) * kDegree; }
double AcDbLight::falloffAngle() const { return m_fields.real(kFalloff) * kDegree; }
bool AcDbLight::castShadows() const { return m_fields.integer(kCastShadows) != 0; }

Acad::ErrorStatus AcDbLight::setName(const char* name) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Null is tested before the first character is read; an empty name is refused as well.
    if (!name || !*name) return Acad::eInvalidInput;
    // When the field cannot be set the result is eNotApplicable, which callers can tell from bad
    // input. The other setters report it the same way.
    return m_fields.setText(m_fields.indexOf(kName), name) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbLight::setOn(bool on) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    return m_fields.setInteger(m_fields.indexOf(kOn), on ? 1 : 0) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbLight::setIntensity(double intensity) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The negated comparison rejects NaN as well as negatives, and isfinite rejects infinity. Zero
    // is accepted.
    if (!(intensity >= 0.0) || !std::isfinite(intensity)) return Acad::eInvalidInput;
    return m_fields.setReal(m_fields.indexOf(kIntensity), intensity) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbLight::setPosition(const AcGePoint3d& position) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    return m_fields.setPoint(m_fields.indexOf(kPosition), position) ? Acad::eOk : Acad::eNotApplicable;
}

bool AcDbLight::subWorldDraw(AcGiWorldDraw* wd) {
    // The picture comes from the saved graphics alone; the position, target and cone fields are
    // not consulted here.
    AcDbProxyGraphics(savedGraphics()).draw(wd);
    return true;
}
