/*
 * Draws entities through an AcGiLineStream and passes the resulting lines and trait calls on to an
 * optional output sink. drawEntity() hands the entity to m_lines, which was given this object as
 * its sink and calls back the pushes, pops and wcsLine() here. m_state links the parts:
 * drawEntity() opens and closes the run, abort() ends it early and isActive() decides whether a
 * line goes through. Stacks of view sets, view reps and view directions serve the queries, with or
 * without an output.
 */
#include "host/aec/AecStreamAcad.h"

#include <strings.h>

#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbLinetypeTableRecord.h"
#include "host/db/core/AcDbStub.h"
#include "host/gi/AcGiContext.h"
#include "host/gi/AcGiLineStream.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AecStreamAcad, AcRxObject)

// The stream's questions about layers and linetypes, answered from the
// drawing. Records are read off the id table: a layer open for write
// elsewhere still draws.
struct AecStreamAcad::Context : AcGiContext {
    explicit Context(AcDbDatabase* db) : m_db(db) {}

    static const AcDbObject* live(AcDbObjectId id) {
        return acdbLiveStubObject(id);
    }

    bool layerTraits(AcDbObjectId layerId, AcGiLayerTraits& traits) override {
        const auto* layer = AcDbLayerTableRecord::cast(live(layerId));
        if (!layer) return false;
        AcCmColor color = layer->color();
        traits.colorIndex = color.colorIndex();
        // An index outside 1 to 255 is replaced, so 0 or 256 becomes 7.
        if (traits.colorIndex < 1 || traits.colorIndex > 255) traits.colorIndex = 7;
        traits.hasTrueColor = color.isByColor();
        // Packed as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000. It is filled in whatever
        // the kind of colour; hasTrueColor tells the kinds apart.
        traits.rgb = (std::uint32_t(color.red()) << 16) | (std::uint32_t(color.green()) << 8) | color.blue();
        traits.linetype = layer->linetypeObjectId();
        traits.lineWeight = static_cast<std::int16_t>(layer->lineWeight());
        traits.isOff = layer->isOff();
        traits.isFrozen = layer->isFrozen();
        std::string name;
        layer->getName(name);
        // Layer 0 is known by its exact name. It is told apart because objects on it inside a
        // block take the layer of the block reference.
        traits.isLayerZero = name == "0";
        return true;
    }

    LinetypeKind linetypeKind(AcDbObjectId linetypeId) override {
        const auto* linetype = AcDbLinetypeTableRecord::cast(live(linetypeId));
        // An id that leads to no linetype record is reported as an ordinary linetype, while
        // layerTraits() returns false for a missing layer.
        if (!linetype) return kOtherLinetype;
        std::string name;
        linetype->getName(name);
        if (strcasecmp(name.c_str(), "ByLayer") == 0) return kByLayerLinetype;
        if (strcasecmp(name.c_str(), "ByBlock") == 0) return kByBlockLinetype;
        return kOtherLinetype;
    }

    AcDbDatabase* database() const override { return m_db; }

    AcDbDatabase* m_db;
};

AecStreamAcad::AecStreamAcad(AcDbDatabase* db, AcGiStreamSink* output)
    : m_db(db), m_output(output), m_context(std::make_unique<Context>(db)) {
    // The line stream gets bare pointers to this object and the context. m_lines is declared after
    // m_context, so it is destroyed before the context it points to.
    m_lines = std::make_unique<AcGiLineStream>(this, m_context.get());
}

AecStreamAcad::~AecStreamAcad() = default;

