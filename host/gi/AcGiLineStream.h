#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "host/ge/AcGeMatrix3d.h"
#include "host/gi/AcGiContext.h"
#include "host/gi/AcGiDashPattern.h"
#include "host/gi/AcGiEffectiveTraits.h"
#include "host/gi/AcGiStreamSink.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiTraitResolver.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"

class AcGiDrawable;

// The host's drawing stream: drawables draw into it through AcGiWorldDraw,
// and it delivers their graphics to a sink as world-coordinate lines with the
// traits pushed and popped around them. Curves become chords within a
// tolerance, text becomes the strokes of the built-in font (or a catalog
// font's filled outlines), nested drawables
// (a block's entities) draw inside the transform their reference pushed,
// taking by-block traits and layer "0" from it. Areas drawn while the fill
// type is kAcGiFillAlways (polygons, shells) also go to the sink as fills. A drawable that is already
// being drawn is not drawn again, so a block that inserts itself ends.
class AcGiLineStream : public AcGiWorldDraw, public AcGiWorldGeometry, public AcGiDrawableTraits {
public:
    enum DrawFlags {
        kDrawPlain = 0,       // lines only
        kDrawWithTraits = 1,  // each drawable and its traits pushed around its lines
        kDrawHidden = 2,      // also what invisibility and frozen or off layers hide
        kDrawLinetypes = 4,   // lines cut into the dashes of their linetypes
    };
    // The default chord tolerance: 0.5 % of each curve's radius.
    static constexpr double kDefaultChordTolerance = 0.005;
    static constexpr int kMaxNesting = 64;

    explicit AcGiLineStream(AcGiStreamSink* sink, AcGiContext* context = nullptr);
    ~AcGiLineStream() override;
    AcGiLineStream(const AcGiLineStream&) = delete;
    AcGiLineStream& operator=(const AcGiLineStream&) = delete;

    // How far a chord may stray from its curve, as a fraction of the curve's
    // radius; never coarser than 8 chords per full circle.
    void setChordTolerance(double fractionOfRadius);
    double chordTolerance() const { return m_chordTolerance; }
    // A fixed world-unit deviation instead (a view's pixel size); 0 turns it off.
    void setMaxDeviation(double worldLength);
    double maxDeviation() const { return m_maxDeviation; }
    // How far rays and construction lines reach from their base point.
    void setInfiniteLineLength(double length);
    double infiniteLineLength() const { return m_infiniteLength; }
    void setRegenType(AcGiRegenType type) { m_regenType = type; }
    // Stops the drawing in progress; what follows draws nothing.
    void abort() { m_aborted = true; }

    // Draws one drawable into the sink with the given DrawFlags. False when
    // it drew nothing: null, hidden, nested too deep or already being drawn.
    // Called while a drawable draws, it draws nested, like draw().
    bool drawEntity(AcGiDrawable* drawable, int flags = kDrawWithTraits);
    // The resolved traits of the lines drawn now.
    const AcGiEffectiveTraits& effectiveTraits() const;
    std::uint64_t lineCount() const { return m_lineCount; }
    // How many curves (circles, arcs, ellipses, splines) were cut into chords.
    std::uint64_t curveCount() const { return m_curveCount; }
    // The shortest linetype pattern lines were cut by since the last reset
    // (infinite when none were), so a view can tell when dashes are too fine to show.
    double shortestDashPeriod() const { return m_shortestDashPeriod; }
    void resetShortestDashPeriod() { m_shortestDashPeriod = std::numeric_limits<double>::infinity(); }

    // AcGiWorldDraw
    AcGiWorldGeometry& geometry() const override;
    AcGiSubEntityTraits& subEntityTraits() const override;
    AcGiRegenType regenType() const override { return m_regenType; }
    bool regenAbort() const override { return m_aborted; }
    bool isDragging() const override { return false; }
    double deviation(AcGiDeviationType type, const AcGePoint3d& point) const override;
    std::uint32_t numberOfIsolines() const override { return 4; }
    AcGiContext* context() const override { return m_context; }

