#pragma once
#include "host/db/core/AcDbGiContext.h"
#include "host/gi/AcGiDrawable.h"

class AcDbViewport;

// What a paper-space viewport shows: model space through the viewport's
// view (its centre, height and twist, looking down on the target), cut to
// the viewport's rectangle or the polyline it is clipped by, without the
// layers frozen in it. Drawn with
// the context this object holds, which answers for those layers.
class HostViewportDrawable : public AcGiDrawable {
public:
    // The viewport is read now; it may be closed afterwards.
    explicit HostViewportDrawable(const AcDbViewport* viewport);

    // The drawing context to draw this through.
    AcGiContext* context() { return &m_context; }
    // False for a viewport that shows nothing (off, the layout's own, or of no size).
    bool showsModel() const { return m_shows; }

    unsigned setAttributes(AcGiDrawableTraits* traits) override;
    bool worldDraw(AcGiWorldDraw* wd) override;

private:
    class Context : public AcDbGiContext {
    public:
        Context(AcDbDatabase* db, const AcDbViewport* viewport);
        double linetypeScale() override;

    private:
        double m_linetypeScale;
    };

    const AcDbViewport* m_viewport;
    Context m_context;
    bool m_shows = false;
};
