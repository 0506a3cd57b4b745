/*
 * Turns what drawables draw into world-coordinate lines and filled areas for a sink. Drawing a
 * drawable opens a frame, collects its attributes, resolves them against the enclosing frame and
 * runs its worldDraw, which calls back into the trait setters and primitives here. Primitives feed
 * points to a Chain, which sends lines straight to the sink or through line (dashes) and then
 * solidLine (clipping); areas go through fillArea. Frames, transforms and clip boundaries are
 * stacks, and each frame records the heights of the other two so that they can be unwound when its
 * drawable returns.
 */
#include "host/gi/AcGiLineStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/gi/AcGiClipBoundary.h"
#include "host/gi/AcGiDrawable.h"
#include "host/gi/AcGiSplineEvaluator.h"
#include "host/gi/AcGiStrokeFont.h"
#include "host/gi/AcGiTextFont.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// 1 - cos(pi / 8): the chord of an eighth of a circle strays this far.
constexpr double kCoarsestFraction = 0.07612046748871326;
// Keeps the step angle above zero: 2 * acos(1 - 1e-7) is about 0.000894 radians, so a full circle
// takes at most about 7025 lines.
constexpr double kFinestFraction = 1.0e-7;

// Three independent comparisons (a NaN compares false), cheap on the line path.
bool finite(const AcGePoint3d& p) {
    // Infinity is above the largest double and fails as well. The single & evaluates all three
    // tests without branching.
    constexpr double kMax = std::numeric_limits<double>::max();
    return (std::fabs(p.x) <= kMax) & (std::fabs(p.y) <= kMax) & (std::fabs(p.z) <= kMax);
}
bool finite(const AcGeVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// At t = 0 this is exactly a; at t = 1 it can differ from b in the last digits, since b - a is
// rounded before it is added back.
AcGePoint3d lerp(const AcGePoint3d& a, const AcGePoint3d& b, double t) {
    return AcGePoint3d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

// Leaves out the translation column: directions and axes turn and stretch with the matrix but do
// not move. The result is not normalised.
AcGeVector3d applyLinear(const AcGeMatrix3d& m, const AcGeVector3d& v) {
    const auto& e = m.entry;
    return AcGeVector3d(e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z, e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
                        e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z);
}

// Takes the bottom row as 0 0 0 1: there is no division by a fourth coordinate, so a perspective
// matrix would come out wrong.
AcGePoint3d apply(const AcGeMatrix3d& m, const AcGePoint3d& p) {
    const auto& e = m.entry;
    return AcGePoint3d(e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3],
                       e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3],
                       e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3]);
}

// The x and y axes of an arc's plane: the object coordinate system of its
// normal, so angles mean what they mean in drawing files.
void planeAxes(const AcGeVector3d& normal, AcGeVector3d& x, AcGeVector3d& y) {
    // Holds for a normal of any length along +Z, where the axes are the world's own and no matrix
    // has to be built.
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0) {
        x = AcGeVector3d(1.0, 0.0, 0.0);
        y = AcGeVector3d(0.0, 1.0, 0.0);
        return;
    }
    // The first two columns of the matrix are the images of the plane's x and y axes.
    AcGeMatrix3d m = AcGeMatrix3d::planeToWorld(normal);
    x = AcGeVector3d(m.entry[0][0], m.entry[1][0], m.entry[2][0]);
    y = AcGeVector3d(m.entry[0][1], m.entry[1][1], m.entry[2][1]);
}

// The centre of the circle through three points; false when they are in a line.
bool circleThrough(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, AcGePoint3d& center,
                   AcGeVector3d& normal) {
    // With a = (0,0), b = (2,0), c = (0,2): u = (2,0,0), v = (0,2,0), w = (0,0,4) and ww = 16. The
    // sum below is (32,32,0), divided by 32 gives (1,1,0), the centre seen from a.
    AcGeVector3d u = b - a, v = c - a;
    AcGeVector3d w = u.crossProduct(v);
    double ww = w.dotProduct(w);
    double scale = std::max(u.dotProduct(u), v.dotProduct(v));
    // Compares with the fourth power of the longer side, so the test does not depend on the
    // drawing's units: for two equal sides it asks for a sine above 1e-12. Coinciding points give
    // 0 > 0 and fail, and the negated form also turns away NaN.
    if (!(ww > 1e-24 * scale * scale) || !std::isfinite(ww)) return false;
    AcGeVector3d toCenter =
        (w.crossProduct(u) * v.dotProduct(v) + v.crossProduct(w) * u.dotProduct(u)) / (2.0 * ww);
    center = a + toCenter;
    normal = w.normal();
    return finite(center);
}
}  // namespace

// What one drawable being drawn set, and what that resolves to.
struct AcGiLineStream::Frame : AcGiDeclaredTraits {
    AcGiDrawable* drawable = nullptr;
    bool drawing = false;  // false while setAttributes runs
    bool isEntity = false;
    double thickness = 0.0;
    AcDb::PlotStyleNameType plotStyleType = AcDb::kPlotStyleNameByBlock;
    AcDbObjectId plotStyle;
    AcGiFillType fill = kAcGiFillNever;
    long marker = -1;
    bool linetypeRunsOn = false;
    AcGiEffectiveTraits eff;
    bool suppressed = false;
    unsigned subPushed = 0;  // traits pushed while drawing, one bit per Trait
    // Heights of the transform and clip stacks when the drawable began. The pop methods refuse to
    // go below them, and drawNested unwinds to them.
    std::size_t transformDepth = 0;
    std::size_t clipDepth = 0;

    // Ready for a drawable: what setAttributes may set goes back to its
    // defaults; the rest is worked out from them.
    void reset(AcGiDrawable* d) {
        // The resolved traits and the two stack heights are not touched here; drawNested fills
        // them in once setAttributes has answered.
        drawable = d;
        drawing = isEntity = layerSet = linetypeSet = suppressed = false;
        // Index 0 is by block, as is the lineweight below: a drawable that sets nothing leaves
        // these two to what encloses it.
        color = AcCmEntityColor(0);
        lineWeight = AcDb::kLnWtByBlock;
        linetypeScale = 1.0;
        transparency = kTransparencyByLayer;
        thickness = 0.0;
        plotStyleType = AcDb::kPlotStyleNameByBlock;
        plotStyle.setNull();
        fill = kAcGiFillNever;
        marker = -1;
        linetypeRunsOn = false;
        subPushed = 0;
    }
};

// An active clip boundary, kept as a polygon in its clip space.
struct AcGiLineStream::Clip {
    // Fixed when the boundary is pushed, so transforms pushed later move the primitives but not
    // the boundary.
    AcGeMatrix3d worldToClip;
    std::vector<AcGePoint2d> polygon;  // empty: no limit across
    // With front set, z up to frontZ is kept; with back set, z from backZ upwards. Both are
    // measured in clip space.
    bool front = false, back = false;
    double frontZ = 0.0, backZ = 0.0;
};

// Joins points into lines, skipping the lines that touch a point that is not finite.
class AcGiLineStream::Chain {
public:
    // Lines of a drawable whose layer is on, with no clip boundary, go
    // straight to the sink.
    // Each primitive starts its linetype's pattern afresh, unless the drawable lets it run on.
    explicit Chain(AcGiLineStream& stream)
        : m_stream(stream),
          m_sink(stream.m_sink),
          m_direct(!stream.m_suppressed && stream.m_clips.empty() && (!stream.m_dashes.isOn() || stream.m_inText)) {
        if (!stream.top().linetypeRunsOn) stream.m_dashes.restart();
    }
    // A polyline's vertex: the pattern starts again from it, unless it runs on.
    void vertex(const AcGePoint3d& modelPoint) {
        to(modelPoint);
        if (!m_stream.top().linetypeRunsOn) m_stream.m_dashes.restart();
    }
    void to(const AcGePoint3d& modelPoint) { toWorldPoint(m_stream.toWorld(modelPoint)); }
    void toWorldPoint(const AcGePoint3d& w) {
        // The chain breaks here and starts afresh at the next finite point: A, NaN, C, D draws
        // just C to D and never joins A to C.
        if (!finite(w)) {
            m_has = false;
            return;
        }
        if (m_has) {
            if (!m_direct) {
                m_stream.line(m_last, w);
            } else if (!m_stream.m_aborted) {
                // The direct way passes by solidLine, which otherwise does the counting, so the
                // line is counted here.
                ++m_stream.m_lineCount;
                m_sink->wcsLine(m_last, w);
            }
        }
        m_last = w;
        m_has = true;
    }
    void lift() { m_has = false; }
    bool hasPoint() const { return m_has; }
    bool isDirect() const { return m_direct; }
    // Moves the end of the chain without drawing. arcPoints uses it after sending its own lines to
    // the sink, so that a following point joins on to the arc's end.
    void setLast(const AcGePoint3d& w) {
        m_last = w;
        m_has = true;
    }

private:
    AcGiLineStream& m_stream;
    AcGiStreamSink* m_sink;
    AcGePoint3d m_last;
    bool m_has = false;
    // Settled once, at construction: a Chain must not live across a pushed clip boundary, a
    // changed linetype or the start of a text, or its lines would skip clipping or dashing.
    bool m_direct;
};