    // AcGiWorldGeometry
    bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
    bool circle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third) override;
    bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                     const AcGeVector3d& startVector, double sweepAngle,
                     AcGiArcType arcType = kAcGiArcSimple) override;
    bool circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                     AcGiArcType arcType = kAcGiArcSimple) override;
    bool ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                       const AcGeVector3d& minorAxis, double startParam, double endParam,
                       AcGiArcType arcType = kAcGiArcSimple) override;
    bool polyline(std::uint32_t count, const AcGePoint3d* points, const AcGeVector3d* normal = nullptr,
                  long baseSubEntMarker = -1) override;
    bool polygon(std::uint32_t count, const AcGePoint3d* points) override;
    bool mesh(std::uint32_t rows, std::uint32_t columns, const AcGePoint3d* points) override;
    bool shell(std::uint32_t vertexCount, const AcGePoint3d* points, std::uint32_t faceListSize,
               const std::int32_t* faceList) override;
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              double height, double width, double oblique, const char* message) override;
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              double height, double width, double oblique, const char* message, const AcGiTextFont* font) override;
    bool xline(const AcGePoint3d& first, const AcGePoint3d& second) override;
    bool ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) override;
    bool nurbs(int degree, const double* knots, std::uint32_t knotCount, const AcGePoint3d* controlPoints,
               std::uint32_t controlCount, const double* weights) override;
    bool worldLine(const AcGePoint3d points[2]) override;
    bool draw(AcGiDrawable* drawable) override;
    bool pushModelTransform(const AcGeMatrix3d& transform) override;
    bool pushModelTransform(const AcGeVector3d& normal) override;
    bool popModelTransform() override;
    AcGeMatrix3d getModelToWorldTransform() const override { return m_world; }
    bool pushClipBoundary(const AcGiClipBoundary* boundary) override;
    void popClipBoundary() override;

    // AcGiSubEntityTraits
    void setColor(std::uint16_t colorIndex) override;
    void setTrueColor(const AcCmEntityColor& color) override;
    void setLayer(AcDbObjectId layerId) override;
    void setLineType(AcDbObjectId linetypeId) override;
    void setSelectionMarker(long marker) override;
    void setFillType(AcGiFillType type) override;
    void setLineWeight(AcDb::LineWeight lineWeight) override;
    void setLineTypeScale(double scale) override;
    void setThickness(double thickness) override;
    void setPlotStyleName(AcDb::PlotStyleNameType type, AcDbObjectId plotStyleId) override;
    void setLinetypeRunsOn(bool on) override;
    void setTransparency(std::int32_t transparency) override;
    void setEntityTraits(const AcGiEntityTraits& traits) override;
    std::uint16_t color() const override;
    AcCmEntityColor trueColor() const override;
    AcDbObjectId layerId() const override;
    AcDbObjectId lineTypeId() const override;
    AcGiFillType fillType() const override;
    AcDb::LineWeight lineWeight() const override;
    double lineTypeScale() const override;
    double thickness() const override;
    AcDb::PlotStyleNameType getPlotStyleNameId(AcDbObjectId& plotStyleId) const override;

private:
    struct Frame;
    struct Clip;
    class Chain;
    enum Trait : unsigned { kLayer, kColor, kLinetype, kLineWeight, kLineTypeScale, kPlotStyle, kFill, kMarker, kTraitCount };

