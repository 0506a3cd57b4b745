/*
 * Keeps, for one drawing, the lines and fills that each entity of the current space draws, so that
 * a redraw needs no database reads. Database notifications only note what changed, as ids in a
 * dirty list or as one flag for a full rebuild, and tell the view through the change handler. The
 * work is done when the view calls refresh(), which draws entities through an AcGiLineStream into
 * the shared collector and files their boxes in the spatial index. For drawing, candidates() gives
 * slots, and linesWithin() and linesAtPixel() then give finer or merged versions of a slot's
 * lines. Line, fill and stop counts are running totals, so an entity must pass through forget()
 * before it is redrawn or dropped.
 */
#include "host/app/window/HostDrawingCache.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <strings.h>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbGiContext.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbLinetypeTableRecord.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"
#include "host/db/entities/AcDbRasterImage.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/entities/AcDbWipeout.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/objects/AcDbRasterImageDef.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/app/window/HostPixelMerge.h"
#include "host/app/window/HostViewportDrawable.h"
#include "host/db/entities/AcDbXline.h"
#include "host/gi/AcGiLineStream.h"
#include "host/ap/AcEdPrompts.h"

namespace {
// Every live cache, for the entities' highlight observer.
std::vector<HostDrawingCache*>& liveCaches() {
    // Built on first use and shared by all caches, because the highlight observer is one static
    // function that knows no particular cache.
    static std::vector<HostDrawingCache*> caches;
    return caches;
}

// With no lines and no fills the box stays empty. Fill corners are read as x, y pairs, and a lone
// last coordinate is passed over.
HostBox boxOf(const std::vector<HostViewLine>& lines, const std::vector<HostViewFill>& fills) {
    HostBox b;
    for (const HostViewLine& l : lines) {
        b.add(l.x1, l.y1);
        b.add(l.x2, l.y2);
    }
    for (const HostViewFill& f : fills)
        for (std::size_t i = 0; i + 1 < f.xy.size(); i += 2) b.add(f.xy[i], f.xy[i + 1]);
    return b;
}

// An image's brightness and contrast (0 to 100) that leave its picture as the file has it.
constexpr int kNeutral = 50;

// The picture as an image of `brightness` and `contrast` shows it: each
// channel stretched about its middle by contrast / 50 and shifted by
// (brightness - 50) percent of its range.
std::shared_ptr<const QImage> adjustedPicture(const QImage& picture, int brightness, int contrast) {
    // The 32-bit format lets each scan line be read as QRgb values below, whatever format the file
    // had.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    std::uint8_t table[256];
    // With contrast 100 and brightness 50 the gain is 2 and the shift 0: a channel of 100 becomes
    // 72.5 and rounds to 73, while 200 becomes 272.5 and is held at 255. With contrast 0 every
    // value falls on the middle.
    const double gain = contrast / double(kNeutral), shift = (brightness - kNeutral) * 2.55;
    for (int v = 0; v < 256; ++v)
        table[v] = static_cast<std::uint8_t>(std::clamp(std::lround((v - 127.5) * gain + 127.5 + shift), 0L, 255L));
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = qRgba(table[qRed(row[x])], table[qGreen(row[x])], table[qBlue(row[x])], qAlpha(row[x]));
    }
    return std::make_shared<const QImage>(std::move(out));
}

// The variables that change what entities draw.
bool changesGraphics(const char* name) {
    // Both need the entities drawn again, since the cached fills and dashes were made with the old
    // value. A null name matches nothing.
    return name && (strcasecmp(name, "FILLMODE") == 0 || strcasecmp(name, "LTSCALE") == 0);
}
// The variables that change only how the lines are shown.
bool changesView(const char* name) { return name && strcasecmp(name, "LWDISPLAY") == 0; }
}  // namespace

// m_rebuild starts out true, so nothing is drawn here; the first refresh() reads the whole space.
HostDrawingCache::HostDrawingCache(AcDbDatabase* db) : m_db(db) {
    if (m_db) m_db->addReactor(this);
    // Tested before this cache joins the list, so only the first live cache installs the observer;
    // the last one to go takes it out again.
    if (liveCaches().empty()) AcDbEntity::setHighlightObserver(&HostDrawingCache::highlightChanged);
    liveCaches().push_back(this);
}