AcGiLineStream::AcGiLineStream(AcGiStreamSink* sink, AcGiContext* context)
    : m_sink(sink), m_context(context), m_resolver(context) {
    // Frames are referred to while nested drawables push theirs: no reallocation.
    m_frames.resize(kMaxNesting + 2);
    // Frame 0 stands for no drawable at all and is the parent the top drawable's traits are
    // resolved against. Drawables use frames 1 to kMaxNesting.
    Frame& root = m_frames[0];
    root.drawing = true;
    root.color = AcCmEntityColor(7);
    root.lineWeight = AcDb::kLnWtByLwDefault;
    // Hands the member its own value in order to derive m_stepAngle from it and mark the sweep
    // cache empty.
    setChordTolerance(m_chordTolerance);
}

AcGiLineStream::~AcGiLineStream() = default;

void AcGiLineStream::setChordTolerance(double fraction) {
    // A value that is not finite or not positive leaves the earlier tolerance in force.
    if (std::isfinite(fraction) && fraction > 0.0) m_chordTolerance = fraction;
    // A chord over angle s strays from its arc by 1 - cos(s / 2) of the radius, which is solved
    // here for s. The coarsest fraction gives pi / 4, eight lines to a circle.
    m_stepAngle = 2.0 * std::acos(1.0 - std::clamp(m_chordTolerance, kFinestFraction, kCoarsestFraction));
    // Cached divisions were made with the old step; zero segments marks an entry as not filled, so
    // arcPoints works it out again.
    for (SweepCache& c : m_sweepCache) c.segments = 0;
}

void AcGiLineStream::setMaxDeviation(double worldLength) {
    // Unlike the chord tolerance, an unusable value here does not keep the old one: it switches
    // the fixed deviation off, and the relative tolerance applies again.
    m_maxDeviation = (std::isfinite(worldLength) && worldLength > 0.0) ? worldLength : 0.0;
    for (SweepCache& c : m_sweepCache) c.segments = 0;
}

// The reach from the base point in model units: a ray is this long and an xline twice as long,
// before the model transform.
void AcGiLineStream::setInfiniteLineLength(double length) {
    if (std::isfinite(length) && length > 0.0) m_infiniteLength = length;
}

AcGiLineStream::Frame& AcGiLineStream::top() { return m_frames[m_depth]; }
const AcGiLineStream::Frame& AcGiLineStream::top() const { return m_frames[m_depth]; }
const AcGiEffectiveTraits& AcGiLineStream::effectiveTraits() const { return top().eff; }

// The stream is its own geometry and its own traits, so a drawable reaches both through one
// object; the cast lets it change state through the const accessors.
AcGiWorldGeometry& AcGiLineStream::geometry() const { return const_cast<AcGiLineStream&>(*this); }
AcGiSubEntityTraits& AcGiLineStream::subEntityTraits() const { return const_cast<AcGiLineStream&>(*this); }

// The same answer for each deviation type and point; 0 means that no fixed deviation is set.
double AcGiLineStream::deviation(AcGiDeviationType, const AcGePoint3d&) const { return m_maxDeviation; }

// ---------------------------------------------------------------------------
// Drawing drawables

bool AcGiLineStream::drawEntity(AcGiDrawable* drawable, int flags) {
    // A call made from inside a drawable's worldDraw is a nested one: its flags are ignored, and
    // the flags and abort state of the outermost call stay in force.
    if (m_depth > 0) return drawNested(drawable);
    m_flags = flags;
    m_aborted = false;
    return drawNested(drawable);
}

// Answers whether drawing was aborted, not whether the drawable was drawn, which is what
// drawEntity answers.
bool AcGiLineStream::draw(AcGiDrawable* drawable) {
    drawNested(drawable);
    return m_aborted;
}

// Draws one drawable in a frame of its own: attributes, resolving, visibility, then worldDraw and
// the unwinding. False, with nothing drawn, for null, after an abort, beyond the nesting limit,
// for a drawable already open and for a hidden one.
bool AcGiLineStream::drawNested(AcGiDrawable* drawable) {
    if (!drawable || m_aborted) return false;
    // Keeps the index below within the frames set up by the constructor; that vector must not
    // grow, as callers further up hold references into it.
    if (m_depth >= static_cast<std::size_t>(kMaxNesting)) return false;
    // Looks through all open frames, so a loop by way of another block (A holds B, B holds A) is
    // stopped too.
    for (std::size_t i = 1; i <= m_depth; ++i)
        if (m_frames[i].drawable == drawable) return false;  // a block that contains itself

    const bool withTraits = (m_flags & kDrawWithTraits) != 0;
    const bool showHidden = (m_flags & kDrawHidden) != 0;
    const std::size_t index = m_depth + 1;
    Frame& f = m_frames[index];
    f.reset(drawable);
    // Must come before setAttributes: the trait setters write to top(), which has to be the new
    // frame by then. Its drawing flag is still false, so they just record, and the traits are
    // resolved once afterwards.
    m_depth = index;
    unsigned attributes = drawable->setAttributes(this);
    f.isEntity = (attributes & AcGiDrawable::kDrawableIsAnEntity) != 0;
    resolve(f);

    bool layerOff = f.eff.layerOff;
    bool hidden = AcGiTraitResolver::isHidden(f.eff, (attributes & AcGiDrawable::kDrawableIsInvisible) != 0,
                                              (attributes & AcGiDrawable::kDrawableUsesNesting) != 0);
    // Nothing has been pushed to the sink or the stacks yet, so putting the depth back is all the
    // undoing needed.
    if (hidden && !showHidden) {
        m_depth = index - 1;
        return false;
    }
    // A drawable whose layer is off but which isHidden lets through still runs its worldDraw, with
    // its own lines held back, so that what it nests gets its turn.
    f.suppressed = layerOff && !showHidden;
    bool outerSuppressed = m_suppressed;
    // Replaces the outer state instead of adding to it: a nested drawable on a layer that is on
    // draws even inside one whose layer is off.
    m_suppressed = f.suppressed;
    // Taken right before worldDraw: whatever stands above these heights when it returns was left
    // by this drawable.
    f.transformDepth = m_transforms.size();
    f.clipDepth = m_clips.size();

    // The sink gets the traits as the drawable declared them, by-layer and by-block values
    // included, not the resolved ones. A drawable that is no entity is announced with null.
    if (withTraits) {
        AcGiEntityTraits t;
        if (f.isEntity) {
            t.color = f.color;
            t.layer = f.layer;
            t.linetype = f.linetype;
            t.lineWeight = f.lineWeight;
            t.linetypeScale = f.linetypeScale;
            t.thickness = f.thickness;
            t.plotStyleType = f.plotStyleType;
            t.plotStyle = f.plotStyle;
        }
        m_sink->pushEntity(drawable, f.isEntity ? &t : nullptr);
    }
    // From here on a changed trait is resolved at once and passed to the sink, rather than only
    // recorded.
    f.drawing = true;
    applyLinetype(f);
    drawable->worldDraw(this);

    // Whatever the drawable left pushed is popped, so the sink stays balanced.
    if (f.subPushed)
        for (int t = kTraitCount - 1; t >= 0; --t)
            if (f.subPushed & (1u << t)) popTrait(static_cast<Trait>(t));
    while (m_clips.size() > f.clipDepth) popClipBoundary();
    while (m_transforms.size() > f.transformDepth) popModelTransform();
    // Has to follow the pops above, and m_depth must still point at this frame during them: they
    // read its stack heights, and the sink is told of pops only while a depth is open.
    if (withTraits) m_sink->popEntity(f.isEntity);
    m_depth = index - 1;
    m_suppressed = outerSuppressed;
    // Gives the enclosing drawable its own dash pattern back; returning to frame 0 switches dashes
    // off.
    applyLinetype(m_frames[m_depth]);
    return true;
}

// The traits come from the resolver; what only the stream keeps is added.
void AcGiLineStream::resolve(Frame& f) {
    // The index is found from the address, so f must be an element of m_frames, and one that
    // belongs to a drawable: the root has no parent to resolve against.
    const std::size_t index = static_cast<std::size_t>(&f - m_frames.data());
    const Frame& parent = m_frames[index - 1];
    AcGiEffectiveTraits& e = f.eff;
    // The flag tells the resolver whether another drawable encloses this one or the parent is just
    // the root's defaults.
    m_resolver.resolve(f, parent.eff, index > 1, e);
    e.fillType = f.fill;
    e.selectionMarker = f.marker;
    e.entity = f.drawable;
    e.topEntity = m_frames[1].drawable;
    e.depth = static_cast<int>(index);
}

