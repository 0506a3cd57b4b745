#pragma once
#include <cstdint>

#include "host/gi/AcCmEntityColor.h"
#include "host/db/types/AcDb.h"
#include "host/db/types/AcDbObjectId.h"

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

// The properties the primitives that follow are drawn with. A drawable sets
// them in setAttributes for the whole of its graphics, and may change them
// between primitives in worldDraw.
class AcGiSubEntityTraits {
public:
    virtual ~AcGiSubEntityTraits() = default;

    virtual void setColor(std::uint16_t colorIndex) = 0;
    virtual void setTrueColor(const AcCmEntityColor& color) = 0;
    virtual void setLayer(AcDbObjectId layerId) = 0;
    virtual void setLineType(AcDbObjectId linetypeId) = 0;
    virtual void setSelectionMarker(long marker) = 0;
    virtual void setFillType(AcGiFillType type) = 0;
    virtual void setLineWeight(AcDb::LineWeight lineWeight) = 0;
    virtual void setLineTypeScale(double scale) = 0;
    virtual void setThickness(double thickness) = 0;
    virtual void setPlotStyleName(AcDb::PlotStyleNameType type, AcDbObjectId plotStyleId) = 0;
    // On, the linetype's pattern runs on from one primitive to the next and
    // round a polyline's vertices (a polyline whose linetype is generated
    // continuously); off, as a drawable starts, each primitive and each
    // vertex of a polyline starts it afresh. Streams that draw no linetypes
    // leave it.
    virtual void setLinetypeRunsOn(bool on) { (void)on; }
    // Transparency in DXF group 440's form (0 by layer, 0x01000000 by block,
    // 0x02000000 | alpha); streams that draw everything opaque leave it.
    virtual void setTransparency(std::int32_t transparency) { (void)transparency; }

    virtual std::uint16_t color() const = 0;
    virtual AcCmEntityColor trueColor() const = 0;
    virtual AcDbObjectId layerId() const = 0;
    virtual AcDbObjectId lineTypeId() const = 0;
    virtual AcGiFillType fillType() const = 0;
    virtual AcDb::LineWeight lineWeight() const = 0;
    virtual double lineTypeScale() const = 0;
    virtual double thickness() const = 0;
    virtual AcDb::PlotStyleNameType getPlotStyleNameId(AcDbObjectId& plotStyleId) const = 0;
};

// What an entity sets in setAttributes, in one value.
struct AcGiEntityTraits {
    AcCmEntityColor color;
    AcDbObjectId layer;
    AcDbObjectId linetype;
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
    double linetypeScale = 1.0;
    double thickness = 0.0;
    AcDb::PlotStyleNameType plotStyleType = AcDb::kPlotStyleNameByLayer;
    AcDbObjectId plotStyle;
    std::int32_t transparency = 0;  // by layer
};

// The traits a drawable receives in setAttributes.
class AcGiDrawableTraits : public AcGiSubEntityTraits {
public:
    // Sets an entity's traits at once; the same as the single setters.
    virtual void setEntityTraits(const AcGiEntityTraits& t) {
        setTrueColor(t.color);
        setLayer(t.layer);
        setLineType(t.linetype);
        setLineWeight(t.lineWeight);
        setLineTypeScale(t.linetypeScale);
        setThickness(t.thickness);
        setPlotStyleName(t.plotStyleType, t.plotStyle);
        setTransparency(t.transparency);
    }
};
