/*
 * Draws a drawing database's entities into an image with software rasterizers, paints that image
 * on the widget, and turns mouse input into panning, zooming and selection. The centre (m_cx,
 * m_cy) and m_scale define the one mapping between drawing units and widget pixels that painting,
 * picking and overlays share. Geometry comes from HostDrawingCache, which is refreshed before a
 * frame, a pick or a fit reads it. Input handlers change state and schedule a repaint; paintEvent
 * then calls render, which first carries out a pending automatic fit and only then derives its
 * transform. The selection lives in the document when there is one, otherwise in the view.
 */
#include "host/app/window/HostDrawingView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "host/ap/AcApDocument.h"
#include "host/ap/AcEdRubberBand.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostFillRasterizer.h"
#include "host/app/window/HostLineRasterizer.h"
#include "host/gi/AcGiLineStream.h"

namespace {
constexpr std::uint32_t kBackground = 0xFF212830;
constexpr std::uint32_t kPaper = 0xFF2C3540;  // a layout's sheet, a shade lighter
constexpr int kPickRadius = 4;   // pixels
constexpr int kDragStart = 4;    // pixels a press moves before it drags
constexpr int kDash = 3;         // pixels of the highlight's dashes
constexpr double kMargin = 0.05; // of the extents, around them when zoomed to them
constexpr double kPixelsPerMillimetre = 96.0 / 25.4;
constexpr int kDefaultWeight = 25;  // hundredths of a millimetre
// The last index of render's width table; a weight above it is drawn at the default width.
constexpr int kMaxWeight = 211;
constexpr double kFinestDashes = 4.0;  // pixels a linetype's pattern takes at least to be shown
constexpr double kChordPixels = 0.5;   // how far a curve's chords may stray on the screen
constexpr std::size_t kPrefetchAhead = 32;  // entities
constexpr std::size_t kMostRedrawn = 2000;  // curved entities drawn again finely for one frame at most

// How many pixels wide a lineweight is drawn.
int pixelsOf(std::int16_t weight, double pixelRatio) {
    // A negative weight stands for the default. At pixel ratio 1 a weight of 100 is 1 mm, 3.78
    // pixels, so 4; the default 25 comes to 0.94, so 1. The floor of 1 keeps weight 0 visible.
    if (weight < 0) weight = kDefaultWeight;
    return std::max(1, static_cast<int>(std::lround(weight * 0.01 * kPixelsPerMillimetre * pixelRatio)));
}


// A gradient hatch's area (its corners in pixels), each pixel blended from
// its first colour to its second by where it lies: across the area along
// the gradient's direction (linear; cylinder from the edges to the middle;
// curved, faster at the start) or out from its centre (spherical; for
// hemispherical from the middle of its lower side).
void shadeGradient(HostFillRasterizer& filler, const std::vector<double>& corners, const HostViewFill& f) {
    const HostViewGradient& g = *f.gradient;
    const double dx = g.direction[0], dy = -g.direction[1];  // the screen's y runs down
    double lo = INFINITY, hi = -INFINITY;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    // Projecting the corners on the direction gives the range lo to hi that the blend runs over;
    // the plain bounds serve the centre of the radial kinds.
    for (std::size_t i = 0; i + 1 < corners.size(); i += 2) {
        const double t = corners[i] * dx + corners[i + 1] * dy;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
        minX = std::min(minX, corners[i]);
        maxX = std::max(maxX, corners[i]);
        minY = std::min(minY, corners[i + 1]);
        maxY = std::max(maxY, corners[i + 1]);
    }
    // The floor keeps the division below finite when the corners all project to one value.
    const double span = std::max(hi - lo, 1e-9);
    double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    if (g.kind == HostViewGradient::kHemispherical) {
        // The side the direction's left normal points away from.
        cx += dy * (hi - lo) / 2;
        cy -= dx * (hi - lo) / 2;
    }
    double reach = 1e-9;
    for (std::size_t i = 0; i + 1 < corners.size(); i += 2)
        reach = std::max(reach, std::hypot(corners[i] - cx, corners[i + 1] - cy));
    // Inverting only swaps the two end colours, so the blend below needs no second case.
    const std::uint32_t from = g.inverted ? g.rgb2 : f.rgb, to = g.inverted ? f.rgb : g.rgb2;
    // Kept under 1 because the blend divides by 1 - shift.
    const double shift = std::min(g.shift, 0.99);
    filler.shade(corners.data(), f.loopSizes.data(), f.loopSizes.size(), [&](double x, double y) {
        const double t = std::clamp((x * dx + y * dy - lo) / span, 0.0, 1.0);
        double u = t;
        // u is the share of the second colour. At t = 0.25 linear gives 0.25, cylinder 0.5 and
        // curved 0.4375. The radial kinds give 1 at the centre and 0 at the farthest corner, so
        // there the second colour sits in the middle.
        switch (g.kind) {
            case HostViewGradient::kLinear: break;
            case HostViewGradient::kCylinder: u = 1.0 - std::fabs(2.0 * t - 1.0); break;
            case HostViewGradient::kCurved: u = 1.0 - (1.0 - t) * (1.0 - t); break;
            case HostViewGradient::kSpherical:
            case HostViewGradient::kHemispherical: u = 1.0 - std::min(1.0, std::hypot(x - cx, y - cy) / reach); break;
        }
        // The shift holds the first colour over that part of the way before the blend.
        u = std::clamp((u - shift) / (1.0 - shift), 0.0, 1.0);
        std::uint32_t argb = 0xFF000000u;
        // Each 8-bit channel is blended by itself; u lies within 0 and 1, so the result cannot
        // spill into the next channel.
        for (int bits : {16, 8, 0}) {
            const double a = (from >> bits) & 0xFF, b = (to >> bits) & 0xFF;
            argb |= static_cast<std::uint32_t>(std::lround(a + (b - a) * u)) << bits;
        }
        return argb;
    });
}

// Projects the point on the line and clamps t to the segment, so beyond an end the distance is to
// that end. A segment of no length takes t = 0 and is measured as a point, which avoids dividing
// by zero.
double segmentDistance(const HostViewLine& l, double x, double y) {
    double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? std::clamp(((x - l.x1) * dx + (y - l.y1) * dy) / len2, 0.0, 1.0) : 0.0;
    double px = l.x1 + t * dx - x, py = l.y1 + t * dy - y;
    return std::sqrt(px * px + py * py);
}
}  // namespace