// Sends one declared trait of the frame to the sink. popTrait must keep a matching case for each
// one here, or the sink's stacks get out of step.
void AcGiLineStream::pushTrait(const Frame& f, Trait t) {
    switch (t) {
        case kLayer: m_sink->pushLayer(f.layer); break;
        // Only an index fits through this call, so a true colour goes out as the index it stands
        // in for.
        case kColor: m_sink->pushColor(f.color.colorIndex()); break;
        case kLinetype: m_sink->pushLinetype(f.linetype); break;
        case kLineWeight: m_sink->pushLineWeight(f.lineWeight); break;
        case kLineTypeScale: m_sink->pushLineTypeScale(f.linetypeScale); break;
        case kPlotStyle: m_sink->pushPlotStyle(f.plotStyleType, f.plotStyle); break;
        case kFill: m_sink->pushFillType(f.fill); break;
        case kMarker: m_sink->pushGsMarker(static_cast<int>(f.marker)); break;
        case kTraitCount: break;
    }
}

void AcGiLineStream::popTrait(Trait t) {
    switch (t) {
        case kLayer: m_sink->popLayer(); break;
        case kColor: m_sink->popColor(); break;
        case kLinetype: m_sink->popLinetype(); break;
        case kLineWeight: m_sink->popLineWeight(); break;
        case kLineTypeScale: m_sink->popLineTypeScale(); break;
        case kPlotStyle: m_sink->popPlotStyle(); break;
        case kFill: m_sink->popFillType(); break;
        case kMarker: m_sink->popGsMarker(); break;
        case kTraitCount: break;
    }
}

// A trait changed between primitives: resolved again, and pushed on top of
// what the drawable's attributes pushed (replacing an earlier change).
void AcGiLineStream::traitChanged(Trait t) {
    if (m_depth == 0) return;  // no drawable: the defaults stay
    Frame& f = m_frames[m_depth];
    // While setAttributes runs, the value is already stored in the frame; drawNested resolves the
    // whole set once it returns.
    if (!f.drawing) return;
    resolve(f);
    // The layer counts as well, since a by-layer linetype changes along with it.
    if (t == kLinetype || t == kLineTypeScale || t == kLayer) applyLinetype(f);
    if (!(m_flags & kDrawWithTraits)) return;
    unsigned bit = 1u << t;
    // At most one push per trait is outstanding for a drawable. Two colour changes give push, pop,
    // push, and the unwinding in drawNested then needs a single pop.
    if (f.subPushed & bit) popTrait(t);
    f.subPushed |= bit;
    pushTrait(f, t);
}

// ---------------------------------------------------------------------------
// Traits

void AcGiLineStream::setColor(std::uint16_t colorIndex) {
    top().color = AcCmEntityColor(static_cast<std::int16_t>(colorIndex));
    traitChanged(kColor);
}
void AcGiLineStream::setTrueColor(const AcCmEntityColor& color) {
    top().color = color;
    traitChanged(kColor);
}
void AcGiLineStream::setLayer(AcDbObjectId layerId) {
    top().layer = layerId;
    // The flag, not the id, tells that the drawable named a layer: reset clears the flag and
    // leaves the id. The linetype below works the same way.
    top().layerSet = true;
    traitChanged(kLayer);
}
void AcGiLineStream::setLineType(AcDbObjectId linetypeId) {
    top().linetype = linetypeId;
    top().linetypeSet = true;
    traitChanged(kLinetype);
}
void AcGiLineStream::setSelectionMarker(long marker) {
    top().marker = marker;
    traitChanged(kMarker);
}
void AcGiLineStream::setFillType(AcGiFillType type) {
    top().fill = type;
    traitChanged(kFill);
}
void AcGiLineStream::setLineWeight(AcDb::LineWeight lineWeight) {
    top().lineWeight = lineWeight;
    traitChanged(kLineWeight);
}
void AcGiLineStream::setLineTypeScale(double scale) {
    top().linetypeScale = scale;
    traitChanged(kLineTypeScale);
}
// Just recorded: it reaches the sink with the entity's traits when the drawable begins, and a
// change while drawing is not announced.
void AcGiLineStream::setThickness(double thickness) { top().thickness = thickness; }
// Read by Chain when it is built and at each vertex, so it takes effect from the next vertex or
// primitive.
void AcGiLineStream::setLinetypeRunsOn(bool on) { top().linetypeRunsOn = on; }
// No Trait stands for transparency, so the sink is not told of a change; it shows in the effective
// traits alone.
void AcGiLineStream::setTransparency(std::int32_t transparency) {
    top().transparency = transparency;
    if (top().drawing) resolve(top());
}
void AcGiLineStream::setPlotStyleName(AcDb::PlotStyleNameType type, AcDbObjectId plotStyleId) {
    top().plotStyleType = type;
    top().plotStyle = plotStyleId;
    traitChanged(kPlotStyle);
}

// Stores the whole set first and announces it afterwards, so each traitChanged below resolves
// against the complete new set and not a mixture of old and new.
void AcGiLineStream::setEntityTraits(const AcGiEntityTraits& t) {
    Frame& f = m_frames[m_depth];
    f.color = t.color;
    f.layer = t.layer;
    f.layerSet = true;
    f.linetype = t.linetype;
    f.linetypeSet = true;
    f.lineWeight = t.lineWeight;
    f.linetypeScale = t.linetypeScale;
    f.thickness = t.thickness;
    f.plotStyleType = t.plotStyleType;
    f.plotStyle = t.plotStyle;
    f.transparency = t.transparency;
    if (f.drawing)
        for (Trait trait : {kLayer, kColor, kLinetype, kLineWeight, kLineTypeScale, kPlotStyle}) traitChanged(trait);
}

// This and the getters below return what was declared, so by block (0) and by layer (256) come
// back as they are; effectiveTraits has the resolved values.
std::uint16_t AcGiLineStream::color() const { return static_cast<std::uint16_t>(top().color.colorIndex()); }
AcCmEntityColor AcGiLineStream::trueColor() const { return top().color; }
AcDbObjectId AcGiLineStream::layerId() const { return top().layer; }
AcDbObjectId AcGiLineStream::lineTypeId() const { return top().linetype; }
AcGiFillType AcGiLineStream::fillType() const { return top().fill; }
AcDb::LineWeight AcGiLineStream::lineWeight() const { return top().lineWeight; }
double AcGiLineStream::lineTypeScale() const { return top().linetypeScale; }
double AcGiLineStream::thickness() const { return top().thickness; }
AcDb::PlotStyleNameType AcGiLineStream::getPlotStyleNameId(AcDbObjectId& plotStyleId) const {
    plotStyleId = top().plotStyle;
    return top().plotStyleType;
}

// ---------------------------------------------------------------------------
// Transforms, clipping and lines

namespace {
// Compares exactly on purpose: a matrix that is nearly the identity still counts as a transform,
// so no small shift is lost.
bool isIdentity(const AcGeMatrix3d& m) {
    const auto& e = m.entry;
    return e[0][0] == 1.0 && e[1][1] == 1.0 && e[2][2] == 1.0 && e[3][3] == 1.0 && e[0][1] == 0.0 && e[0][2] == 0.0 &&
           e[0][3] == 0.0 && e[1][0] == 0.0 && e[1][2] == 0.0 && e[1][3] == 0.0 && e[2][0] == 0.0 && e[2][1] == 0.0 &&
           e[2][3] == 0.0 && e[3][0] == 0.0 && e[3][1] == 0.0 && e[3][2] == 0.0;
}

// The product applies b first and a second. pushTransform relies on this order: the newest
// transform acts on the model point before the ones around it.
AcGeMatrix3d multiply(const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
    AcGeMatrix3d r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.entry[i][j] = a.entry[i][0] * b.entry[0][j] + a.entry[i][1] * b.entry[1][j] + a.entry[i][2] * b.entry[2][j] +
                            a.entry[i][3] * b.entry[3][j];
    return r;
}
}  // namespace