HostDrawingCache::~HostDrawingCache() {
    // After goodbye() m_db is null, so a database that has gone is not touched here.
    if (m_db) m_db->removeReactor(this);
    auto& caches = liveCaches();
    caches.erase(std::remove(caches.begin(), caches.end(), this), caches.end());
    if (caches.empty()) AcDbEntity::setHighlightObserver(nullptr);
}

// Highlighting changes no geometry, so the flag is set in place without marking the entity dirty.
// The id may be of any drawing, hence the search through every live cache.
void HostDrawingCache::highlightChanged(AcDbObjectId id, bool highlighted) {
    for (HostDrawingCache* cache : liveCaches()) {
        auto it = cache->m_index.find(id);
        if (it == cache->m_index.end()) continue;
        cache->m_entities[it->second].highlighted = highlighted;
        cache->changed();
    }
}

void HostDrawingCache::changed() {
    if (m_onChange) m_onChange();
}

// Draws nothing itself: what is cached stays readable until the next refresh() replaces it.
void HostDrawingCache::invalidateAll() {
    m_rebuild = true;
    changed();
}

// Computed only when asked for after a change. Rays and construction lines are left out, as their
// drawn lengths would stretch the extents of the real geometry.
HostBox HostDrawingCache::extents() {
    if (m_extentsDirty) {
        m_extents = HostBox();
        for (const Entity& e : m_entities)
            if (e.alive && !e.unbounded) m_extents.add(e.box);
        m_extentsDirty = false;
    }
    return m_extents;
}

const HostDrawingCache::Entity* HostDrawingCache::find(AcDbObjectId id) const {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_entities[it->second];
}

// Appends to `out` without clearing it. The grid's answer is narrowed down here by each entity's
// own box.
void HostDrawingCache::candidates(const HostBox& box, std::vector<std::uint32_t>& out) {
    std::vector<std::uint32_t> found;
    m_grid.query(box, found);
    for (std::uint32_t slot : found)
        if (m_entities[slot].alive && m_entities[slot].box.intersects(box)) out.push_back(slot);
}

// The returned reference points into the cache: it holds only until the slot is redrawn or
// dropped, or asked for at a deviation that needs another drawing.
const std::vector<HostViewLine>& HostDrawingCache::linesWithin(std::uint32_t slot, double deviation) {
    Entity& e = m_entities[slot];
    // The stream's own tolerance: 0.5 % of a curve's radius, at most half the box's diagonal.
    const double stray = AcGiLineStream::kDefaultChordTolerance * 0.5 * std::hypot(e.box.width(), e.box.height());
    const std::vector<HostViewLine>& cached = e.lines;
    // A box of 30 by 40 has a diagonal of 50, so chords stray at most 0.5 % of 25, or 0.125: a
    // deviation of 0.2 is met by the cached lines, one of 0.05 is not. The negated comparison also
    // turns NaN away.
    if (!e.curved || !(deviation > 0.0) || stray <= deviation || !m_db) return cached;
    // A drawing made for 0.01 serves requests from 0.01 to 0.04. Beyond that it has more chords
    // than the view needs and is made again more coarsely.
    auto found = m_fine.find(slot);
    if (found != m_fine.end() && found->second.deviation <= deviation && found->second.deviation >= deviation / 4)
        return found->second.lines;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, e.id, AcDb::kForRead) != Acad::eOk) return cached;
    Fine& fine = m_fine[slot];
    fine.deviation = deviation;
    fine.lines.clear();
    AcDbGiContext context(m_db);
    AcGiLineStream stream(&m_collector, &context);
    stream.setMaxDeviation(deviation);
    m_collector.setStream(&stream);
    // Here one entity's limits apply, not what is left of the refresh budget, and these lines
    // enter neither m_lineCount nor m_work.
    m_collector.setTarget(&fine.lines, m_budget.entityLines, m_budget.entityWork);
    stream.drawEntity(entity, AcGiLineStream::kDrawWithTraits);
    // The collector outlives this call but the stream does not, so both pointers are taken back.
    m_collector.setTarget(nullptr);
    m_collector.setStream(nullptr);
    entity->close();
    return fine.lines;
}