HostDrawingView::HostDrawingView(AcDbDatabase* db, QWidget* parent)
    : QWidget(parent), m_cache(std::make_unique<HostDrawingCache>(db)) {
    // Without tracking, Qt sends moves only while a button is held, and the cursor handler and
    // rubber band would stand still between clicks.
    setMouseTracking(true);
    // Qt then leaves the background unerased, which holds only because render fills the whole
    // frame before it draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(64, 48);
    // The handler captures this; the view owns the cache, so the two go together. It only
    // schedules a repaint, and the frame itself refreshes the cache.
    m_cache->setChangeHandler([this] { update(); });
}

// Defined where HostDrawingCache is a complete type, which the unique_ptr needs to delete it.
HostDrawingView::~HostDrawingView() = default;

// The one place where centre and scale are stored. Bad values leave the view as it was: !(scale >
// 0.0) also catches NaN, which scale <= 0.0 would let through. The clamp keeps m_scale above zero,
// as toWorld and the pick tolerance divide by it.
void HostDrawingView::setView(double centerX, double centerY, double scale) {
    if (!(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(centerX) || !std::isfinite(centerY)) return;
    m_cx = centerX;
    m_cy = centerY;
    m_scale = std::clamp(scale, 1e-12, 1e12);
    update();
}

// Takes the smaller of the two ratios so that the box fits both ways: 100 by 10 units in 800 by
// 600 pixels gives 8 and 60, so 8. The floor of 1e-9 lets a box without width or height, such as a
// vertical line's, be fitted by its other side.
void HostDrawingView::fit(const HostBox& box) {
    if (box.isEmpty()) return;
    double w = std::max(box.width(), 1e-9), h = std::max(box.height(), 1e-9);
    double scale = std::min(std::max(width(), 1) / w, std::max(height(), 1) / h);
    setView((box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2, scale);
}

void HostDrawingView::zoomTo(const HostBox& box) {
    // Otherwise the next resize would refit to the extents and lose the requested box.
    m_autoFit = false;
    fit(box);
}

void HostDrawingView::zoomExtents() {
    m_cache->refresh();
    HostBox e = m_cache->extents();
    // A layout's sheet counts too, so an empty layout still shows its paper.
    e.add(m_cache->paper());
    m_fitPending = false;
    // Remembered so that ensureFitted fits again once the first entities appear.
    m_fittedEmpty = e.isEmpty();
    if (e.isEmpty()) {
        // A new drawing's limits.
        fit(HostBox(0, 0, 12, 9));
        return;
    }
    // The margin comes from the longer side and is the same all round: extents of 100 by 10 get 5
    // units on each side. Extents that are a single point have no size, so they get 1 unit.
    double mx = std::max(e.width(), e.height()) * kMargin;
    if (mx == 0.0) mx = 1.0;
    fit(HostBox(e.minX - mx, e.minY - mx, e.maxX + mx, e.maxY + mx));
}

// Run by render after the cache refresh and before the transform is computed. A change from one
// space to another turns automatic fitting back on even if the user had panned or zoomed; the
// first space seen leaves the flags as they are.
void HostDrawingView::ensureFitted() {
    const AcDbObjectId space = m_cache->spaceId();
    if (!m_shownSpace.isNull() && space != m_shownSpace) m_autoFit = m_fitPending = true;
    m_shownSpace = space;
    if (m_autoFit && (m_fitPending || m_fittedEmpty)) zoomExtents();
}

void HostDrawingView::zoomAbout(const QPoint& pixel, double factor) {
    if (!(factor > 0.0)) return;
    double x, y;
    toWorld(pixel, x, y);
    // Clamped here as well as in setView, since the centre must be worked out with the scale that
    // will really be used; otherwise the view would slide at the zoom limits. In a widget 800
    // wide, centred on 0 at scale 2, pixel 600 shows x = 100. Doubling the scale gives a centre of
    // 100 - 200 / 4 = 50, and (100 - 50) * 4 + 400 is 600 again.
    double scale = std::clamp(m_scale * factor, 1e-12, 1e12);
    // Keep the drawing point under the cursor where it is.
    double cx = x - (pixel.x() - width() / 2.0) / scale;
    double cy = y + (pixel.y() - height() / 2.0) / scale;
    m_autoFit = false;
    setView(cx, cy, scale);
}

// Gives device-independent pixels, as mouse events and widget painting use; y is flipped because
// the drawing's runs up. toWorld is its exact inverse, and render repeats the mapping in device
// pixels, so the three must change together.
QPointF HostDrawingView::toScreen(double x, double y) const {
    return QPointF((x - m_cx) * m_scale + width() / 2.0, height() / 2.0 - (y - m_cy) * m_scale);
}

void HostDrawingView::toWorld(const QPointF& pixel, double& x, double& y) const {
    x = m_cx + (pixel.x() - width() / 2.0) / m_scale;
    y = m_cy - (pixel.y() - height() / 2.0) / m_scale;
}

HostBox HostDrawingView::visibleBox() const {
    double x0, y0, x1, y1;
    toWorld(QPointF(0, 0), x0, y0);
    toWorld(QPointF(width(), height()), x1, y1);
    return HostBox(x0, y0, x1, y1);
}

// Must choose between document and view just as select does, or a selection would be written to
// one and read from the other.
AcDbObjectIdArray HostDrawingView::selection() const { return m_doc ? m_doc->pickfirstSet() : m_ownSelection; }

void HostDrawingView::render(QImage& image) { render(image, 1.0); }

void HostDrawingView::render(QImage& image, double pixelRatio) {
    m_cache->refresh();
    ensureFitted();
    QSize pixels(qRound(width() * pixelRatio), qRound(height() * pixelRatio));
    // The caller's image is kept while size and format match, so paintEvent does not allocate a
    // frame each time. RGB32 gives the rasterizers one 32-bit word a pixel.
    if (image.size() != pixels || image.format() != QImage::Format_RGB32)
        image = QImage(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(kBackground);
    const int w = image.width(), h = image.height();
    // The rasterizers keep a raw pointer into the image, so it must not be replaced or resized
    // from here on. The stride is counted in pixels, hence the division by 4.
    HostLineRasterizer raster(reinterpret_cast<std::uint32_t*>(image.bits()), w, h,
                              static_cast<int>(image.bytesPerLine() / 4));
    // toScreen's mapping in device pixels: a drawing point lands at ox + x * s, oy - y * s. With
    // m_scale 10 and a pixel ratio of 2, s is 20.
    const double s = m_scale * pixelRatio, ox = w / 2.0 - m_cx * s, oy = h / 2.0 + m_cy * s;

    AcDbObjectIdArray picked = selection();
    std::unordered_set<AcDbObjectId> selected;
    for (int i = 0; i < picked.length(); ++i) selected.insert(picked[i]);

    // Held as a reference for the whole frame, so the cache calls made while drawing must not add
    // or remove entities.
    const auto& entities = m_cache->entities();
    std::vector<std::uint32_t> emphasised;
    HostFillRasterizer filler(reinterpret_cast<std::uint32_t*>(image.bits()), w, h,
                              static_cast<int>(image.bytesPerLine() / 4));
    // Filled before the entities are visited, so that everything else lies on the sheet.
    if (const HostBox& paper = m_cache->paper(); !paper.isEmpty()) {
        const double sheet[8] = {ox + paper.minX * s, oy - paper.minY * s, ox + paper.maxX * s, oy - paper.minY * s,
                                 ox + paper.maxX * s, oy - paper.maxY * s, ox + paper.minX * s, oy - paper.maxY * s};
        const std::uint32_t four = 4;
        filler.fill(sheet, &four, 1, kPaper);
    }
    std::vector<double> corners;
    auto fill = [&](const HostDrawingCache::Entity& e) {
        for (const HostViewFill& f : e.extra->fills) {
            const std::uint32_t argb = f.mask ? kBackground : 0xFF000000u | f.rgb;
            corners.resize(f.xy.size());
            double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
            for (std::size_t i = 0; i + 1 < f.xy.size(); i += 2) {
                corners[i] = ox + f.xy[i] * s;
                corners[i + 1] = oy - f.xy[i + 1] * s;
                minX = std::min(minX, corners[i]);
                maxX = std::max(maxX, corners[i]);
                minY = std::min(minY, corners[i + 1]);
                maxY = std::max(maxY, corners[i + 1]);
            }
            // An area within a pixel, as most are in a drawing seen whole, is that pixel.
            if (maxX - minX < 1.0 && maxY - minY < 1.0) raster.point((minX + maxX) / 2, (minY + maxY) / 2, argb);
            else if (f.gradient && !f.mask) shadeGradient(filler, corners, f);
            else filler.fill(corners.data(), f.loopSizes.data(), f.loopSizes.size(), argb);
        }
    };
    // Lineweights shown ($LWDISPLAY): lines as many pixels wide as their weights.
    const bool weights = m_cache->database() && m_cache->database()->lwdisplay();
    // Worked out once a frame rather than once a line. It stays zero with lineweights off, so its
    // readers test weights first.
    int widths[kMaxWeight + 1] = {};
    if (weights)
        for (int wt = 0; wt <= kMaxWeight; ++wt) widths[wt] = pixelsOf(static_cast<std::int16_t>(wt), pixelRatio);
    // Any negative weight gives the default width; this one also serves weights past the table's
    // end.
    const int defaultWidth = pixelsOf(-3, pixelRatio);
    // Zoomed in, curves are drawn again with chords as fine as the pixels
    // need, for as many entities as a frame can afford.
    std::size_t redrawBudget = kMostRedrawn;
    const double deviation = kChordPixels / s;
    auto linesOf = [&](std::uint32_t slot, const HostDrawingCache::Entity& e) -> const std::vector<HostViewLine>& {
        // Dashes show once a whole pattern takes at least 4 pixels: a period of 0.5 units needs s
        // of 8 or more. Below that the entity falls through to its continuous lines.
        if (e.dashPeriod > 0.0f && e.dashPeriod * s >= kFinestDashes) return e.extra->dashedLines;
        // The left side estimates how far the cached chords stray, from half the longer side of
        // the box as a radius; deviation is half a pixel in drawing units, 0.05 at s = 10. Once
        // the budget is spent, further curves use their cached chords. Highlighted entities are
        // drawn last and get what is left of it.
        if (e.curved && redrawBudget > 0 &&
            AcGiLineStream::kDefaultChordTolerance * 0.5 * std::max(e.box.width(), e.box.height()) > deviation) {
            --redrawBudget;
            return m_cache->linesWithin(slot, deviation);
        }
        // Zoomed out, an entity of many lines shows them merged by pixel.
        return m_cache->linesAtPixel(slot, e.lines, 1.0 / s);
    };
    // An image's picture onto the pixels its corners cover.
    auto picture = [&](const HostDrawingCache::Extra& x) {
        const QImage& pic = *x.picture;
        // Drawing sizes are given in the picture's own pixels, which the loaded image need not
        // match: a picture 1000 wide held as an image of 500 gives fx = 2.
        const double fx = x.pictureSize[0] / pic.width(), fy = x.pictureSize[1] / pic.height();
        // Maps image pixels to device pixels. Image rows run down from the top left corner, so V
        // enters negated, and the screen's flipped y turns the sign of each second component once
        // more.
        QTransform t(s * x.pixelU[0] * fx, -s * x.pixelU[1] * fx, -s * x.pixelV[0] * fy, s * x.pixelV[1] * fy,
                     ox + s * x.topLeft[0], oy - s * x.topLeft[1]);
        // Local to this call, so painting has ended before the rasterizers write to the same
        // pixels again.
        QPainter painter(&image);
        // The image counts in device-independent pixels; t in the image's own.
        painter.setTransform(t * QTransform::fromScale(1.0 / pixelRatio, 1.0 / pixelRatio));
        if (!x.pictureClip.empty()) {
            QPolygonF clip;
            // The clip is in the picture's pixels and is brought to the image's, because the
            // painter's transform applies to it too.
            for (std::size_t i = 0; i + 1 < x.pictureClip.size(); i += 2)
                clip << QPointF(x.pictureClip[i] / fx, x.pictureClip[i + 1] / fy);
            QPainterPath path;
            path.addPolygon(clip);
            path.closeSubpath();
            painter.setClipPath(path);
        }
        painter.setOpacity(x.pictureOpacity);
        painter.drawImage(0, 0, pic);
    };
    auto draw = [&](std::uint32_t slot, int dash) {
        const HostDrawingCache::Entity& e = entities[slot];
        // The list belongs to the cache or the entity; it is used up here before linesOf is asked
        // for another.
        for (const HostViewLine& l : linesOf(slot, e)) {
            double x0 = ox + l.x1 * s, y0 = oy - l.y1 * s, x1 = ox + l.x2 * s, y1 = oy - l.y2 * s;
            std::uint32_t argb = 0xFF000000u | l.rgb;
            if (weights) {
                int width = l.weight >= 0 && l.weight <= kMaxWeight ? widths[l.weight] : defaultWidth;
                if (width > 1) {
                    if (!dash && std::fabs(x1 - x0) < 1.0 && std::fabs(y1 - y0) < 1.0) {
                        // A line under a pixel long still shows its weight, as a square block: for
                        // width 3, k = 5 is column 2, row 1.
                        for (int k = 0; k < width * width; ++k) raster.point(x0 + k % width, y0 + k / width, argb);
                    } else {
                        raster.line(x0, y0, x1, y1, argb, dash, width);
                    }
                    continue;
                }
            }
            // Lines within a pixel, as most are in a drawing seen whole, are points.
            if (!dash && std::fabs(x1 - x0) < 1.0 && std::fabs(y1 - y0) < 1.0) raster.point(x0, y0, argb);
            else raster.line(x0, y0, x1, y1, argb, dash);
        }
    };
    // An entity within a pixel is that pixel (as wide as its lineweight):
    // none of its lines or fills need reading.
    auto dot = [&](const HostDrawingCache::Entity& e) {
        const double x0 = ox + e.box.minX * s, x1 = ox + e.box.maxX * s;
        // The box's top has the smaller screen y, so maxY gives y0; swapped, the height would be
        // negative and a tall entity would pass as a dot.
        const double y0 = oy - e.box.maxY * s, y1 = oy - e.box.minY * s;
        // False sends visit on to draw the entity in full.
        if (x1 - x0 >= 1.0 || y1 - y0 >= 1.0) return false;
        const std::uint32_t argb = 0xFF000000u | e.dotRgb;
        const double x = (x0 + x1) / 2, y = (y0 + y1) / 2;
        const int width = !weights ? 1 : e.dotWeight >= 0 && e.dotWeight <= kMaxWeight ? widths[e.dotWeight] : defaultWidth;
        if (width <= 1) raster.point(x, y, argb);
        else for (int k = 0; k < width * width; ++k) raster.point(x + k % width, y + k / width, argb);
        return true;
    };
    // Fills come first, then the picture, then the lines over both. An emphasised entity keeps its
    // areas in their place in the order, but its lines wait until the rest is drawn. It also skips
    // the dot shortcut, so that its dashes appear however small it is.
    auto visit = [&](std::uint32_t slot) {
        const HostDrawingCache::Entity& e = entities[slot];
        if (!e.alive) return;
        const bool emphasise = e.highlighted || (!selected.empty() && selected.count(e.id));
        if (e.dot && !emphasise && dot(e)) return;
        // Areas in drawing order, so a wipeout or a solid hides what was drawn before it.
        if (e.filled) fill(e);
        if (e.pictured) picture(*e.extra);
        if (emphasise) emphasised.push_back(slot);
        else draw(slot, 0);
    };
    HostBox visible = visibleBox();
    // With everything in view a search would return it all, so the slots are walked directly.
    if (visible.contains(m_cache->extents())) {
        // Each entity's lines lie in memory of their own: asked for well
        // before they are drawn, the wait for them overlaps the drawing.
        const std::size_t count = entities.size();
        for (std::size_t slot = 0; slot < count; ++slot) {
            if (slot + kPrefetchAhead < count) __builtin_prefetch(entities[slot + kPrefetchAhead].lines.data());
            visit(static_cast<std::uint32_t>(slot));
        }
    } else {
        std::vector<std::uint32_t> found;
        m_cache->candidates(visible, found);
        // A later area must cover an earlier one, so the slots found are put back in ascending
        // order when there are fills; otherwise the sort is saved.
        if (m_cache->fillCount() > 0) std::sort(found.begin(), found.end());
        // As above; dashed lines are a step further away, behind the entity's extra.
        auto dashesShown = [&](const HostDrawingCache::Entity& e) {
            return e.dashPeriod > 0.0f && e.dashPeriod * s >= kFinestDashes;
        };
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (i + 2 * kPrefetchAhead < found.size()) {
                // Two stages: at i = 0 the extra of the 65th entity is requested, and by the time
                // i is 32 it should have arrived, so that reading dashedLines.data() from it does
                // not stall.
                const HostDrawingCache::Entity& later = entities[found[i + 2 * kPrefetchAhead]];
                if (dashesShown(later)) __builtin_prefetch(later.extra.get());
            }
            if (i + kPrefetchAhead < found.size()) {
                const HostDrawingCache::Entity& next = entities[found[i + kPrefetchAhead]];
                __builtin_prefetch(dashesShown(next) ? next.extra->dashedLines.data() : next.lines.data());
            }
            visit(found[i]);
        }
    }
    // Highlighted entities on top, dashed.
    for (std::uint32_t slot : emphasised) draw(slot, kDash);
}

// The pick radius is turned into drawing units, 2 units at scale 2, for both the search box and
// the starting best distance. Lines alone are measured, so a click inside a fill away from any
// line hits nothing. On equal distances the later candidate wins; with no hit the id returned is
// null.
AcDbObjectId HostDrawingView::entityAt(const QPoint& pixel) {
    m_cache->refresh();
    double x, y;
    toWorld(pixel, x, y);
    double tolerance = kPickRadius / m_scale;
    std::vector<std::uint32_t> found;
    m_cache->candidates(HostBox(x - tolerance, y - tolerance, x + tolerance, y + tolerance), found);
    AcDbObjectId best;
    double bestDistance = tolerance;
    const auto& entities = m_cache->entities();
    for (std::uint32_t slot : found)
        for (const HostViewLine& l : entities[slot].lines) {
            double d = segmentDistance(l, x, y);
            if (d <= bestDistance) {
                bestDistance = d;
                best = entities[slot].id;
            }
        }
    return best;
}

AcDbObjectIdArray HostDrawingView::entitiesInBand(const QPoint& from, const QPoint& to) {
    m_cache->refresh();
    double x0, y0, x1, y1;
    toWorld(from, x0, y0);
    toWorld(to, x1, y1);
    HostBox band(x0, y0, x1, y1);
    // Dragging to the right takes only entities wholly inside; to the left, or straight up or
    // down, also those with a line that reaches into the band. paintEvent repeats this test for
    // the band's look.
    bool window = to.x() > from.x();
    std::vector<std::uint32_t> found;
    m_cache->candidates(band, found);
    // Makes the ids come out in slot order, whatever order the search gives.
    std::sort(found.begin(), found.end());
    AcDbObjectIdArray ids;
    const auto& entities = m_cache->entities();
    for (std::uint32_t slot : found) {
        const HostDrawingCache::Entity& e = entities[slot];
        bool take = band.contains(e.box);
        if (!take && !window)
            for (const HostViewLine& l : e.lines) {
                // Copied so that clip works on locals and the cached line stays untouched.
                double a = l.x1, b = l.y1, c = l.x2, d = l.y2;
                if (HostLineRasterizer::clip(a, b, c, d, band.minX, band.minY, band.maxX, band.maxY)) {
                    take = true;
                    break;
                }
            }
        if (take) ids.append(e.id);
    }
    return ids;
}

// With add the ids join the current selection, and one already in it stays selected rather than
// being toggled; without add they replace it, so an empty list clears it. Duplicates are dropped
// either way.
void HostDrawingView::select(const AcDbObjectIdArray& ids, bool add) {
    AcDbObjectIdArray result = add ? selection() : AcDbObjectIdArray();
    for (int i = 0; i < ids.length(); ++i)
        if (!result.contains(ids[i])) result.append(ids[i]);
    if (m_doc) m_doc->setPickfirstSet(result);
    else m_ownSelection = result;
    update();
}

void HostDrawingView::paintEvent(QPaintEvent*) {
    // Device pixels on a high-density screen, so lines stay one pixel thin.
    render(m_frame, devicePixelRatioF());
    QPainter painter(this);
    // The frame carries its device pixel ratio, so it covers the widget exactly and the overlays
    // can be drawn in widget pixels.
    painter.drawImage(0, 0, m_frame);
    drawRubberBand(painter);
    if (m_drag == Drag::kBand) {
        bool window = m_lastAt.x() > m_pressAt.x();
        QRect band = QRect(m_pressAt, m_lastAt).normalized();
        QColor edge = window ? QColor(80, 140, 255) : QColor(80, 220, 120);
        QColor fill = edge;
        fill.setAlpha(40);
        painter.setPen(QPen(edge, 1, window ? Qt::SolidLine : Qt::DashLine));
        painter.setBrush(fill);
        painter.drawRect(band);
    }
}

void HostDrawingView::drawRubberBand(QPainter& painter) {
    const AcEdRubberBand& band = AcEdRubberBand::current();
    // Until a mouse move has been seen there is no cursor position to stretch the band to.
    if (band.kind() == AcEdRubberBand::kNone || !m_cursorKnown) return;
    double cx, cy;
    toWorld(m_lastAt, cx, cy);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    const QPointF from = toScreen(band.from().x, band.from().y);
    if (band.kind() == AcEdRubberBand::kLine) {
        painter.drawLine(from, QPointF(m_lastAt));
    } else if (band.kind() == AcEdRubberBand::kCircle) {
        // Measured in drawing units and then scaled, so the preview's radius is the one the
        // cursor's point would give.
        const double r = std::hypot(cx - band.from().x, cy - band.from().y) * m_scale;
        painter.drawLine(from, QPointF(m_lastAt));
        painter.drawEllipse(from, r, r);
    } else {
        // The arc from the first point through the second to the cursor.
        const double ax = band.from().x, ay = band.from().y, bx = band.through().x, by = band.through().y;
        // Zero when the three points lie on one line and no circle passes through them; a straight
        // line is shown then. Otherwise the centre follows from the circumcentre formula: (1,0),
        // (0,1) and (-1,0) give d = 4, centre (0,0) and r = 1.
        const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
        if (std::fabs(d) < 1e-12) {
            painter.drawLine(from, QPointF(m_lastAt));
            return;
        }
        const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
        const double ox = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
        const double oy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
        const double r = std::hypot(ax - ox, ay - oy);
        auto angle = [&](double x, double y) { return std::atan2(y - oy, x - ox); };
        const double start = angle(ax, ay);
        // Angles from atan2 jump at half a turn, so the difference is shifted by full turns until
        // its sign matches the direction.
        auto sweepTo = [&](double a, bool ccw) {
            double s = a - start;
            if (ccw) while (s < 0) s += 2 * M_PI;
            else while (s > 0) s -= 2 * M_PI;
            return s;
        };
        // The cross product tells on which side of the first leg the cursor lies, and so which way
        // round the arc passes the second point. For the points above it is 2, counter-clockwise,
        // with a sweep of half a turn; with (0,-1) as second point it is -2 and the sweep runs the
        // other way.
        const bool ccw = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0;
        const double sweep = sweepTo(angle(cx, cy), ccw);
        QPainterPath path(from);
        const int steps = 64;
        for (int i = 1; i <= steps; ++i) {
            const double t = start + sweep * i / steps;
            // Points are computed in drawing units and mapped one by one, so the flipped y needs
            // no care in the angles.
            path.lineTo(toScreen(ox + r * std::cos(t), oy + r * std::sin(t)));
        }
        painter.drawPath(path);
    }
}

void HostDrawingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only marked here; the next render does the fitting, with the new size. A view the user has
    // moved keeps its centre and scale.
    if (m_autoFit) m_fitPending = true;
}

void HostDrawingView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120 units, and finer devices send fractions. Using a power makes
    // steps add up: two halves zoom as much as one whole, and a notch back undoes a notch forward.
    double steps = event->angleDelta().y() / 120.0;
    if (steps != 0.0) zoomAbout(event->position().toPoint(), std::pow(1.2, steps));
    event->accept();
}

