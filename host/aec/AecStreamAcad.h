#pragma once
#include <memory>
#include <vector>

#include "host/gi/AcGiStreamSink.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/rx/AcRxObject.h"

class AcDbDatabase;
class AcGiContext;
class AcGiDrawable;
class AcGiLineStream;

// The framework's drawing stream: entities draw themselves into it, it
// reduces what they draw to world-coordinate lines and calls, in drawing
// order, the trait pushes and pops and wcsLine below. The base passes all of
// it on to an output sink (a drawing view), when it has one, and keeps the
// display context pushed (view set, view direction, ...) for the queries.
// A subclass overrides what it wants to see; an override of a push or pop
// calls the base first so the stream's state stays right.
//
// State flags: kDrawing while drawEntity runs, kAborted once abort() was
// called (nothing more is drawn until the next drawEntity), kDragging set by
// the caller for drawing while objects are dragged.
class AecStreamAcad : public AcRxObject, public AcGiStreamSink {
    ACRX_DECLARE_MEMBERS(AecStreamAcad)
public:
    enum StateFlags { kDrawing = 1, kAborted = 2, kDragging = 4 };
    // Flags of drawEntity.
    enum DrawFlags {
        kDrawLines = 0,       // lines only
        kDrawWithTraits = 1,  // the entity and its traits pushed around its lines
    };

    // output may be null: then the lines go nowhere but to overrides.
    explicit AecStreamAcad(AcDbDatabase* db, AcGiStreamSink* output = nullptr);
    ~AecStreamAcad() override;
    AecStreamAcad(const AecStreamAcad&) = delete;
    AecStreamAcad& operator=(const AecStreamAcad&) = delete;

    AcDbDatabase* database() const { return m_db; }
    AcGiStreamSink* output() const { return m_output; }

    // Draws one entity through the stream; false when it drew nothing (a
    // null or hidden entity, one drawn already further up, an aborted run).
    bool drawEntity(AcGiDrawable* entity, int flags);
    // Stops the drawing in progress.
    void abort();

    void wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) override;
    void pushLayer(AcDbObjectId layerId) override;
    void popLayer() override;
    // Entities draw their own traits (layer, colour, linetype ...).
    virtual bool drawsEntityTraits() const;
    // Display objects push the display context (view set, view rep ...).
    virtual bool drawsDisplayContext() const;
    // The drawing is for picking objects, not for showing them.
    virtual bool isForSelection() const;
    void pushColor(int colorIndex) override;
    void popColor() override;
    void pushLinetype(AcDbObjectId linetypeId) override;
    void popLinetype() override;
    void pushFillType(int fillType) override;
    void popFillType() override;
    void pushRenderMode(int renderMode) override;
    void popRenderMode() override;
    void pushBodyEdgeColorMode(int mode) override;
    void popBodyEdgeColorMode() override;
    void pushBodyFaceColorMode(int mode) override;
    void popBodyFaceColorMode() override;
    void pushGsMarker(int marker) override;
    void popGsMarker() override;
    void pushEnt(const AcGiDrawable* entity) override;
    void popEnt() override;
    void pushMaskProfile(const AcRxObject* profile) override;
    void popMaskProfile() override;
    void pushViewParams(const AcRxObject* displayObject) override;
    void popViewParams() override;
    void pushViewConfig(const AcRxObject* displayObject) override;
    void popViewConfig() override;
    void pushViewSet(const AcRxObject* displayObject) override;
    void popViewSet() override;
    void pushViewRep(const AcRxObject* displayObject) override;
    void popViewRep() override;
    void pushViewDir(const AcGeVector3d& direction) override;
    void popViewDir() override;
    // Lines are drawn: drawing runs and was not aborted.
    virtual bool isActive() const;
    void pushXform(const AcGeMatrix3d& transform) override;
    void popXform() override;
    void pushLineWeight(int lineWeight) override;
    void popLineWeight() override;
    void pushLineTypeScale(double scale) override;
    void popLineTypeScale() override;
    void pushPlotStyle(int nameType, AcDbObjectId plotStyleId) override;
    void popPlotStyle() override;
    // The innermost display objects pushed; null when none is.
    virtual const AcRxObject* currentViewRep() const;
    virtual const AcRxObject* currentViewSet() const;
    // How far a chord may stray from its curve, as a fraction of the radius.
    virtual double deviation(AcGiDeviationType type) const;
    // The factor linetype patterns are drawn at, for a linetype scale.
    virtual double linetypeScaleFactor(double linetypeScale) const;
    void pushClipBoundary(const AcGiClipBoundary* boundary) override;
    void popClipBoundary() override;
    virtual bool isDragging() const;
    virtual void setDragging(bool dragging);
    // Proxy objects draw the graphics they carry.
    virtual bool drawsProxyGraphics() const;
    // A hide or shade run, not a plain display.
    virtual bool isHideOrShade() const;
    // A render run.
    virtual bool isRender() const;

    unsigned stateFlags() const { return m_state; }
    // The innermost view direction pushed; (0, 0, 1) when none is.
    AcGeVector3d currentViewDir() const;

private:
    struct Context;
    AcDbDatabase* m_db;
    AcGiStreamSink* m_output;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<AcGiLineStream> m_lines;
    unsigned m_state = 0;
    std::vector<const AcRxObject*> m_viewSets, m_viewReps;
    std::vector<AcGeVector3d> m_viewDirs;
};