// How much the model transform enlarges lengths at most: only the fixed
// deviation needs it, so it is worked out when asked.
double AcGiLineStream::scale() {
    if (!m_scaleKnown) {
        double s = 0.0;
        for (int c = 0; c < 3; ++c) {
            const auto& e = m_world.entry;
            // The length of a column is what a unit step along that axis becomes: scales of 1, 3
            // and 1 give 3, with or without a rotation.
            s = std::max(s, std::sqrt(e[0][c] * e[0][c] + e[1][c] * e[1][c] + e[2][c] * e[2][c]));
        }
        // Zero stands for no usable scale; segmentsFor and nurbs then fall back to the relative
        // tolerance.
        m_scale = std::isfinite(s) ? s : 0.0;
        m_scaleKnown = true;
    }
    return m_scale;
}

void AcGiLineStream::pushTransform(const AcGeMatrix3d& transform, bool identity) {
    // Saved even for an identity, so that each push has one entry for its pop to take off.
    m_transforms.push_back({m_world, m_identity});
    if (!identity) {
        m_world = m_identity ? transform : multiply(m_world, transform);
        // Tested again because transforms can cancel out, for instance a move and its reverse, and
        // toWorld then returns to its short path.
        m_identity = isIdentity(m_world);
        m_scaleKnown = m_identity;
        if (m_identity) m_scale = 1.0;
    }
}

bool AcGiLineStream::pushModelTransform(const AcGeMatrix3d& transform) {
    pushTransform(transform, isIdentity(transform));
    // The sink receives the transform just pushed, not the product, and must combine them itself
    // if it needs world coordinates.
    if ((m_flags & kDrawWithTraits) && m_depth > 0) m_sink->pushXform(transform);
    return m_aborted;
}

bool AcGiLineStream::pushModelTransform(const AcGeVector3d& normal) {
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0) {
        // The world's own plane: nothing to transform.
        pushTransform(AcGeMatrix3d::kIdentity, true);
        // Announced although nothing changes, since popModelTransform will send a popXform for it.
        if ((m_flags & kDrawWithTraits) && m_depth > 0) m_sink->pushXform(AcGeMatrix3d::kIdentity);
        return m_aborted;
    }
    return pushModelTransform(AcGeMatrix3d::planeToWorld(normal));
}

bool AcGiLineStream::popModelTransform() {
    if (m_transforms.size() <= top().transformDepth) return m_aborted;  // not the drawable's to pop
    const SavedTransform& saved = m_transforms.back();
    // When both the saved and the current state are the identity, m_world already holds the right
    // matrix and the copy is spared.
    if (!saved.identity || !m_identity) {
        m_world = saved.world;
        m_identity = saved.identity;
        // The cached scale belonged to the transform being popped; unless the restored one is the
        // identity it has to be worked out anew.
        m_scaleKnown = m_identity;
        if (m_identity) m_scale = 1.0;
    }
    m_transforms.pop_back();
    if ((m_flags & kDrawWithTraits) && m_depth > 0) m_sink->popXform();
    return m_aborted;
}

AcGePoint3d AcGiLineStream::toWorld(const AcGePoint3d& p) const { return m_identity ? p : apply(m_world, p); }

bool AcGiLineStream::pushClipBoundary(const AcGiClipBoundary* boundary) {
    // Null pushes nothing, so the caller must not pop for it: that pop would take away an earlier
    // boundary of the same drawable.
    if (!boundary) return m_aborted;
    Clip clip;
    // Undoes the model transform current at this moment and then goes into clip space, so that
    // points already in world coordinates can be tested later.
    clip.worldToClip = boundary->toClipSpace * m_world.inverse();
    if (boundary->points.size() == 2) {
        const AcGePoint2d& a = boundary->points[0];
        const AcGePoint2d& b = boundary->points[1];
        // Sorting makes any two opposite corners work: (4,3) and (1,5) give (1,3), (4,3), (4,5),
        // (1,5), which runs counterclockwise.
        double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        clip.polygon = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    } else if (boundary->points.size() >= 3) {
        // With no point or a single one, neither branch is taken and the empty polygon sets no
        // limit across.
        clip.polygon = boundary->points;
    }
    clip.front = boundary->clippingFront;
    clip.back = boundary->clippingBack;
    clip.frontZ = boundary->frontClipZ;
    clip.backZ = boundary->backClipZ;
    // Drawn before the boundary is pushed, so its outline is cut by the outer boundaries but not
    // by itself. The outline lies at z = 0 of clip space.
    if (boundary->drawBoundary && !clip.polygon.empty()) {
        AcGeMatrix3d clipToWorld = clip.worldToClip.inverse();
        Chain chain(*this);
        for (std::size_t i = 0; i <= clip.polygon.size(); ++i) {
            const AcGePoint2d& q = clip.polygon[i % clip.polygon.size()];
            chain.toWorldPoint(apply(clipToWorld, AcGePoint3d(q.x, q.y, 0.0)));
        }
    }
    m_clips.push_back(std::move(clip));
    if ((m_flags & kDrawWithTraits) && m_depth > 0) m_sink->pushClipBoundary(boundary);
    return m_aborted;
}

void AcGiLineStream::popClipBoundary() {
    // The same guard as for transforms: a drawable cannot take off a boundary pushed outside it.
    if (m_clips.size() <= top().clipDepth) return;
    m_clips.pop_back();
    if ((m_flags & kDrawWithTraits) && m_depth > 0) m_sink->popClipBoundary();
}

// The linetype's dashes of a frame's lines, when the stream draws linetypes:
// the linetype's own lengths times the entity's and the drawing's scales.
void AcGiLineStream::applyLinetype(const Frame& f) {
    if (!(m_flags & kDrawLinetypes) || !m_context || &f == &m_frames[0]) {
        m_dashes.clear();
        return;
    }
    const AcDbObjectId linetype = f.eff.linetype;
    double scale = f.eff.linetypeScale;
    // An entity scale that is zero, negative or not finite counts as 1; the drawing's own scale is
    // then multiplied in.
    if (!std::isfinite(scale) || !(scale > 0.0)) scale = 1.0;
    scale *= m_context->linetypeScale();
    if (linetype == m_dashLinetype && scale == m_dashScale) {
        // The pattern is loaded, or the linetype is known to have none. A pattern switched off at
        // frame 0 keeps its lengths, so it fails both tests and is loaded again below.
        if (m_dashes.isOn() || m_dashLengths.empty()) return;
    }
    m_dashLinetype = linetype;
    m_dashScale = scale;
    if (linetype.isNull() || !m_context->linetypeDashes(linetype, m_dashLengths)) m_dashLengths.clear();
    // set refuses a pattern without a gap or without length. Emptying m_dashLengths then records
    // the linetype as continuous for the check above.
    if (m_dashLengths.empty() || !m_dashes.set(m_dashLengths, scale)) {
        m_dashes.clear();
        m_dashLengths.clear();
    }
    m_dashTexts.clear();
    if (m_dashes.isOn()) m_context->linetypeTexts(linetype, m_dashTexts);
}

// A linetype's text where its dash begins on a line (world coordinates),
// turned with the line unless its rotation is absolute.
void AcGiLineStream::dashText(const AcGiLinetypeText& t, const AcGePoint3d& at, const AcGeVector3d& along) {
    const double s = m_dashScale;
    // The normal of the plane the text lies in: the model's Z axis carried into the world. One
    // flattened to nothing or not finite is replaced by the world's Z.
    AcGeVector3d n = m_identity ? AcGeVector3d::kZAxis : applyLinear(m_world, AcGeVector3d::kZAxis);
    if (n.isZeroLength() || !finite(n)) n = AcGeVector3d::kZAxis;
    n = n.normal();
    // Points to the left of the line as seen against the normal: for a line along +X in the XY
    // plane it is +Y.
    const AcGeVector3d across = n.crossProduct(along);
    AcGeVector3d base = along;
    if (t.absolute) {
        AcGeVector3d unused;
        planeAxes(n, base, unused);
    }
    // Turns base about the normal by the rotation: along +X a rotation of pi / 2 gives cos 0 and
    // sin 1, so the text runs along +Y.
    const AcGeVector3d direction = base * std::cos(t.rotation) + n.crossProduct(base) * std::sin(t.rotation);
    // The offsets follow the line even when the rotation is absolute, and are scaled like the
    // dashes.
    const AcGePoint3d origin = at + along * (t.offsetX * s) + across * (t.offsetY * s);
    // Drawn in world coordinates, and without touching an area being gathered.
    const AcGeMatrix3d world = m_world;
    const bool identity = m_identity, scaleKnown = m_scaleKnown;
    const double worldScale = m_scale;
    std::vector<AcGePoint3d> fillPoints;
    std::vector<std::uint32_t> fillLoops;
    // shell draws a hole's outline while the outer loop already waits in m_fillPoints; a dash text
    // on that outline would clear it, so the gathered area is put aside and brought back
    // afterwards.
    fillPoints.swap(m_fillPoints);
    fillLoops.swap(m_fillLoops);
    // text takes model coordinates, but the origin and directions here are already in the world,
    // so it has to see an identity transform.
    m_world = AcGeMatrix3d();
    m_identity = m_scaleKnown = true;
    m_scale = 1.0;
    // text sets m_inText while it runs, so its strokes are not dashed and cannot lead back here.
    // It leaves the flag false, which is what it was: line comes this way only outside text.
    text(origin, n, direction, t.height * s, 1.0, 0.0, t.text.c_str(), t.font);
    m_world = world;
    m_identity = identity;
    m_scaleKnown = scaleKnown;
    m_scale = worldScale;
    fillPoints.swap(m_fillPoints);
    fillLoops.swap(m_fillLoops);
}

