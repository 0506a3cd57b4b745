#pragma once
#include "host/aec/AecStreamAcad.h"
#include "graphics/RixCFileDump.h"

class AcDbDatabase;
class AcDbEntity;

// The capture stream: entities of a drawing draw themselves into it, and
// every trait pushed or popped and every world-coordinate line they come
// down to is written to a dump file instead of being shown. Each push and
// pop takes its normal effect in the framework's stream first. The
// framework's questions about the drawing are answered as a plain display
// would have them (its dragging flag stays the framework's own).
class RixStreamDump : public AecStreamAcad {
    ACRX_DECLARE_MEMBERS(RixStreamDump)
public:
    explicit RixStreamDump(AcDbDatabase* db);
    ~RixStreamDump() override;

    // Creates (or replaces) the dump, in text or binary form, with its
    // header; prints "Failed to create file '<name>'" when it cannot.
    bool openDumpFile(const char* name, bool text);
    bool closeDumpFile();
    void beginEntity(const AcDbEntity* entity);
    void endEntity(const AcDbEntity* entity);
    // Writes the drawing: the display set of the current view around every
    // entity the framework's object graph lists, each between its begin and
    // end records. Write errors are thrown as the file throws them.
    void captureDrawing();

    void wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) override;
    void pushLayer(AcDbObjectId layerId) override;
    void popLayer() override;
    bool drawsEntityTraits() const override;
    bool drawsDisplayContext() const override;
    bool isForSelection() const override;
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
    bool isActive() const override;
    void pushXform(const AcGeMatrix3d& transform) override;
    void popXform() override;
    void pushLineWeight(int lineWeight) override;
    void popLineWeight() override;
    void pushLineTypeScale(double scale) override;
    void popLineTypeScale() override;
    void pushPlotStyle(int nameType, AcDbObjectId plotStyleId) override;
    void popPlotStyle() override;
    const AcRxObject* currentViewRep() const override;
    const AcRxObject* currentViewSet() const override;
    double deviation(AcGiDeviationType type) const override;
    double linetypeScaleFactor(double linetypeScale) const override;
    void pushClipBoundary(const AcGiClipBoundary* boundary) override;
    void popClipBoundary() override;
    bool drawsProxyGraphics() const override;
    bool isHideOrShade() const override;
    bool isRender() const override;

    RixCFileDump& dumpFile() { return m_dumpFile; }

private:
    // The name of a layer or linetype record; "*???*" when it cannot be had.
    void writeRecordName(int code, AcDbObjectId id);

    RixCFileDump m_dumpFile;
};