bool AecStreamAcad::drawEntity(AcGiDrawable* entity, int flags) {
    if (!entity) return false;
    // Nested calls (an entity drawing another through the stream) draw
    // inside the running one.
    bool outermost = !(m_state & kDrawing);
    // Only the outermost call clears an earlier abort; a nested one would otherwise revive a run
    // that was stopped. The dragging bit is untouched: state 6 becomes 5.
    if (outermost) m_state = (m_state | kDrawing) & ~unsigned(kAborted);
    bool drew = m_lines->drawEntity(entity, (flags & kDrawWithTraits) ? AcGiLineStream::kDrawWithTraits
                                                                       : AcGiLineStream::kDrawPlain);
    // m_lines may be replaced only here, since during a nested call its own drawEntity() is still
    // running further up. kAborted stays set until the next outermost call.
    if (outermost) {
        m_state &= ~unsigned(kDrawing);
        if (m_state & kAborted) {
            // A fresh line stream: the aborted one draws nothing more.
            m_lines = std::make_unique<AcGiLineStream>(this, m_context.get());
        }
    }
    return drew && !(m_state & kAborted);
}

void AecStreamAcad::abort() {
    m_state |= kAborted;
    m_lines->abort();
}

void AecStreamAcad::wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    // Lines alone are tested against the state; pushes and pops pass without it, so a pop that
    // arrives after an abort still reaches the output.
    if (m_output && isActive()) m_output->wcsLine(start, end);
}

#define AEC_FORWARD(call) \
    if (m_output) m_output->call

void AecStreamAcad::pushLayer(AcDbObjectId id) { AEC_FORWARD(pushLayer(id)); }
void AecStreamAcad::popLayer() { AEC_FORWARD(popLayer()); }
bool AecStreamAcad::drawsEntityTraits() const { return true; }
bool AecStreamAcad::drawsDisplayContext() const { return true; }
bool AecStreamAcad::isForSelection() const { return false; }
void AecStreamAcad::pushColor(int colorIndex) { AEC_FORWARD(pushColor(colorIndex)); }
void AecStreamAcad::popColor() { AEC_FORWARD(popColor()); }
void AecStreamAcad::pushLinetype(AcDbObjectId id) { AEC_FORWARD(pushLinetype(id)); }
void AecStreamAcad::popLinetype() { AEC_FORWARD(popLinetype()); }
void AecStreamAcad::pushFillType(int fillType) { AEC_FORWARD(pushFillType(fillType)); }
void AecStreamAcad::popFillType() { AEC_FORWARD(popFillType()); }
void AecStreamAcad::pushRenderMode(int mode) { AEC_FORWARD(pushRenderMode(mode)); }
void AecStreamAcad::popRenderMode() { AEC_FORWARD(popRenderMode()); }
void AecStreamAcad::pushBodyEdgeColorMode(int mode) { AEC_FORWARD(pushBodyEdgeColorMode(mode)); }
void AecStreamAcad::popBodyEdgeColorMode() { AEC_FORWARD(popBodyEdgeColorMode()); }
void AecStreamAcad::pushBodyFaceColorMode(int mode) { AEC_FORWARD(pushBodyFaceColorMode(mode)); }
void AecStreamAcad::popBodyFaceColorMode() { AEC_FORWARD(popBodyFaceColorMode()); }
void AecStreamAcad::pushGsMarker(int marker) { AEC_FORWARD(pushGsMarker(marker)); }
void AecStreamAcad::popGsMarker() { AEC_FORWARD(popGsMarker()); }
void AecStreamAcad::pushEnt(const AcGiDrawable* entity) { AEC_FORWARD(pushEnt(entity)); }
void AecStreamAcad::popEnt() { AEC_FORWARD(popEnt()); }
void AecStreamAcad::pushMaskProfile(const AcRxObject* profile) { AEC_FORWARD(pushMaskProfile(profile)); }
void AecStreamAcad::popMaskProfile() { AEC_FORWARD(popMaskProfile()); }
void AecStreamAcad::pushViewParams(const AcRxObject* object) { AEC_FORWARD(pushViewParams(object)); }
void AecStreamAcad::popViewParams() { AEC_FORWARD(popViewParams()); }
void AecStreamAcad::pushViewConfig(const AcRxObject* object) { AEC_FORWARD(pushViewConfig(object)); }
void AecStreamAcad::popViewConfig() { AEC_FORWARD(popViewConfig()); }

void AecStreamAcad::pushViewSet(const AcRxObject* object) {
    // The stack holds bare pointers, so a display object must live until its pop. It is kept up
    // even with no output, for currentViewSet().
    m_viewSets.push_back(object);
    AEC_FORWARD(pushViewSet(object));
}

