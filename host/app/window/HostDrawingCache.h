#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/db/core/AcDbDatabaseReactor.h"
#include "host/db/types/AcDbObjectId.h"
#include "host/app/window/HostBox.h"
#include "host/app/window/HostLineCollector.h"
#include "host/app/window/HostSpatialIndex.h"

class AcDbEntity;
class AcDbRasterImage;
class QImage;
class AcDbViewport;
class AcGiLineStream;

// What the drawing view shows of one drawing: the lines and filled areas of
// every entity of the current space, as the entity graphics draw them with
// their linetypes, kept per entity with its box in a spatial index. The database's notifications mark entities
// changed; refresh() draws those again (or everything, when a layer or a
// block's contents changed), so a redraw reads no entity.
//
// Drawing keeps to a budget: an entity that draws more than its share is
// stopped there and shows what it drew, and once the cache holds its limit
// the entities still to come show what is left of it. The command line is
// told once per drawing.
class HostDrawingCache : public AcDbDatabaseReactor {
public:
    // Lines, and steps (lines, fill corners, nested drawables, transforms),
    // of one entity and of all entities of the space in one refresh.
    struct Budget {
        std::size_t entityLines = 2'000'000;
        std::uint64_t entityWork = 8'000'000;
        std::size_t lines = 12'000'000;
        std::uint64_t work = 48'000'000;
    };
    // What few entities draw besides lines, kept apart so that the many
    // that draw lines only stay small to walk through.
    struct Extra {
        std::vector<HostViewFill> fills;
        // The lines cut into their linetypes' dashes, for a view in which
        // the pattern (the entity's dashPeriod long) is fine enough to show.
        std::vector<HostViewLine> dashedLines;
        // An image's picture, from the file its definition names, with the
        // image's brightness and contrast, and where its top left corner and
        // its pixels' sides lie in the XY plane.
        std::shared_ptr<const QImage> picture;
        double pictureSize[2] = {0.0, 0.0};  // the pixels the drawing gives it
        double topLeft[2] = {0.0, 0.0}, pixelU[2] = {0.0, 0.0}, pixelV[2] = {0.0, 0.0};
        // Its clip boundary when clipped, in the drawing's pixels from the
        // top left edge (x, y, x, y, ...); empty when it shows whole.
        std::vector<double> pictureClip;
        double pictureOpacity = 1.0;  // less when faded
    };
    struct Entity {
        AcDbObjectId id;
        // The shortest period of its linetypes' patterns when it has dashed
        // lines (in extra), else 0.
        float dashPeriod = 0.0f;
        HostBox box;  // of its lines and fills; empty when it draws nothing
        std::vector<HostViewLine> lines;  // whole, as without linetypes
        std::unique_ptr<Extra> extra;  // null for lines only
        // Within a pixel, as most entities are in a large drawing seen
        // whole, it shows as one dot of the colour (and lineweight) it
        // draws last; not so an entity that ends in a mask or shows a picture.
        std::uint32_t dotRgb = 0;
        std::int16_t dotWeight = -3;
        bool dot = false;
        // What its extra holds, known without reaching it.
        bool filled = false;    // fills
        bool pictured = false;  // a picture
        bool alive = false;
        bool highlighted = false;
        bool unbounded = false;  // a ray or construction line: not part of the extents
        bool curved = false;     // has curves cut into chords
        bool stopped = false;    // by the budget: shows only part of what it draws
    };

    explicit HostDrawingCache(AcDbDatabase* db);
    ~HostDrawingCache() override;
    HostDrawingCache(const HostDrawingCache&) = delete;
    HostDrawingCache& operator=(const HostDrawingCache&) = delete;

    AcDbDatabase* database() const { return m_db; }
    // Called when something shown changed (the view schedules a redraw).
    void setChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    const Budget& budget() const { return m_budget; }
    // Takes effect with the next refresh.
    void setBudget(const Budget& budget) { m_budget = budget; }

    // Brings the cache up to date; true when anything changed.
    bool refresh();
    // Forgets everything; the next refresh draws the whole space again.
    void invalidateAll();