void AcGiLineStream::line(const AcGePoint3d& start, const AcGePoint3d& end) {
    if (m_suppressed || m_aborted) return;
    if (m_dashes.isOn() && !m_inText) {
        // Both the period and the lines being cut are in world units, so a block's scale does not
        // stretch its dashes.
        m_shortestDashPeriod = std::min(m_shortestDashPeriod, m_dashes.period());
        auto solid = [this](const AcGePoint3d& a, const AcGePoint3d& b) { solidLine(a, b); };
        if (m_dashTexts.empty()) {
            m_dashes.cut(start, end, solid);
        } else {
            m_dashes.cut(start, end, solid, [this](std::size_t dash, const AcGePoint3d& at, const AcGeVector3d& along) {
                // Several texts may sit on one dash; its index in the pattern picks out those that
                // begin here.
                for (std::size_t i = 0; i < m_dashTexts.size(); ++i)
                    if (m_dashTexts[i].dash == dash) dashText(m_dashTexts[i], at, along);
            });
        }
        return;
    }
    solidLine(start, end);
}

// Comes after dashing, so the pattern is counted from the line's true start and does not shift
// when a boundary cuts the line.
void AcGiLineStream::solidLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    if (!m_clips.empty()) {
        clippedLine(start, end);
        return;
    }
    ++m_lineCount;
    m_sink->wcsLine(start, end);
}

// Keeps the parts of a line inside every active boundary: the parameter
// range within the depth limits, cut where the line crosses the polygon's
// edges, each piece kept when its middle is inside.
void AcGiLineStream::clippedLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    // Ranges of the parameter along the line, 0 at start and 1 at end. Each boundary narrows them,
    // and a boundary that is not convex can split one into several.
    std::vector<std::pair<double, double>> keep{{0.0, 1.0}};
    for (const Clip& clip : m_clips) {
        AcGePoint3d a = apply(clip.worldToClip, start), b = apply(clip.worldToClip, end);
        double lo = 0.0, hi = 1.0;
        auto limit = [&](double za, double zb, double bound, bool keepBelow) {
            // Both are distances to the limit, positive on the kept side. For z from 0 to 10 with
            // z up to 4 kept, fa = 4 and fb = -6, so hi becomes 4 / 10 = 0.4.
            double fa = keepBelow ? bound - za : za - bound, fb = keepBelow ? bound - zb : zb - bound;
            if (fa < 0 && fb < 0) {
                // An hi below lo makes the test further down fail, so the boundary keeps nothing.
                hi = -1.0;
                return;
            }
            if (fa < 0) lo = std::max(lo, fa / (fa - fb));
            if (fb < 0) hi = std::min(hi, fa / (fa - fb));
        };
        if (clip.front) limit(a.z, b.z, clip.frontZ, true);
        if (clip.back) limit(a.z, b.z, clip.backZ, false);
        std::vector<std::pair<double, double>> inside;
        if (lo < hi) {
            if (clip.polygon.empty()) {
                inside.push_back({lo, hi});
            } else {
                std::vector<double> cuts{lo, hi};
                const auto& poly = clip.polygon;
                double dx = b.x - a.x, dy = b.y - a.y;
                for (std::size_t i = 0; i < poly.size(); ++i) {
                    const AcGePoint2d& p = poly[i];
                    const AcGePoint2d& q = poly[(i + 1) % poly.size()];
                    double ex = q.x - p.x, ey = q.y - p.y;
                    double den = dx * ey - dy * ex;
                    // The line runs along or beside this edge and has no single crossing with it;
                    // the middle test below decides instead.
                    if (den == 0.0) continue;
                    // t is the place on the line and s the place on the edge. A line from (0,0) to
                    // (10,0) against the edge from (4,-1) to (4,1) has den = 20, t = 8 / 20 = 0.4
                    // and s = 10 / 20 = 0.5.
                    double t = ((p.x - a.x) * ey - (p.y - a.y) * ex) / den;
                    double s = ((p.x - a.x) * dy - (p.y - a.y) * dx) / den;
                    if (t > lo && t < hi && s >= 0.0 && s <= 1.0) cuts.push_back(t);
                }
                std::sort(cuts.begin(), cuts.end());
                // Counts the edges to the right of the point; an odd number means inside. This
                // works for either direction of the polygon and for concave ones. Level edges fail
                // the first test, so the division is never by zero.
                auto contains = [&](double x, double y) {
                    bool in = false;
                    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
                        if ((poly[i].y > y) != (poly[j].y > y) &&
                            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
                            in = !in;
                    }
                    return in;
                };
                for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
                    double t0 = cuts[k], t1 = cuts[k + 1];
                    if (t1 < t0) continue;
                    // No edge crosses between two neighbouring cuts, so the middle speaks for the
                    // whole piece. With crossings at 0.2 and 0.6 of a convex polygon, only the
                    // piece between them is kept.
                    double tm = 0.5 * (t0 + t1);
                    if (!contains(a.x + dx * tm, a.y + dy * tm)) continue;
                    // Joins neighbouring kept pieces, so that a line touching a corner from inside
                    // is not delivered in two parts.
                    if (!inside.empty() && inside.back().second >= t0) inside.back().second = t1;
                    else inside.push_back({t0, t1});
                }
            }
        }
        std::vector<std::pair<double, double>> next;
        for (const auto& k : keep)
            for (const auto& i : inside) {
                // The overlap of what earlier boundaries kept with what this one keeps: a line has
                // to be inside all of them.
                double t0 = std::max(k.first, i.first), t1 = std::min(k.second, i.second);
                if (t0 <= t1) next.push_back({t0, t1});
            }
        keep.swap(next);
        if (keep.empty()) return;
    }
    for (const auto& k : keep) {
        ++m_lineCount;
        // Cut from the original world points, so going to clip space and back adds no rounding.
        // Each piece counts as a line.
        m_sink->wcsLine(lerp(start, end, k.first), lerp(start, end, k.second));
    }
}

// ---------------------------------------------------------------------------
// Fills

// Whether the areas drawn now are filled.
bool AcGiLineStream::filling() const {
    // Needs a drawable on the stack, lines that are not held back and a fill type of always; the
    // primitives ask this for each area they draw.
    return m_depth > 0 && !m_suppressed && !m_aborted && top().eff.fillType == kAcGiFillAlways;
}

namespace {
// Keeps the part of a loop on the inner side of the clip polygon's edge from
// a to b; `turn` is the polygon's orientation (1 counterclockwise, -1 clockwise).
void clipLoop(std::vector<AcGePoint3d>& loop, const AcGePoint2d& a, const AcGePoint2d& b, double turn) {
    std::vector<AcGePoint3d> kept;
    // Positive to the left of the edge, the inner side of a counterclockwise polygon; turn flips
    // it for a clockwise one. Only x and y decide, while z is carried along.
    auto side = [&](const AcGePoint3d& p) { return turn * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)); };
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const AcGePoint3d& p = loop[i];
        const AcGePoint3d& q = loop[(i + 1) % loop.size()];
        const double sp = side(p), sq = side(q);
        if (sp >= 0.0) kept.push_back(p);
        // The loop crosses the edge here, at the share sp / (sp - sq) of the way: sides of 2 and
        // -6 put the new point a quarter of the way from p to q.
        if ((sp >= 0.0) != (sq >= 0.0)) kept.push_back(lerp(p, q, sp / (sp - sq)));
    }
    loop.swap(kept);
}
}  // namespace