const std::vector<HostViewLine>& HostDrawingCache::linesAtPixel(std::uint32_t slot,
                                                                const std::vector<HostViewLine>& lines, double pixel) {
    // Fewer lines draw faster than they merge; merging must at least halve them.
    constexpr std::size_t kMergeFrom = 4096;
    if (lines.size() < kMergeFrom || !(pixel > 0.0)) return lines;
    Coarse& coarse = m_coarse[slot];
    // Lines merged for a pixel of 1 serve pixels from 0.5 to 4. Lines from another vector, such as
    // the fine ones in place of the cached ones, are merged anew.
    if (coarse.source != &lines || coarse.pixel > 2 * pixel || coarse.pixel < pixel / 4) {
        coarse.source = &lines;
        coarse.pixel = pixel;
        // Of 10,000 lines at most 5,000 may remain. A merge that fails this is remembered as well,
        // so it is not tried again at every redraw.
        coarse.merged = mergeAtPixel(lines, pixel, lines.size() / 2, coarse.lines);
        coarse.lines.shrink_to_fit();
    }
    return coarse.merged ? coarse.lines : lines;
}

// May grow m_entities, which moves its elements: references to entities taken before the call no
// longer hold, so callers keep the slot number instead.
std::uint32_t HostDrawingCache::newSlot(AcDbObjectId id) {
    std::uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_entities.size());
        m_entities.emplace_back();
    }
    Entity& e = m_entities[slot];
    e = Entity();
    e.id = id;
    e.alive = true;
    m_index[id] = slot;
    return slot;
}

// The order matters: the grid needs the old box, forget() the old lines and the index the old id,
// all of which the reset wipes. The reset also clears alive, so a second call cannot put the slot
// on the free list twice.
void HostDrawingCache::drop(std::uint32_t slot) {
    Entity& e = m_entities[slot];
    if (!e.alive) return;
    m_fine.erase(slot);
    m_coarse.erase(slot);
    m_grid.remove(slot, e.box);
    forget(e);
    m_index.erase(e.id);
    e = Entity();
    m_freeSlots.push_back(slot);
    m_extentsDirty = true;
}

// Adds the model's lines and fills to those the viewport's frame has already put in the target. A
// viewport that shows no model keeps just its frame.
void HostDrawingCache::drawViewport(const AcDbViewport* viewport, Entity& target, Extra& extra,
                                    std::size_t lineLimit, std::uint64_t workLimit) {
    HostViewportDrawable view(viewport);
    if (!view.showsModel()) return;
    AcGiLineStream stream(&m_collector, view.context());
    m_collector.setStream(&stream);
    m_collector.setTarget(&target.lines, lineLimit, workLimit);
    m_collector.setFillTarget(&extra.fills);
    stream.drawEntity(&view, AcGiLineStream::kDrawWithTraits | AcGiLineStream::kDrawLinetypes);
    target.stopped = target.stopped || m_collector.stopped();
    m_work += m_collector.work();
    // The local stream ends here, so the collector goes back to the one begin() set, which the
    // entities still to come draw through.
    m_collector.setStream(m_stream);
}