void HostDrawingView::mousePressEvent(QMouseEvent* event) {
    m_pressAt = m_lastAt = event->position().toPoint();
    // m_leftDown is set only for a press that may select, so releasing a pan in pan mode never
    // picks anything.
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_panMode)) {
        m_drag = Drag::kPan;
        setCursor(Qt::ClosedHandCursor);
    } else if (event->button() == Qt::LeftButton) {
        m_leftDown = true;
    }
    event->accept();
}

void HostDrawingView::mouseMoveEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    m_cursorKnown = true;
    if (AcEdRubberBand::current().kind() != AcEdRubberBand::kNone) update();
    if (m_cursorHandler) {
        double x, y;
        toWorld(at, x, y);
        m_cursorHandler(x, y);
    }
    if (m_drag == Drag::kPan) {
        QPoint d = at - m_lastAt;
        m_autoFit = false;
        // The step is measured from the last move, so m_lastAt may only be updated at the end. The
        // centre moves against the hand in x and with it in y, as the drawing's y runs up.
        setView(m_cx - d.x() / m_scale, m_cy + d.y() / m_scale, m_scale);
    } else if (m_leftDown && (m_drag == Drag::kBand || (at - m_pressAt).manhattanLength() >= kDragStart)) {
        m_drag = Drag::kBand;
        update();
    }
    m_lastAt = at;
}

void HostDrawingView::mouseReleaseEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    bool add = event->modifiers() & Qt::ShiftModifier;
    // Kept before the state is cleared, so the handler and selection calls below run with no drag
    // in progress.
    Drag drag = m_drag;
    bool left = m_leftDown && event->button() == Qt::LeftButton;
    m_drag = Drag::kNone;
    if (event->button() == Qt::LeftButton) m_leftDown = false;
    unsetCursor();
    if (drag == Drag::kBand && left) {
        select(entitiesInBand(m_pressAt, at), add);
    } else if (drag == Drag::kNone && left) {
        double x, y;
        toWorld(at, x, y);
        AcDbObjectId id = entityAt(at);
        // A handler that returns true has used the click, and the selection stays as it is.
        if (m_pointHandler && m_pointHandler(x, y, id)) return;
        AcDbObjectIdArray hit;
        if (!id.isNull()) hit.append(id);
        // A plain click on nothing clears the selection; with Shift it is kept, so a near miss
        // does not lose what was gathered.
        if (!id.isNull() || !add) select(hit, add);
    }
    update();
}

void HostDrawingView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press here instead of to mousePressEvent, so it starts no pan.
    if (event->button() == Qt::MiddleButton) zoomExtents();
    event->accept();
}
