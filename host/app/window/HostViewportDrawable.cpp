#include "host/app/window/HostViewportDrawable.h"

#include <cmath>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/gi/AcGiClipBoundary.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"

HostViewportDrawable::Context::Context(AcDbDatabase* db, const AcDbViewport* viewport)
    : AcDbGiContext(db, viewport) {
    // With $PSLTSCALE on, dashes keep their paper size in every viewport;
    // off, they are model lengths and shrink with the viewport's scale.
    double scale = AcDbGiContext::linetypeScale();
    if (db && !db->psltscale() && viewport && viewport->customScale() > 0.0) scale *= viewport->customScale();
    m_linetypeScale = scale;
}

double HostViewportDrawable::Context::linetypeScale() { return m_linetypeScale; }

HostViewportDrawable::HostViewportDrawable(const AcDbViewport* viewport)
    : m_viewport(viewport), m_context(viewport ? viewport->database() : nullptr, viewport) {
    // Number 1 is the layout's own viewport, which stands for the sheet itself. The size, view
    // height and scale tests keep worldDraw() from building an empty clip or a matrix with
    // infinite entries.
    m_shows = viewport && viewport->database() && viewport->number() != 1 && viewport->isOn() &&
              viewport->width() > 0.0 && viewport->height() > 0.0 && viewport->viewHeight() > 0.0 &&
              std::isfinite(viewport->customScale());
}

// Tells the graphics system that worldDraw() draws other drawables, the entities of model space.
unsigned HostViewportDrawable::setAttributes(AcGiDrawableTraits*) { return kDrawableUsesNesting; }

bool HostViewportDrawable::worldDraw(AcGiWorldDraw* wd) {
    if (!m_shows) return true;
    const AcDbViewport& vp = *m_viewport;
    AcGiWorldGeometry& g = wd->geometry();
    // Cut to the viewport's rectangle on the paper.
    AcGiClipBoundary clip;
    const AcGePoint3d c = vp.centerPoint();
    clip.points = {AcGePoint2d(c.x - vp.width() / 2, c.y - vp.height() / 2),
                   AcGePoint2d(c.x + vp.width() / 2, c.y + vp.height() / 2)};
    // Or the outline of the polyline it is clipped by (its corners; bulges are taken as straight).
    AcDbPolyline* outline = nullptr;
    if (vp.isNonRectClipOn() && acdbOpenObject(outline, vp.nonRectClipEntityId(), AcDb::kForRead) == Acad::eOk) {
        std::vector<AcGePoint2d> corners;
        for (unsigned int i = 0; i < outline->numVerts(); ++i) {
            AcGePoint2d p;
            if (outline->getPointAt(i, p) == Acad::eOk) corners.push_back(p);
        }
        outline->close();
        if (corners.size() >= 3) clip.points = std::move(corners);
    }
    g.pushClipBoundary(&clip);
    // Model to paper: onto the view's plane (seen along its direction, its
    // axes by the arbitrary-axis rule, as a plan view has the world's),
    // about the target, turned by the twist, the view's centre onto the
    // viewport's, scaled by the viewport's scale. A perspective view is
    // drawn as a parallel one.
    AcGeVector3d zAxis = vp.viewDirection();
    if (!(zAxis.length() > 1e-12) || !std::isfinite(zAxis.length())) zAxis = AcGeVector3d(0, 0, 1);
    zAxis = zAxis.normal();
    const AcGeVector3d xAxis = zAxis.perpVector();
    const AcGeVector3d yAxis = zAxis.crossProduct(xAxis);
    const double s = vp.customScale(), t = -vp.twistAngle();
    const double cs = std::cos(t) * s, sn = std::sin(t) * s;
    const AcGeVector3d rows[3] = {xAxis * cs - yAxis * sn, xAxis * sn + yAxis * cs, zAxis * s};
    const AcGePoint3d target = vp.viewTarget();
    const AcGeVector3d toTarget = target.asVector();
    const AcGePoint2d view = vp.viewCenter();
    const double offsets[3] = {c.x - s * view.x, c.y - s * view.y, 0.0};
    AcGeMatrix3d m;
    for (int r = 0; r < 3; ++r) {
        m.entry[r][0] = rows[r].x;
        m.entry[r][1] = rows[r].y;
        m.entry[r][2] = rows[r].z;
        m.entry[r][3] = offsets[r] - rows[r].dotProduct(toTarget);
    }
    g.pushModelTransform(m);
    AcDbBlockTableRecordIterator it(vp.database()->modelSpaceId());
    for (it.start(); !it.done() && !wd->regenAbort(); it.step()) {
        AcDbEntity* entity = nullptr;
        if (it.getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        g.draw(entity);
        entity->close();
    }
    g.popModelTransform();
    g.popClipBoundary();
    return true;
}