// Delivers the area gathered in m_fillPoints and m_fillLoops, cut to the
// active clip boundaries edge by edge (exact for convex boundaries, which
// clipped blocks and viewports have).
void AcGiLineStream::fillArea() {
    // One bad point drops the whole area, holes included; there is no sensible way to close a loop
    // around it.
    for (const AcGePoint3d& p : m_fillPoints)
        if (!finite(p)) return;
    if (!m_clips.empty()) {
        std::vector<AcGePoint3d> points;
        std::vector<std::uint32_t> loops;
        std::size_t at = 0;
        for (std::uint32_t size : m_fillLoops) {
            std::vector<AcGePoint3d> loop(m_fillPoints.begin() + static_cast<std::ptrdiff_t>(at),
                                          m_fillPoints.begin() + static_cast<std::ptrdiff_t>(at + size));
            // Moved on before the loop is cut, so the next loop starts at the right point whatever
            // becomes of this one.
            at += size;
            for (const Clip& clip : m_clips) {
                const auto& poly = clip.polygon;
                // Only the polygon cuts an area: a boundary without one is passed over, and the
                // depth limits act on lines alone.
                if (poly.size() < 3 || loop.empty()) continue;
                for (AcGePoint3d& p : loop) p = apply(clip.worldToClip, p);
                // Twice the signed area, used just for its sign: the corners (1,3), (4,3), (4,5),
                // (1,5) give -9 + 8 + 15 - 2 = 12, which is positive and so counterclockwise.
                double area = 0.0;
                for (std::size_t i = 0; i < poly.size(); ++i)
                    area += poly[i].x * poly[(i + 1) % poly.size()].y - poly[(i + 1) % poly.size()].x * poly[i].y;
                for (std::size_t i = 0; i < poly.size() && !loop.empty(); ++i)
                    clipLoop(loop, poly[i], poly[(i + 1) % poly.size()], area < 0.0 ? -1.0 : 1.0);
                // The loop returns to world coordinates after each boundary, as the next one
                // starts from there.
                const AcGeMatrix3d back = clip.worldToClip.inverse();
                for (AcGePoint3d& p : loop) p = apply(back, p);
            }
            // Fewer than three points enclose nothing, so the loop is left out while the others go
            // on.
            if (loop.size() < 3) continue;
            points.insert(points.end(), loop.begin(), loop.end());
            loops.push_back(static_cast<std::uint32_t>(loop.size()));
        }
        // The cut area takes the place of the gathered one, so a caller has to clear and gather
        // again before it delivers another.
        m_fillPoints.swap(points);
        m_fillLoops.swap(loops);
    }
    if (!m_fillLoops.empty())
        m_sink->wcsFill(m_fillPoints.data(), m_fillLoops.data(), static_cast<std::uint32_t>(m_fillLoops.size()));
}

// ---------------------------------------------------------------------------
// Primitives

std::uint32_t AcGiLineStream::segmentsFor(double radius, double sweep) {
    double step = m_stepAngle;
    if (m_maxDeviation > 0.0) {
        // A fixed deviation is a length in the world, so the radius is brought to world size
        // first. Radius 10 at scale 2 with a deviation of 0.1 gives the fraction 0.005, a step of
        // about 0.2 and 32 lines for a circle.
        double worldRadius = radius * scale();
        double fraction = worldRadius > 0.0 ? m_maxDeviation / worldRadius : m_chordTolerance;
        fraction = std::clamp(fraction, kFinestFraction, kCoarsestFraction);
        step = 2.0 * std::acos(1.0 - fraction);
    }
    // The small deduction keeps a sweep that is an exact multiple of the step from gaining a line
    // through rounding: pi / 2 at a step of pi / 4 stays at two.
    double n = std::ceil(std::fabs(sweep) / step - 1e-9);
    return static_cast<std::uint32_t>(std::max(1.0, n));
}

void AcGiLineStream::arcPoints(Chain& chain, const AcGePoint3d& center, const AcGeVector3d& xAxis,
                               const AcGeVector3d& yAxis, double start, double sweep, double radius) {
    // The division of a sweep depends on the radius only with a fixed deviation.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &sweep, sizeof bits);
    // The bits of the sweep choose a slot. Two sweeps may share one: the stored sweep is compared
    // below, so a clash costs a new calculation and not a wrong arc.
    SweepCache& sc = m_sweepCache[(bits ^ (bits >> 29) ^ (bits >> 47)) % kSweepCacheSize];
    if (sc.sweep != sweep || m_maxDeviation > 0.0 || sc.segments == 0) {
        sc.sweep = sweep;
        sc.segments = segmentsFor(radius, sweep);
        // Keeps the sign of the sweep, so negative sweeps run clockwise with the same code.
        double step = sweep / sc.segments;
        sc.stepCos = std::cos(step);
        sc.stepSin = std::sin(step);
        sc.sweepCos = std::cos(sweep);
        sc.sweepSin = std::sin(sweep);
    }
    const std::uint32_t n = sc.segments;
    ++m_curveCount;
    // The model transform applied once to the centre and axes: the points come out in world coordinates.
    const AcGePoint3d wc = toWorld(center);
    // The axes are transformed apart from each other, so an uneven scale turns the circle into the
    // right ellipse without further work.
    const AcGeVector3d wx = m_identity ? xAxis : applyLinear(m_world, xAxis);
    const AcGeVector3d wy = m_identity ? yAxis : applyLinear(m_world, yAxis);
    double c = 1.0, s = 0.0;
    if (start != 0.0) {
        c = std::cos(start);
        s = std::sin(start);
    }
    const double dc = sc.stepCos, ds = sc.stepSin;
    const AcGePoint3d first(wc.x + wx.x * c + wy.x * s, wc.y + wx.y * c + wy.y * s, wc.z + wx.z * c + wy.z * s);
    AcGePoint3d last;
    if (std::fabs(sweep) >= kTwoPi) {
        // A whole turn ends on the very same point, bit for bit, so the outline closes without a
        // gap.
        last = first;
    } else {
        // cos and sin of start + sweep by the sum rule.
        double ce = c * sc.sweepCos - s * sc.sweepSin, se = s * sc.sweepCos + c * sc.sweepSin;
        last = AcGePoint3d(wc.x + wx.x * ce + wy.x * se, wc.y + wx.y * ce + wy.y * se, wc.z + wx.z * ce + wy.z * se);
    }
    // Whole arcs of finite points go straight to the sink; others through the chain's checks.
    if (chain.isDirect() && !m_aborted && finite(wc) && finite(AcGePoint3d(wx.x + wy.x, wx.y + wy.y, wx.z + wy.z)) &&
        std::isfinite(c + s + dc + ds) && !chain.hasPoint()) {
        AcGiStreamSink* sink = m_sink;
        AcGePoint3d prev = first;
        for (std::uint32_t i = 1; i < n; ++i) {
            // Turns the current direction by one step through the sum rule, with no sine or cosine
            // call per point. The sine needs the old cosine, hence nc. The last point is computed
            // from the whole sweep, so rounding gathered here does not reach the end.
            double nc = c * dc - s * ds;
            s = s * dc + c * ds;
            c = nc;
            const AcGePoint3d p(wc.x + wx.x * c + wy.x * s, wc.y + wx.y * c + wy.y * s, wc.z + wx.z * c + wy.z * s);
            sink->wcsLine(prev, p);
            prev = p;
        }
        sink->wcsLine(prev, last);
        m_lineCount += n;
        chain.setLast(last);
        return;
    }
    // The slower way, for dashes, clipping, a chain already begun or values that are not finite.
    // The points are in world coordinates already, so they must not go through to, which would
    // transform them twice.
    chain.toWorldPoint(first);
    for (std::uint32_t i = 1; i < n; ++i) {
        double nc = c * dc - s * ds;
        s = s * dc + c * ds;
        c = nc;
        chain.toWorldPoint(AcGePoint3d(wc.x + wx.x * c + wy.x * s, wc.y + wx.y * c + wy.y * s, wc.z + wx.z * c + wy.z * s));
    }
    chain.toWorldPoint(last);
}

bool AcGiLineStream::finishArc(const AcGePoint3d& center, const AcGePoint3d& first, const AcGePoint3d& last,
                               AcGiArcType arcType) {
    // The arc itself is drawn already. A sector adds its two radii by way of the centre, a chord
    // the straight line back, and a plain arc nothing. The points are model coordinates.
    if (arcType == kAcGiArcSector) {
        Chain chain(*this);
        chain.to(last);
        chain.to(center);
        chain.to(first);
    } else if (arcType == kAcGiArcChord) {
        Chain chain(*this);
        chain.to(last);
        chain.to(first);
    }
    return m_aborted;
}

bool AcGiLineStream::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) {
    if (m_aborted) return true;
    // The negated comparison also turns away a NaN radius. True is kept for an abort, so bad input
    // returns false with nothing drawn.
    if (!(radius > 0.0) || !std::isfinite(radius) || !finite(center) || !finite(normal)) return false;
    AcGeVector3d x, y;
    planeAxes(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal, x, y);
    Chain chain(*this);
    arcPoints(chain, center, x * radius, y * radius, 0.0, kTwoPi, radius);
    return m_aborted;
}

bool AcGiLineStream::circle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third) {
    AcGePoint3d center;
    AcGeVector3d normal;
    // Points in a line have no circle and nothing is drawn, whereas the arc through three points
    // falls back to its chord.
    if (!circleThrough(first, second, third, center, normal)) return m_aborted;
    return circle(center, first.distanceTo(center), normal);
}