    // Slots; dead ones have alive false.
    const std::vector<Entity>& entities() const { return m_entities; }
    std::size_t entityCount() const { return m_index.size(); }
    std::size_t lineCount() const { return m_lineCount; }
    std::size_t fillCount() const { return m_fillCount; }
    // Entities the budget stopped, among those drawn.
    std::size_t stoppedCount() const { return m_stoppedCount; }
    // The block whose entities are shown (model space or a layout's).
    AcDbObjectId spaceId() const { return m_spaceId; }
    // The sheet a paper-space layout is drawn on (its limits); empty in model space.
    const HostBox& paper() const { return m_paper; }
    // The box around every entity's lines but those of rays and construction lines.
    HostBox extents();
    // The live entities whose boxes meet `box`, as slots.
    void candidates(const HostBox& box, std::vector<std::uint32_t>& out);
    const Entity* find(AcDbObjectId id) const;
    // The lines of a slot's entity with its curves' chords within `deviation`
    // (drawing units): its cached lines when they are that close already
    // (chords of curves stray 0.5 % of the radius), else the entity drawn
    // again that finely, kept until it changes or a finer one is asked for.
    const std::vector<HostViewLine>& linesWithin(std::uint32_t slot, double deviation);
    // `lines` (a slot's lines or its whole lines) as a view whose pixels are
    // `pixel` drawing units wide shows them: for an entity of many lines
    // seen from far, those falling on the same pixels are merged into one
    // (HostPixelMerge), kept until the entity changes or the zoom moves on
    // by more than a factor of two in or four out; else `lines` itself.
    const std::vector<HostViewLine>& linesAtPixel(std::uint32_t slot, const std::vector<HostViewLine>& lines,
                                                  double pixel);

    // AcDbDatabaseReactor
    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override;
    void objectReAppended(const AcDbDatabase*, const AcDbObject* object) override;
    void objectUnAppended(const AcDbDatabase*, const AcDbObject* object) override;
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override;
    void objectErased(const AcDbDatabase*, const AcDbObject* object, bool erased) override;
    void headerSysVarChanged(const AcDbDatabase*, const char* name, bool success) override;
    void goodbye(const AcDbDatabase*) override;

private:
    void noteObject(const AcDbObject* object, bool mayBeNew);
    void changed();
    void rebuild();
    void update(AcDbObjectId id);
    void drop(std::uint32_t slot);
    std::uint32_t newSlot(AcDbObjectId id);
    void place(std::uint32_t slot);
    // Draws through m_stream, which the caller set up with begin().
    void begin(AcGiLineStream& stream);
    void end();
    void drawInto(AcDbEntity* entity, Entity& target);
    // A paper-space viewport's view of model space, after its frame.
    void drawViewport(const AcDbViewport* viewport, Entity& target, Extra& extra, std::size_t lineLimit,
                      std::uint64_t workLimit);
    void forget(const Entity& entity);
    void reportStopped(const Entity& entity);
    // The picture of an image whose file exists (beside the drawing when its
    // path is relative); none otherwise, and the image shows its frame only.
    void findPicture(const AcDbRasterImage* image, Extra& extra);
    void reindex();
    void compactLines();
    static void highlightChanged(AcDbObjectId id, bool highlighted);

    AcDbDatabase* m_db;
    AcDbObjectId m_spaceId;
    std::function<void()> m_onChange;
    std::vector<Entity> m_entities;
    std::vector<std::uint32_t> m_freeSlots;
    std::unordered_map<AcDbObjectId, std::uint32_t> m_index;
    HostSpatialIndex m_grid;
    std::size_t m_gridBuiltFor = 0;
    std::size_t m_lineCount = 0;
    std::size_t m_fillCount = 0;
    Budget m_budget;
    std::uint64_t m_work = 0;  // in this refresh
    std::size_t m_stoppedCount = 0;
    bool m_stopReported = false;
    std::vector<AcDbObjectId> m_dirty;
    // Curved entities drawn again for a view zoomed in closely, by slot.
    struct Fine {
        double deviation = 0.0;
        std::vector<HostViewLine> lines;
    };
    std::unordered_map<std::uint32_t, Fine> m_fine;
    // Entities of many lines merged for a view zoomed out, by slot.
    struct Coarse {
        const std::vector<HostViewLine>* source = nullptr;
        double pixel = 0.0;
        bool merged = false;  // false: merging keeps too many to gain, draw the source
        std::vector<HostViewLine> lines;
    };
    std::unordered_map<std::uint32_t, Coarse> m_coarse;
    // Pictures read, by file and brightness and contrast, for the images that show them.
    std::unordered_map<std::string, std::shared_ptr<const QImage>> m_pictures;
    bool m_rebuild = true;
    HostBox m_extents;
    HostBox m_paper;
    bool m_extentsDirty = true;

    HostLineCollector m_collector;
    AcGiLineStream* m_stream = nullptr;  // while drawing
};