void HostDrawingCache::findPicture(const AcDbRasterImage* image, Extra& extra) {
    // The definition names the file (group 1) as the drawing has it, often relative and with backslashes.
    AcDbObject* definition = nullptr;
    if (acdbOpenObject(definition, image->imageDefId(), AcDb::kForRead) != Acad::eOk) return;
    std::string path;
    if (const AcDbRasterImageDef* imageDef = AcDbRasterImageDef::cast(definition)) path = imageDef->sourceFileName();
    definition->close();
    if (path.empty()) return;
    // Qt takes forward slashes on every platform, while a backslash is an ordinary character in a
    // Unix file name.
    std::replace(path.begin(), path.end(), '\\', '/');
    QString file = QString::fromStdString(path);
    // A relative path is taken from the drawing's folder; if the drawing has no file name,
    // absoluteFilePath() below takes it from the current directory.
    const char* drawing = nullptr;
    if (QFileInfo(file).isRelative() && m_db->getFilename(drawing) == Acad::eOk && drawing)
        file = QFileInfo(QString::fromUtf8(drawing)).absoluteDir().filePath(file);
    file = QFileInfo(file).absoluteFilePath();
    const int brightness = std::clamp<int>(image->brightness(), 0, 100), contrast = std::clamp<int>(image->contrast(), 0, 100);
    const bool adjusted = brightness != kNeutral || contrast != kNeutral;
    // The entry is made even when the file is missing or unreadable. Its null picture keeps
    // further images of that file from trying again until rebuild() clears the map.
    auto [it, inserted] = m_pictures.try_emplace(file.toStdString());
    if (inserted) {
        auto picture = std::make_shared<QImage>();
        if (QFileInfo(file).isFile() && picture->load(file) && !picture->isNull()) it->second = std::move(picture);
    }
    // A copy, not a reference through `it`: the second insertion may rehash the map and make that
    // iterator invalid.
    std::shared_ptr<const QImage> shown = it->second;
    if (shown && adjusted) {
        // The newline parts the settings from the path, giving for example "/d/a.png", newline,
        // "60 50", so each adjusted version has its own entry beside the plain one.
        auto [adjustedAt, made] = m_pictures.try_emplace(file.toStdString() + '\n' + std::to_string(brightness) + ' ' +
                                                         std::to_string(contrast));
        if (made) adjustedAt->second = adjustedPicture(*shown, brightness, contrast);
        shown = adjustedAt->second;
    }
    const AcGePoint2d size = image->imageSize();
    // Nothing has been written to `extra` so far, so an image without a picture or a usable size
    // shows its frame only.
    if (!shown || !(size.x > 0.0) || !(size.y > 0.0)) return;
    extra.picture = shown;
    extra.pictureOpacity = 1.0 - std::clamp<int>(image->fade(), 0, 100) / 100.0;
    // The boundary's corners are pixel centres: an edge is half a pixel out.
    const std::vector<AcGePoint2d>& boundary = image->clipBoundary();
    if (image->isClipped() && boundary.size() >= 2) {
        std::vector<AcGePoint2d> corners = boundary;
        // Two opposite corners, (0, 0) and (10, 5), become the four (0, 0), (10, 0), (10, 5) and
        // (0, 5).
        if (boundary.size() == 2 || image->clipBoundaryType() == AcDbRasterImage::kRect) {
            const AcGePoint2d a = boundary[0], b = boundary[1];
            corners = {a, AcGePoint2d(b.x, a.y), b, AcGePoint2d(a.x, b.y)};
        }
        for (const AcGePoint2d& c : corners)
            if (std::isfinite(c.x) && std::isfinite(c.y)) {
                extra.pictureClip.push_back(c.x + 0.5);
                extra.pictureClip.push_back(c.y + 0.5);
            }
    }
    extra.pictureSize[0] = size.x;
    extra.pictureSize[1] = size.y;
    // The picture spans the pixels' edges: from the insertion point up by the height to its top left.
    const AcGePoint3d p = image->position();
    const AcGeVector3d u = image->uVector(), v = image->vVector();
    // v is the side of one pixel, so v times the height reaches the top: from (10, 20) with v =
    // (0, 0.5) and 100 pixels, the top left is (10, 70).
    extra.topLeft[0] = p.x + v.x * size.y;
    extra.topLeft[1] = p.y + v.y * size.y;
    extra.pixelU[0] = u.x;
    extra.pixelU[1] = u.y;
    extra.pixelV[0] = v.x;
    extra.pixelV[1] = v.y;
}

// Must come before drawInto(), which draws through m_stream, and be paired with end() while the
// stream still exists.
void HostDrawingCache::begin(AcGiLineStream& stream) {
    m_collector.setStream(&stream);
    m_collector.setFillMode(m_db->fillmode());
    m_stream = &stream;
}

void HostDrawingCache::end() {
    m_stream = nullptr;
    m_collector.setStream(nullptr);
}

// Takes an entity's lines out of the counts, before it is drawn again or goes.
void HostDrawingCache::forget(const Entity& entity) {
    // Mirrors what drawInto() added. The counts are unsigned, so forgetting an entity twice would
    // wrap them round.
    m_lineCount -= entity.lines.size();
    m_fillCount -= entity.extra ? entity.extra->fills.size() : 0;
    if (entity.stopped) --m_stoppedCount;
}

