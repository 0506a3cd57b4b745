#pragma once
#include <string>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/filers/AcDbFieldTags.h"

// A light of the drawing's rendering: a distant, point or spot light with
// its name, intensity, place and target (its colour is the entity's). The
// record is kept as read, in place; the getters read its fields.
class AcDbLight : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbLight)
public:
    enum LightType { kDistantLight = 1, kPointLight = 2, kSpotLight = 3 };

    std::string name() const;
    Acad::ErrorStatus setName(const char* name);
    LightType lightType() const;
    bool isOn() const;
    Acad::ErrorStatus setOn(bool on);
    bool isPlottable() const;
    double intensity() const;
    Acad::ErrorStatus setIntensity(double intensity);
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGePoint3d targetLocation() const;
    // Spot lights: the cone of full light and where it falls off, radians.
    double hotspotAngle() const;
    double falloffAngle() const;
    bool castShadows() const;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

    ACDB_DECLARE_FIELD_TAGS()
};