bool AcGiLineStream::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                 const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) {
    if (m_aborted) return true;
    if (!(radius > 0.0) || !std::isfinite(radius) || !finite(center) || !finite(normal) || !finite(startVector) ||
        !std::isfinite(sweepAngle) || sweepAngle == 0.0)
        return false;
    AcGeVector3d x, y;
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0 && startVector.z == 0.0 &&
        (startVector.x != 0.0 || startVector.y != 0.0)) {
        // In the world's plane: the start vector gives both axes.
        double l = std::sqrt(startVector.x * startVector.x + startVector.y * startVector.y);
        x = AcGeVector3d(startVector.x / l, startVector.y / l, 0.0);
        // x turned a quarter to the left: the start vector (3,4,0) has length 5 and gives x =
        // (0.6, 0.8) and y = (-0.8, 0.6).
        y = AcGeVector3d(-x.y, x.x, 0.0);
    } else {
        AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
        // Takes out the part along the normal, so a start vector leaning out of the plane is laid
        // into it. One that runs along the normal leaves nothing, and the plane's own x axis is
        // used.
        x = startVector - n * startVector.dotProduct(n);
        if (x.isZeroLength()) planeAxes(n, x, y);
        x = x.normal();
        y = n.crossProduct(x).normal();
    }
    // More than a full turn would draw over itself, and arcPoints closes the arc exactly at a full
    // turn.
    double sweep = std::clamp(sweepAngle, -kTwoPi, kTwoPi);
    Chain chain(*this);
    arcPoints(chain, center, x * radius, y * radius, 0.0, sweep, radius);
    return finishArc(center, center + x * radius,
                     center + x * (radius * std::cos(sweep)) + y * (radius * std::sin(sweep)), arcType);
}

bool AcGiLineStream::circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                                 AcGiArcType arcType) {
    if (m_aborted) return true;
    AcGePoint3d center;
    AcGeVector3d normal;
    if (!circleThrough(start, point, end, center, normal)) {
        // Three points in a line: the chord is all there is.
        Chain chain(*this);
        chain.to(start);
        chain.to(end);
        return m_aborted;
    }
    // The normal comes from the order start, point, end, so going counterclockwise about it passes
    // through the middle point; y completes the axes for measuring that way.
    AcGeVector3d x = start - center, y = normal.crossProduct(x);
    AcGeVector3d toEnd = end - center;
    double sweep = std::atan2(toEnd.dotProduct(y.normal()), toEnd.dotProduct(x.normal()));
    // For start (1,0), point (-1,0) and end (0,-1) the angle comes out as -pi / 2; adding a full
    // turn gives 3 pi / 2, the way round that meets the middle point.
    if (sweep <= 0.0) sweep += kTwoPi;
    return circularArc(center, x.length(), normal, x, sweep, arcType);
}

bool AcGiLineStream::ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                                   const AcGeVector3d& minorAxis, double startParam, double endParam,
                                   AcGiArcType arcType) {
    if (m_aborted) return true;
    if (!finite(center) || !finite(majorAxis) || !finite(minorAxis) || !std::isfinite(startParam) ||
        !std::isfinite(endParam))
        return false;
    // The longer half axis strays furthest from its chords, so it sets the number of lines.
    double radius = std::max(majorAxis.length(), minorAxis.length());
    if (!(radius > 0.0)) return false;
    double sweep = endParam - startParam;
    // Adds as many whole turns as it takes to run forwards: from 3 pi / 2 to pi / 2 is -pi, which
    // becomes pi. Equal parameters stay at 0 and mean the whole ellipse on the next line.
    if (sweep < 0.0) sweep += kTwoPi * std::ceil(-sweep / kTwoPi);
    if (sweep <= 0.0 || sweep > kTwoPi) sweep = kTwoPi;
    Chain chain(*this);
    arcPoints(chain, center, majorAxis, minorAxis, startParam, sweep, radius);
    double e = startParam + sweep;
    return finishArc(center, center + majorAxis * std::cos(startParam) + minorAxis * std::sin(startParam),
                     center + majorAxis * std::cos(e) + minorAxis * std::sin(e), arcType);
}

bool AcGiLineStream::polyline(std::uint32_t count, const AcGePoint3d* points, const AcGeVector3d*, long) {
    if (m_aborted) return true;
    if (!points || count == 0) return false;
    Chain chain(*this);
    // A single point goes in twice and gives a line without length, a dot; under a linetype it
    // shows when the pattern is in a dash there.
    if (count == 1) {
        chain.to(points[0]);
        chain.to(points[0]);
        return m_aborted;
    }
    for (std::uint32_t i = 0; i < count; ++i) chain.vertex(points[i]);
    return m_aborted;
}

bool AcGiLineStream::polygon(std::uint32_t count, const AcGePoint3d* points) {
    if (m_aborted) return true;
    // Null, empty, and single-point input are left to polyline, which has the rules for them.
    if (!points || count < 2) return polyline(count, points);
    Chain chain(*this);
    // The index wraps round, so the last line leads back to the first point.
    for (std::uint32_t i = 0; i <= count; ++i) chain.vertex(points[i % count]);
    if (count >= 3 && filling()) {
        m_fillPoints.clear();
        m_fillLoops.assign(1, count);
        // fillArea and the sink expect world coordinates; the closing point is not repeated in a
        // loop.
        for (std::uint32_t i = 0; i < count; ++i) m_fillPoints.push_back(toWorld(points[i]));
        fillArea();
    }
    return m_aborted;
}

bool AcGiLineStream::mesh(std::uint32_t rows, std::uint32_t columns, const AcGePoint3d* points) {
    if (m_aborted) return true;
    if (!points || rows == 0 || columns == 0) return false;
    // Points are stored row by row: with 4 columns, row 2 column 1 is point 9. Rows are drawn
    // first, then columns, so a 3 by 4 mesh gives 9 + 8 = 17 lines.
    for (std::uint32_t r = 0; r < rows; ++r) {
        Chain chain(*this);
        for (std::uint32_t c = 0; c < columns; ++c) chain.to(points[r * columns + c]);
    }
    for (std::uint32_t c = 0; c < columns; ++c) {
        Chain chain(*this);
        for (std::uint32_t r = 0; r < rows; ++r) chain.to(points[r * columns + c]);
    }
    return m_aborted;
}

bool AcGiLineStream::shell(std::uint32_t vertexCount, const AcGePoint3d* points, std::uint32_t faceListSize,
                           const std::int32_t* faceList) {
    if (m_aborted) return true;
    if (!points || !faceList) return false;
    // Filled, each face with a positive count begins an area and the faces
    // with negative counts after it are its holes.
    const bool fill = filling();
    m_fillPoints.clear();
    m_fillLoops.clear();
    std::uint32_t i = 0;
    while (i < faceListSize) {
        std::int32_t n = faceList[i++];
        // Widened before the sign is turned, since the smallest 32-bit number has no positive
        // counterpart.
        std::uint32_t count = static_cast<std::uint32_t>(n < 0 ? -static_cast<std::int64_t>(n) : n);
        // Compared with what is left rather than by adding to i, which could overflow.
        if (count > faceListSize - i) break;  // a face list that runs past its end
        // A face with too few points or an index out of range is skipped whole; its count still
        // moves i on to the next face.
        bool valid = count >= 2;
        for (std::uint32_t k = 0; k < count && valid; ++k)
            valid = faceList[i + k] >= 0 && static_cast<std::uint32_t>(faceList[i + k]) < vertexCount;
        if (valid) {
            Chain chain(*this);
            for (std::uint32_t k = 0; k <= count; ++k) chain.to(points[faceList[i + k % count]]);
            if (fill && count >= 3) {
                // A new outer face completes the area before it. The list 4,0,1,2,3,-3,4,5,6
                // gathers loops of 4 and 3 points and delivers them as one area with a hole.
                if (n > 0 && !m_fillLoops.empty()) {
                    fillArea();
                    m_fillPoints.clear();
                    m_fillLoops.clear();
                }
                // A hole with no outer face gathered before it has its outline drawn but takes no
                // part in a fill.
                if (n > 0 || !m_fillLoops.empty()) {
                    for (std::uint32_t k = 0; k < count; ++k) m_fillPoints.push_back(toWorld(points[faceList[i + k]]));
                    m_fillLoops.push_back(count);
                }
            }
        }
        i += count;
    }
    // No further face comes to trigger the last area, so it is delivered here.
    if (fill && !m_fillLoops.empty() && !m_aborted) fillArea();
    return m_aborted;
}