// Draws the entity with its linetypes first; if that met a dash pattern, those lines move to
// `extra` and a second drawing without linetypes fills target.lines. A redrawn entity must have
// been through forget() already, as its new lines and fills are added to the counts here.
void HostDrawingCache::drawInto(AcDbEntity* entity, Entity& target) {
    target.lines.clear();
    Extra extra;
    const Budget& b = m_budget;
    // With 11,500,000 of 12,000,000 lines used, the entity may draw 500,000 rather than its own
    // 2,000,000. The inner min keeps the unsigned difference from wrapping when the count is past
    // a budget that was lowered.
    const std::size_t lines = std::min(b.lines - std::min(m_lineCount, b.lines), b.entityLines);
    const std::uint64_t work = std::min(b.work - std::min(m_work, b.work), b.entityWork);
    m_collector.setTarget(&target.lines, lines, work);
    m_collector.setFillTarget(&extra.fills);
    // The stream counts curves across all its entities, so only a change in the count tells
    // whether this one has any.
    const std::uint64_t curves = m_stream->curveCount();
    m_stream->resetShortestDashPeriod();
    m_stream->drawEntity(entity, AcGiLineStream::kDrawWithTraits | AcGiLineStream::kDrawLinetypes);
    target.stopped = m_collector.stopped();
    m_work += m_collector.work();
    if (const AcDbViewport* viewport = AcDbViewport::cast(entity); viewport && !target.stopped)
        drawViewport(viewport, target, extra, lines, work - std::min(work, m_collector.work()));
    if (const AcDbRasterImage* image = AcDbRasterImage::cast(entity); image && !AcDbWipeout::cast(entity))
        findPicture(image, extra);
    // Taken off before the possible second drawing, so that the fills are not collected twice.
    m_collector.setFillTarget(nullptr);
    target.dashPeriod = 0.0f;
    // (A viewport's lines hold the model seen through it: they stay as drawn.)
    if (std::isfinite(m_stream->shortestDashPeriod()) && !AcDbViewport::cast(entity)) {
        // The dashes apart; the lines whole, for views too far out to show them.
        target.dashPeriod = static_cast<float>(m_stream->shortestDashPeriod());
        extra.dashedLines.swap(target.lines);
        extra.dashedLines.shrink_to_fit();
        m_collector.setTarget(&target.lines, lines, work);
        m_stream->drawEntity(entity, AcGiLineStream::kDrawWithTraits);
    }
    m_collector.setTarget(nullptr);
    target.lines.shrink_to_fit();
    target.box = boxOf(target.lines, extra.fills);
    if (!extra.dashedLines.empty()) target.box.add(boxOf(extra.dashedLines, {}));
    else target.dashPeriod = 0.0f;  // no dashes to show: the whole lines serve
    m_fillCount += extra.fills.size();
    // An entity that drew nothing gets no dot either. Lines take precedence over fills for the
    // colour.
    target.dot = !extra.picture && (!target.lines.empty() || (!extra.fills.empty() && !extra.fills.back().mask));
    if (!target.lines.empty()) {
        target.dotRgb = target.lines.back().rgb;
        target.dotWeight = target.lines.back().weight;
    } else if (!extra.fills.empty()) {
        target.dotRgb = extra.fills.back().rgb;
        target.dotWeight = -3;
    }
    target.filled = !extra.fills.empty();
    target.pictured = extra.picture != nullptr;
    // Allocated only when there is something to keep; most code can then tell from a null pointer
    // that there are lines only.
    if (extra.fills.empty() && extra.dashedLines.empty() && !extra.picture) target.extra.reset();
    else target.extra = std::make_unique<Extra>(std::move(extra));
    target.highlighted = entity->isHighlighted();
    target.unbounded = AcDbRay::cast(entity) || AcDbXline::cast(entity);
    target.curved = m_stream->curveCount() != curves;
    m_lineCount += target.lines.size();
    if (target.stopped) {
        ++m_stoppedCount;
        reportStopped(target);
    }
}