// The stream's own helpers: not for other modules, so calls to them stay direct.
#define RIX_GI_INTERNAL __attribute__((visibility("hidden")))
    RIX_GI_INTERNAL bool drawNested(AcGiDrawable* drawable);
    RIX_GI_INTERNAL Frame& top();
    RIX_GI_INTERNAL const Frame& top() const;
    RIX_GI_INTERNAL void resolve(Frame& frame);
    RIX_GI_INTERNAL void traitChanged(Trait trait);
    RIX_GI_INTERNAL void pushTrait(const Frame& frame, Trait trait);
    RIX_GI_INTERNAL void popTrait(Trait trait);
    RIX_GI_INTERNAL void pushTransform(const AcGeMatrix3d& transform, bool identity);
    RIX_GI_INTERNAL double scale();
    RIX_GI_INTERNAL AcGePoint3d toWorld(const AcGePoint3d& p) const;
    RIX_GI_INTERNAL void line(const AcGePoint3d& start, const AcGePoint3d& end);
    RIX_GI_INTERNAL void clippedLine(const AcGePoint3d& start, const AcGePoint3d& end);
    RIX_GI_INTERNAL void solidLine(const AcGePoint3d& start, const AcGePoint3d& end);
    RIX_GI_INTERNAL void applyLinetype(const Frame& frame);
    RIX_GI_INTERNAL void dashText(const AcGiLinetypeText& text, const AcGePoint3d& at, const AcGeVector3d& along);
    RIX_GI_INTERNAL bool filling() const;
    RIX_GI_INTERNAL void fillArea();
    RIX_GI_INTERNAL std::uint32_t segmentsFor(double radius, double sweep);
    RIX_GI_INTERNAL void arcPoints(Chain& chain, const AcGePoint3d& center, const AcGeVector3d& xAxis,
                                   const AcGeVector3d& yAxis, double start, double sweep, double radius);
    RIX_GI_INTERNAL bool finishArc(const AcGePoint3d& center, const AcGePoint3d& first, const AcGePoint3d& last,
                                   AcGiArcType arcType);
#undef RIX_GI_INTERNAL

    AcGiStreamSink* m_sink;
    AcGiContext* m_context;
    double m_chordTolerance = kDefaultChordTolerance;
    double m_maxDeviation = 0.0;
    double m_infiniteLength = 1.0e5;
    AcGiRegenType m_regenType = kAcGiStandardDisplay;
    int m_flags = kDrawWithTraits;
    bool m_aborted = false;
    bool m_suppressed = false;  // the current drawable's own lines are hidden (its layer is off)
    std::uint64_t m_lineCount = 0;
    std::uint64_t m_curveCount = 0;

    // One frame per nesting level, made once: [0] holds the defaults the top
    // drawable inherits, [m_depth] is the drawable drawn now.
    std::vector<Frame> m_frames;
    std::size_t m_depth = 0;
    AcGeMatrix3d m_world;
    bool m_identity = true;
    bool m_scaleKnown = true;
    double m_scale = 1.0;      // how much the model transform enlarges lengths, at most
    double m_stepAngle = 0.0;  // the chord angle the relative tolerance allows
    // Sweeps divided lately, as drawings repeat their arcs (circles above all).
    struct SweepCache {
        double sweep = 0.0;
        std::uint32_t segments = 0;
        double stepCos = 1.0, stepSin = 0.0, sweepCos = 1.0, sweepSin = 0.0;
    };
    static constexpr std::size_t kSweepCacheSize = 16;
    SweepCache m_sweepCache[kSweepCacheSize];
    struct SavedTransform {
        AcGeMatrix3d world;
        bool identity;
    };
    std::vector<SavedTransform> m_transforms;
    std::vector<Clip> m_clips;

    AcGiTraitResolver m_resolver;

    // The dashes lines are cut into now (with kDrawLinetypes), for the
    // linetype and scale they were made for; text is drawn without them.
    AcGiDashPattern m_dashes;
    bool m_inText = false;
    double m_shortestDashPeriod = std::numeric_limits<double>::infinity();
    AcDbObjectId m_dashLinetype;
    double m_dashScale = 0.0;
    std::vector<double> m_dashLengths;
    std::vector<AcGiLinetypeText> m_dashTexts;  // what the dashes carry
    // The area being filled, in world coordinates.
    std::vector<AcGePoint3d> m_fillPoints;
    std::vector<std::uint32_t> m_fillLoops;
};