bool AcGiLineStream::text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                          double height, double width, double oblique, const char* message) {
    return text(position, normal, direction, height, width, oblique, message, nullptr);
}

bool AcGiLineStream::text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                          double height, double width, double oblique, const char* message, const AcGiTextFont* font) {
    if (m_aborted) return true;
    if (!message || !*message || !(height > 0.0) || !std::isfinite(height) || !finite(position) || !finite(normal) ||
        !finite(direction))
        return false;
    // A negative width is kept: it mirrors the text along its baseline.
    if (!std::isfinite(width) || width == 0.0) width = 1.0;
    if (!std::isfinite(oblique)) oblique = 0.0;
    // The tangent grows without limit towards 90 degrees; at 85 it is about 11.4, which still
    // gives usable outlines.
    oblique = std::clamp(oblique, -85.0 * kPi / 180.0, 85.0 * kPi / 180.0);
    AcGeVector3d x, y;
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0 && direction.z == 0.0 &&
        (direction.x != 0.0 || direction.y != 0.0)) {
        double l = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        x = AcGeVector3d(direction.x / l, direction.y / l, 0.0);
        y = AcGeVector3d(-x.y, x.x, 0.0);
    } else {
        AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
        // The text runs along the part of its direction that lies in the plane; a direction along
        // the normal falls back to the plane's x axis.
        x = direction - n * direction.dotProduct(n);
        if (x.isZeroLength()) {
            AcGeVector3d unused;
            planeAxes(n, x, unused);
        }
        x = x.normal();
        y = n.crossProduct(x).normal();
    }
    const double slant = oblique == 0.0 ? 0.0 : std::tan(oblique);
    // In world coordinates from the start, for a capital height of 1: each
    // outline point is then two multiply-adds; the stroke font's grid is a sixth of that.
    const AcGeVector3d ux = m_identity ? x * (height * width) : applyLinear(m_world, x * (height * width));
    // The up axis leans by the slant, without the width factor: at height 2 and 45 degrees the top
    // of a capital moves 2 to the right.
    const AcGeVector3d uy = m_identity ? x * (height * slant) + y * height : applyLinear(m_world, x * (height * slant) + y * height);
    const AcGeVector3d sx = ux / AcGiStrokeFont::kCapHeight, sy = uy / AcGiStrokeFont::kCapHeight;
    const AcGePoint3d start = toWorld(position);
    const AcGiStrokeFont& strokeFont = AcGiStrokeFont::instance();
    // Outlines are filled as the text's own area, whatever the fill type.
    const bool fill = font && m_depth > 0 && !m_suppressed;
    std::string_view msg(message);
    // Has to be set before the first Chain below is built, since Chain looks at it to pass by the
    // linetype's dashes.
    m_inText = true;
    double advance = 0.0;
    for (std::size_t pos = 0; pos < msg.size() && !m_aborted;) {
        // Moves pos on past the character it reads; the loop has no step of its own.
        char32_t c = AcGiStrokeFont::nextCodePoint(msg, pos);
        const AcGePoint3d origin = start + ux * advance;
        auto at = [&](const AcGeVector3d& gx, const AcGeVector3d& gy, double px, double py) {
            return AcGePoint3d(origin.x + gx.x * px + gy.x * py, origin.y + gx.y * px + gy.y * py,
                               origin.z + gx.z * px + gy.z * py);
        };
        // Chosen character by character: one the font has no outline for is drawn by the stroke
        // font in the same line of text.
        if (const AcGiTextFont::Glyph* outline = font ? font->glyph(c) : nullptr) {
            if (fill) {
                m_fillPoints.clear();
                m_fillLoops.clear();
            }
            std::size_t first = 0;
            for (std::uint32_t size : outline->loopSizes) {
                Chain chain(*this);
                for (std::uint32_t p = 0; p <= size; ++p) {
                    const float* xy = &outline->xy[2 * (first + p % size)];
                    chain.toWorldPoint(at(ux, uy, xy[0], xy[1]));
                    // The outline returns to its first point, but the fill loop leaves that repeat
                    // out.
                    if (fill && p < size) m_fillPoints.push_back(at(ux, uy, xy[0], xy[1]));
                }
                if (fill) m_fillLoops.push_back(size);
                first += size;
            }
            // All loops of a character go out as one area, so the inside of an "o" is a loop of it
            // and not an area of its own.
            if (fill && !m_fillLoops.empty()) fillArea();
            advance += outline->advance;
            continue;
        }
        const AcGiStrokeFont::Stroke* strokes = nullptr;
        std::uint32_t count = 0;
        if (strokeFont.glyph(c, strokes, count)) {
            for (std::uint32_t k = 0; k < count; ++k) {
                Chain chain(*this);
                const float* xy = strokes[k].xy;
                for (std::uint32_t p = 0; p < strokes[k].count; ++p) chain.toWorldPoint(at(sx, sy, xy[2 * p], xy[2 * p + 1]));
            }
        } else {
            // A character neither font knows shows as an empty box of a glyph's width and a
            // capital's height, so the text keeps its place and its length.
            const double w = AcGiStrokeFont::kGlyphWidth, h = AcGiStrokeFont::kCapHeight;
            Chain chain(*this);
            chain.toWorldPoint(origin);
            chain.toWorldPoint(origin + sx * w);
            chain.toWorldPoint(origin + sx * w + sy * h);
            chain.toWorldPoint(origin + sy * h);
            chain.toWorldPoint(origin);
        }
        // Brought from the stroke grid to capital heights, the unit in which outline fonts
        // advance; the text's width factor is already in ux.
        advance += AcGiStrokeFont::kAdvance / AcGiStrokeFont::kCapHeight;
    }
    m_inText = false;
    return m_aborted;
}

bool AcGiLineStream::xline(const AcGePoint3d& first, const AcGePoint3d& second) {
    if (m_aborted) return true;
    AcGeVector3d d = second - first;
    if (!finite(first) || !finite(d) || d.isZeroLength()) return false;
    // Brought to length 1 first, so how far apart the two points are does not matter. The result
    // is in model units, so a scaled block scales it too.
    d = d.normal() * m_infiniteLength;
    Chain chain(*this);
    chain.to(first - d);
    chain.to(first + d);
    return m_aborted;
}

bool AcGiLineStream::ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) {
    if (m_aborted) return true;
    AcGeVector3d d = throughPoint - basePoint;
    // Two equal points give no direction, so nothing is drawn.
    if (!finite(basePoint) || !finite(d) || d.isZeroLength()) return false;
    Chain chain(*this);
    chain.to(basePoint);
    chain.to(basePoint + d.normal() * m_infiniteLength);
    return m_aborted;
}

bool AcGiLineStream::nurbs(int degree, const double* knots, std::uint32_t knotCount,
                           const AcGePoint3d* controlPoints, std::uint32_t controlCount, const double* weights) {
    if (m_aborted) return true;
    AcGiSplineEvaluator spline;
    // Comes before the control points are read below: nothing is drawn from input the evaluator
    // turns down.
    if (!spline.set(degree, knots, knotCount, controlPoints, controlCount, weights)) return false;
    // The curve's size stands in for a radius: half the diagonal of its control points' box.
    AcGePoint3d lo = controlPoints[0], hi = controlPoints[0];
    for (std::uint32_t i = 1; i < controlCount; ++i) {
        const AcGePoint3d& p = controlPoints[i];
        lo = AcGePoint3d(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = AcGePoint3d(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    double size = 0.5 * lo.distanceTo(hi);
    // For a box from (0,0) to (6,8) the diagonal is 10 and size 5; a chord tolerance of 0.01 then
    // allows the lines to stray by 0.05.
    double tolerance = m_chordTolerance * size;
    // The fixed deviation is a world length while the curve is sampled in model coordinates: 0.1
    // at scale 2 becomes 0.05.
    if (m_maxDeviation > 0.0 && scale() > 0.0) tolerance = m_maxDeviation / scale();
    // Control points that all coincide give a size of 0; the sampling still gets a positive
    // tolerance.
    if (!(tolerance > 0.0)) tolerance = 1e-9;
    std::vector<AcGePoint3d> points;
    spline.sample(tolerance, points);
    ++m_curveCount;
    Chain chain(*this);
    // Uses to and not vertex, so that the dashes flow along the curve instead of starting again at
    // each sample point.
    for (const AcGePoint3d& p : points) chain.to(p);
    return m_aborted;
}

bool AcGiLineStream::worldLine(const AcGePoint3d points[2]) {
    if (m_aborted) return true;
    if (!points) return false;
    Chain chain(*this);
    // The points are world coordinates already and skip the model transform; clipping, dashes and
    // a layer that is off still apply.
    chain.toWorldPoint(points[0]);
    chain.toWorldPoint(points[1]);
    return m_aborted;
}