void HostDrawingCache::reportStopped(const Entity& entity) {
    // The flag is not reset by a rebuild, so the message comes once in the life of the cache.
    if (m_stopReported) return;
    m_stopReported = true;
    char handle[17] = "";
    entity.id.handle().getIntoAsciiBuffer(handle);
    acutPrintf("The drawing is too large to show whole: entity %s and any like it are shown only in part.\n",
               handle);
}

// Sizes the grid to the current extents. Rays and construction lines do not shape those bounds but
// are still inserted, so candidates() can find them.
void HostDrawingCache::reindex() {
    m_extentsDirty = true;
    HostBox bounds = extents();
    m_grid.reset(bounds, m_index.size());
    for (std::uint32_t slot = 0; slot < m_entities.size(); ++slot)
        if (m_entities[slot].alive) m_grid.insert(slot, m_entities[slot].box);
    m_gridBuiltFor = m_index.size();
}

void HostDrawingCache::rebuild() {
    m_entities.clear();
    m_freeSlots.clear();
    m_index.clear();
    m_dirty.clear();
    m_lineCount = 0;
    m_fillCount = 0;
    m_stoppedCount = 0;
    m_fine.clear();
    m_coarse.clear();
    m_pictures.clear();  // read again: the files may have changed
    m_rebuild = false;
    m_grid.clear();
    // Remembered so that refresh() notices when the user switches to another space.
    m_spaceId = m_db->currentSpaceId();
    m_paper = HostBox();
    AcDbBlockTableRecord* space = nullptr;
    if (m_spaceId != m_db->modelSpaceId() && acdbOpenObject(space, m_spaceId, AcDb::kForRead) == Acad::eOk) {
        AcDbLayout* layout = nullptr;
        if (acdbOpenObject(layout, space->getLayoutId(), AcDb::kForRead) == Acad::eOk) {
            const AcGePoint2d lo = layout->getLimitsMin(), hi = layout->getLimitsMax();
            // Limits that are not finite or enclose no area leave the paper empty.
            if (std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) && std::isfinite(hi.y) && hi.x > lo.x &&
                hi.y > lo.y)
                m_paper = HostBox(lo.x, lo.y, hi.x, hi.y);
            layout->close();
        }
        space->close();
    }
    AcDbGiContext context(m_db);
    AcGiLineStream stream(&m_collector, &context);
    begin(stream);
    AcDbBlockTableRecordIterator it(m_spaceId);
    for (it.start(); !it.done(); it.step()) {
        AcDbEntity* entity = nullptr;
        if (it.getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        // The free list was emptied above, so slots are handed out in the order of the block's
        // iteration.
        std::uint32_t slot = newSlot(entity->objectId());
        drawInto(entity, m_entities[slot]);
        entity->close();
    }
    end();
    compactLines();
    reindex();
}

void HostDrawingCache::compactLines() {
    // Drawn, the entities' lines lie among their other pieces; copied all
    // at once, one entity's come right after the one's before, so that a
    // view of the whole drawing reads them in memory order.
    std::vector<std::vector<HostViewLine>> copies(m_entities.size());
    for (std::size_t slot = 0; slot < m_entities.size(); ++slot) copies[slot] = m_entities[slot].lines;
    // The swapped-out vectors are freed only at the end, so for a moment all lines are held twice.
    for (std::size_t slot = 0; slot < m_entities.size(); ++slot) copies[slot].swap(m_entities[slot].lines);
}

// Works from the entity's state now, not from the kind of notification: one that cannot be opened
// or has moved to another space is dropped, one that is new gets a slot, and a known one is
// redrawn in the slot it has.
void HostDrawingCache::update(AcDbObjectId id) {
    auto known = m_index.find(id);
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) {
        // Erased, or open for write by a command still running: in the
        // latter case its close brings it back here.
        if (known != m_index.end()) drop(known->second);
        return;
    }
    if (entity->ownerId() != m_spaceId) {
        entity->close();
        if (known != m_index.end()) drop(known->second);
        return;
    }
    std::uint32_t slot;
    if (known != m_index.end()) {
        slot = known->second;
        m_fine.erase(slot);
        m_coarse.erase(slot);
        // The grid is given the box the entity was filed under, so this has to come before
        // drawInto() replaces it.
        m_grid.remove(slot, m_entities[slot].box);
        forget(m_entities[slot]);
    } else {
        slot = newSlot(id);
    }
    AcDbGiContext context(m_db);
    AcGiLineStream stream(&m_collector, &context);
    begin(stream);
    drawInto(entity, m_entities[slot]);
    end();
    entity->close();
    m_grid.insert(slot, m_entities[slot].box);
    m_extentsDirty = true;
}

