#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>

#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/app/window/HostBox.h"

class AcApDocument;
class QPainter;
class AcDbDatabase;
class HostDrawingCache;

// Shows the current space of one drawing from its entities' graphics, each
// line in its entity's colour on a dark background. The wheel zooms about
// the cursor, a middle-button drag (or a left drag in pan mode) pans, a
// middle double-click zooms to the extents. A click selects the entity
// under the cursor into the document's pick-first set (shift adds); a drag
// selects by window (left to right: what lies wholly inside) or crossing
// (right to left: what the rectangle touches). Highlighted and selected
// entities are drawn dashed. While a command asks for a point or distance
// from a base point, a rubber band runs from it to the cursor.
class HostDrawingView : public QWidget {
public:
    explicit HostDrawingView(AcDbDatabase* db, QWidget* parent = nullptr);
    ~HostDrawingView() override;

    // The document whose pick-first set the view selects into; without one
    // the view keeps its selection itself.
    void setDocument(AcApDocument* doc) { m_doc = doc; }
    AcApDocument* document() const { return m_doc; }
    HostDrawingCache& cache() { return *m_cache; }

    // The view: the drawing point at the centre and pixels per drawing unit.
    void setView(double centerX, double centerY, double scale);
    double centerX() const { return m_cx; }
    double centerY() const { return m_cy; }
    double scale() const { return m_scale; }
    // Shows the drawing's extents (in a layout with its sheet). Until the
    // user zooms or pans, the view keeps to the extents when it is resized
    // and when the drawing gets its first entity; another layout made
    // current opens at its extents.
    void zoomExtents();
    // Shows `box` whole, centred.
    void zoomTo(const HostBox& box);
    void zoomAbout(const QPoint& pixel, double factor);
    void setPanMode(bool on) { m_panMode = on; }
    bool panMode() const { return m_panMode; }

    QPointF toScreen(double x, double y) const;
    void toWorld(const QPointF& pixel, double& x, double& y) const;
    // The drawing area shown.
    HostBox visibleBox() const;

    // Draws the drawing into `image` at the view's settings for its size.
    void render(QImage& image);
    // The entity nearest to the pixel within a few pixels; null id for none.
    AcDbObjectId entityAt(const QPoint& pixel);
    // The entities a rubber band from `from` to `to` selects (window when
    // `to` lies right of `from`, else crossing).
    AcDbObjectIdArray entitiesInBand(const QPoint& from, const QPoint& to);
    // Picking: replaces the selection, or adds with `add`.
    void select(const AcDbObjectIdArray& ids, bool add);
    AcDbObjectIdArray selection() const;

    // Told of each plain left click first, with the entity under the cursor
    // (or null): true when it took the click as an answer for a waiting
    // command, so nothing is selected.
    void setPointHandler(std::function<bool(double x, double y, AcDbObjectId hit)> handler) {
        m_pointHandler = std::move(handler);
    }
    // Told of the cursor's drawing position.
    void setCursorHandler(std::function<void(double x, double y)> handler) { m_cursorHandler = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ensureFitted();
    // Into `image` of the view's size times pixelRatio device pixels.
    void render(QImage& image, double pixelRatio);
    void fit(const HostBox& box);
    void drawRubberBand(QPainter& painter);

    std::unique_ptr<HostDrawingCache> m_cache;
    AcApDocument* m_doc = nullptr;
    AcDbObjectIdArray m_ownSelection;
    double m_cx = 0.0, m_cy = 0.0, m_scale = 1.0;
    bool m_autoFit = true;     // following the extents
    bool m_fitPending = true;  // to fit at the next drawing
    bool m_fittedEmpty = false;
    bool m_panMode = false;
    AcDbObjectId m_shownSpace;  // of the last frame: another layout opens at its extents
    QImage m_frame;

    enum class Drag { kNone, kPan, kBand };
    Drag m_drag = Drag::kNone;
    QPoint m_pressAt, m_lastAt;
    bool m_leftDown = false;
    bool m_cursorKnown = false;  // m_lastAt is where the cursor is
    std::function<bool(double, double, AcDbObjectId)> m_pointHandler;
    std::function<void(double, double)> m_cursorHandler;
};