void AecStreamAcad::popViewSet() {
    // An unmatched pop leaves the stack alone, as pop_back() on an empty vector is undefined; it
    // is still forwarded.
    if (!m_viewSets.empty()) m_viewSets.pop_back();
    AEC_FORWARD(popViewSet());
}

void AecStreamAcad::pushViewRep(const AcRxObject* object) {
    m_viewReps.push_back(object);
    AEC_FORWARD(pushViewRep(object));
}

void AecStreamAcad::popViewRep() {
    if (!m_viewReps.empty()) m_viewReps.pop_back();
    AEC_FORWARD(popViewRep());
}

void AecStreamAcad::pushViewDir(const AcGeVector3d& direction) {
    // Stored by value, unlike the display objects, so the caller's vector may go away after the
    // call.
    m_viewDirs.push_back(direction);
    AEC_FORWARD(pushViewDir(direction));
}

void AecStreamAcad::popViewDir() {
    if (!m_viewDirs.empty()) m_viewDirs.pop_back();
    AEC_FORWARD(popViewDir());
}

// Dragging plays no part: states 1 and 5 are active, 3 (drawing, aborted) and 4 (dragging only)
// are not.
bool AecStreamAcad::isActive() const { return (m_state & kDrawing) && !(m_state & kAborted); }
void AecStreamAcad::pushXform(const AcGeMatrix3d& transform) { AEC_FORWARD(pushXform(transform)); }
void AecStreamAcad::popXform() { AEC_FORWARD(popXform()); }
void AecStreamAcad::pushLineWeight(int lineWeight) { AEC_FORWARD(pushLineWeight(lineWeight)); }
void AecStreamAcad::popLineWeight() { AEC_FORWARD(popLineWeight()); }
void AecStreamAcad::pushLineTypeScale(double scale) { AEC_FORWARD(pushLineTypeScale(scale)); }
void AecStreamAcad::popLineTypeScale() { AEC_FORWARD(popLineTypeScale()); }
void AecStreamAcad::pushPlotStyle(int nameType, AcDbObjectId id) { AEC_FORWARD(pushPlotStyle(nameType, id)); }
void AecStreamAcad::popPlotStyle() { AEC_FORWARD(popPlotStyle()); }
const AcRxObject* AecStreamAcad::currentViewRep() const { return m_viewReps.empty() ? nullptr : m_viewReps.back(); }
const AcRxObject* AecStreamAcad::currentViewSet() const { return m_viewSets.empty() ? nullptr : m_viewSets.back(); }
double AecStreamAcad::deviation(AcGiDeviationType) const { return m_lines->chordTolerance(); }
// Unchanged here, so a scale of 2.5 gives 2.5; a subclass can bring in further factors.
double AecStreamAcad::linetypeScaleFactor(double linetypeScale) const { return linetypeScale; }
void AecStreamAcad::pushClipBoundary(const AcGiClipBoundary* boundary) { AEC_FORWARD(pushClipBoundary(boundary)); }
void AecStreamAcad::popClipBoundary() { AEC_FORWARD(popClipBoundary()); }
bool AecStreamAcad::isDragging() const { return (m_state & kDragging) != 0; }

void AecStreamAcad::setDragging(bool dragging) {
    // Changes one bit only, so a run in progress goes on: state 1 becomes 5, and 1 again when
    // dragging ends.
    m_state = dragging ? (m_state | kDragging) : (m_state & ~unsigned(kDragging));
}

bool AecStreamAcad::drawsProxyGraphics() const { return true; }
bool AecStreamAcad::isHideOrShade() const { return m_lines->regenType() == kAcGiHideOrShadeCommand; }
bool AecStreamAcad::isRender() const { return m_lines->regenType() == kAcGiRenderCommand; }

AcGeVector3d AecStreamAcad::currentViewDir() const {
    // Returns a copy, so the result stays good after the pop.
    return m_viewDirs.empty() ? AcGeVector3d::kZAxis : m_viewDirs.back();
}