bool HostDrawingCache::refresh() {
    if (!m_db) return false;
    m_work = 0;  // the work budget is one refresh's
    if (m_db->currentSpaceId() != m_spaceId) m_rebuild = true;
    if (m_rebuild) {
        rebuild();
        return true;
    }
    if (m_dirty.empty()) return false;
    std::vector<AcDbObjectId> dirty;
    // Emptied before the loop, so that ids noted from here on wait for the next refresh.
    dirty.swap(m_dirty);
    // An entity modified many times since the last refresh is drawn once.
    std::sort(dirty.begin(), dirty.end());
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    for (AcDbObjectId id : dirty) update(id);
    // A grid built for 1,000 entities is made again above 3,024 of them, or, at 1,000, once more
    // than 314 lie outside it.
    if (m_index.size() > 2 * m_gridBuiltFor + 1024 || m_grid.outsideCount() > m_index.size() / 4 + 64) reindex();
    return true;
}

void HostDrawingCache::noteObject(const AcDbObject* object, bool mayBeNew) {
    // With a rebuild pending there is nothing to add: it draws everything, and the view has
    // already been told.
    if (!object || m_rebuild) return;
    if (const AcDbEntity* entity = AcDbEntity::cast(object)) {
        AcDbObjectId owner = entity->ownerId();
        AcDbObjectId id = entity->objectId();
        // A newly appended entity may not have its owner yet, so it is queued and update() checks
        // the owner later. One already indexed is queued whatever its owner, so that update() can
        // drop it if it left the space.
        if (owner == m_spaceId || (mayBeNew && owner.isNull()) || m_index.count(id)) m_dirty.push_back(id);
        else if (!mayBeNew || (owner == m_db->modelSpaceId() && m_spaceId != owner))
            m_rebuild = true;  // a block's contents, or model space seen through viewports
    } else if (AcDbLayerTableRecord::cast(object) || AcDbLinetypeTableRecord::cast(object) ||
               AcDbTextStyleTableRecord::cast(object)) {
        m_rebuild = true;  // by-layer colours and visibility, dashes, fonts
    } else {
        return;
    }
    changed();
}

void HostDrawingCache::objectAppended(const AcDbDatabase*, const AcDbObject* object) { noteObject(object, true); }
void HostDrawingCache::objectReAppended(const AcDbDatabase*, const AcDbObject* object) { noteObject(object, true); }
void HostDrawingCache::objectUnAppended(const AcDbDatabase*, const AcDbObject* object) { noteObject(object, false); }
void HostDrawingCache::objectModified(const AcDbDatabase*, const AcDbObject* object) { noteObject(object, false); }
// The erased flag is not needed: update() finds out by opening the entity, so erasing and
// unerasing take the same path.
void HostDrawingCache::objectErased(const AcDbDatabase*, const AcDbObject* object, bool) { noteObject(object, false); }

void HostDrawingCache::headerSysVarChanged(const AcDbDatabase*, const char* name, bool success) {
    if (!success) return;
    // Lineweight display needs only a redraw, as the cached lines stay right.
    if (changesView(name)) changed();
    if (!changesGraphics(name) || m_rebuild) return;
    m_rebuild = true;
    changed();
}

void HostDrawingCache::goodbye(const AcDbDatabase*) {
    // From here on refresh() returns false and linesWithin() gives cached lines only, so the
    // closed database is not read again.
    m_db = nullptr;
    m_entities.clear();
    m_index.clear();
    m_freeSlots.clear();
    m_grid.clear();
    m_fine.clear();
    m_coarse.clear();
    m_lineCount = 0;
    m_fillCount = 0;
    m_stoppedCount = 0;
    m_extentsDirty = true;
    changed();
}
