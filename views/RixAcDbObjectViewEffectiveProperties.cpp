/*
 * Turns an entity into text lines that put each declared property beside the value in effect, and
 * for a block reference adds one line per nested entity. updateView clears the list and fills it
 * from lines(), where AcDbEffectiveProperties resolves the values and a Texts object puts them
 * into words. Texts lives for one pass: it gathers the layout viewports when it is built and
 * caches the layer, linetype and block names as they are asked for.
 */
#include "views/RixAcDbObjectViewEffectiveProperties.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "core/RixResourceFormat.h"
#include "core/RixResourceString.h"
#include "host/aec/AecResourceOverride.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbEffectiveProperties.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/rx/AcRxClass.h"
#include "tools/RixDrawingCompare.h"
#include "ui/controls/RixUiCrtlHListBox.h"

namespace {
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                             LBS_NOINTEGRALHEIGHT;

// An id that leads to no symbol table record gives an empty name, so the line is still written,
// with a blank in that place.
std::string recordName(AcDbObjectId id) {
    const auto* record = AcDbSymbolTableRecord::cast(acdbLiveStubObject(id));
    std::string name;
    if (record) record->getName(name);
    return name;
}

std::string number(double value) {
    char buffer[32];
    // to_chars without a precision writes the shortest text that reads back as the same double,
    // whatever the locale: 0.1 gives "0.1" and 1.0 gives "1". It adds no terminating zero, so the
    // string is built from the range up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// The texts of one pass, with the names looked up once.
class Texts {
public:
    explicit Texts(AcDbDatabase* db) : m_db(db) { findViewports(); }

    std::string colorDeclared(const AcCmEntityColor& c) const {
        if (c.isByLayer()) return m_labels(RixString::kByLayer);
        if (c.isByBlock()) return m_labels(RixString::kByBlock);
        if (c.isByColor()) return rgb(c.rgb());
        // Whatever is none of the three cases above is shown by its colour index.
        return std::to_string(c.colorIndex());
    }
    std::string colorEffective(const AcGiEffectiveTraits& e) const {
        return e.hasTrueColor ? rgb(e.rgb) : std::to_string(e.colorIndex);
    }
    std::string layer(AcDbObjectId id) { return cachedName(m_layerNames, id); }
    std::string linetypeDeclared(const AcGiDeclaredTraits& d) {
        // The order matters: a linetype that was never set reads as by block, and only one that is
        // set with a null id reads as by layer.
        if (!d.linetypeSet) return m_labels(RixString::kByBlock);
        if (d.linetype.isNull()) return m_labels(RixString::kByLayer);
        return cachedName(m_linetypeNames, d.linetype);
    }
    std::string linetypeEffective(AcDbObjectId id) {
        // In the values in effect a null id stands for the continuous linetype, not for by layer
        // as in the declared ones.
        return id.isNull() ? std::string(m_labels(RixString::kEffectiveContinuous)) : cachedName(m_linetypeNames, id);
    }
    std::string lineWeight(int weight) const {
        if (weight == AcDb::kLnWtByLayer) return m_labels(RixString::kByLayer);
        if (weight == AcDb::kLnWtByBlock) return m_labels(RixString::kByBlock);
        // The two named negative weights must be tested before this line, which takes any other
        // negative value as the default weight. From 0 up the weight is in hundredths of a
        // millimetre, so 25 gives "0.25 mm".
        if (weight < 0) return m_labels(RixString::kLineweightDefault);
        char text[32];
        std::snprintf(text, sizeof text, "%.2f mm", weight / 100.0);
        return text;
    }
    std::string transparencyDeclared(std::int32_t t) const {
        // The masked high bits hold the method and the low byte holds the alpha value, which
        // counts only for the by-alpha method. A method that is neither by block nor by alpha
        // reads as by layer.
        const std::int32_t method = t & 0x7F000000;
        if (method == AcGiDeclaredTraits::kTransparencyByBlock) return m_labels(RixString::kByBlock);
        if (method == AcGiDeclaredTraits::kTransparencyByAlpha) return alpha(static_cast<std::uint8_t>(t & 0xFF));
        return m_labels(RixString::kByLayer);
    }
    // Alpha 0 gives "100 %" and 127 gives 128 * 100 / 255 = 50.2, so "50 %". Alpha 254 rounds to
    // "0 %"; the word for opaque is kept for exactly 255.
    std::string alpha(std::uint8_t a) const {
        if (a == 255) return m_labels(RixString::kEffectiveOpaque);
        // As a percentage of clearness, as the host's property lists give it.
        return std::to_string(static_cast<int>(std::lround((255 - a) * 100.0 / 255.0))) + " %";
    }
    std::string visibility(const AcDbEffectiveEntry& e) const {
        return m_labels(e.invisible ? RixString::kInvisible : RixString::kVisible);
    }
    // Reads another flag than visibility() does, so an entity can be shown as visible by its own
    // declaration and hidden in effect.
    std::string visibilityEffective(const AcDbEffectiveEntry& e) const {
        return m_labels(e.visible ? RixString::kVisible : RixString::kEffectiveHidden);
    }
    std::string layerState(const AcGiEffectiveTraits& e) const {
        std::string s = m_labels(e.layerOff ? RixString::kEffectiveLayerOff : RixString::kEffectiveLayerOn);
        s += ", ";
        s += m_labels(e.layerFrozen ? RixString::kEffectiveLayerFrozen : RixString::kEffectiveLayerThawed);
        s += ", ";
        s += m_labels(e.layerLocked ? RixString::kEffectiveLayerLocked : RixString::kEffectiveLayerUnlocked);
        s += ", ";
        s += m_labels(e.layerPlottable ? RixString::kEffectiveLayerPlotted : RixString::kEffectiveLayerNotPlotted);
        return s;
    }
    // The viewports of the layouts that freeze `layer`: "number (Handle = H)", ...
    std::string frozenIn(AcDbObjectId layer) const {
        // Stays empty when no viewport freezes the layer, and lines() then leaves the whole line
        // out.
        std::string s;
        for (const AcDbViewport* vp : m_viewports) {
            if (!vp->isLayerFrozenInViewport(layer)) continue;
            if (!s.empty()) s += ", ";
            s += std::to_string(vp->number()) + " (Handle = " +
                 RixDrawingCompare::handleText(vp->objectId().handle().value()) + ")";
        }
        return s;
    }
    // "AcDbBlockReference 2F (OUTER)" for a step of a path, "AcDbLine 40" for an entity.
    std::string entity(AcDbObjectId id) {
        // The handle comes from the id and not from the object, so it is shown even when the
        // object is not there and its class reads "?".
        const AcDbObject* object = acdbLiveStubObject(id);
        std::string s = object && object->isA() ? object->isA()->name() : "?";
        s += ' ';
        s += RixDrawingCompare::handleText(id.handle().value());
        if (const auto* ref = AcDbBlockReference::cast(object)) s += " (" + cachedName(m_blockNames, ref->blockTableRecord()) + ")";
        return s;
    }
    const char* label(RixString::Id id) const { return m_labels(id); }

private:
    static std::string rgb(std::uint32_t v) {
        return std::to_string((v >> 16) & 255) + "," + std::to_string((v >> 8) & 255) + "," + std::to_string(v & 255);
    }
    static std::string cachedName(std::unordered_map<AcDbObjectId, std::string>& cache, AcDbObjectId id) {
        // try_emplace finds or creates the entry in one step. An empty name is cached too, so an
        // id without a record is looked up only once per pass.
        auto [it, inserted] = cache.try_emplace(id);
        if (inserted) it->second = recordName(id);
        return it->second;
    }
    void findViewports() {
        AcDbBlockTable* table = nullptr;
        // Returning here leaves nothing open; once the table has been opened, the function must
        // run on to the close at its end.
        if (!m_db || m_db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
        AcDbBlockTableIterator* it = nullptr;
        if (table->newIterator(it) == Acad::eOk) {
            for (it->start(); !it->done(); it->step()) {
                AcDbObjectId id;
                // Model space is a layout block as well, so isLayout would let it through; it has
                // to be excluded by its id to leave the paper space layouts.
                if (it->getRecordId(id) != Acad::eOk || id == m_db->modelSpaceId()) continue;
                const auto* block = AcDbBlockTableRecord::cast(acdbLiveStubObject(id));
                if (!block || !block->isLayout()) continue;
                // Viewport number 1 is the one of the paper space itself, not a window onto the
                // model, so it is left out.
                for (AcDbObjectId e : block->entityIds())
                    if (const auto* vp = AcDbViewport::cast(acdbLiveStubObject(e)); vp && vp->number() != 1)
                        m_viewports.push_back(vp);
            }
            // The caller owns the iterator, and it is deleted while the table it walks is still
            // open.
            delete it;
        }
        table->close();
    }

    AcDbDatabase* m_db;
    RixResourceLabels m_labels;
    // Bare pointers to objects of the drawing, valid only while those objects live, so a Texts
    // must not be kept beyond its pass.
    std::vector<const AcDbViewport*> m_viewports;
    std::unordered_map<AcDbObjectId, std::string> m_layerNames, m_linetypeNames, m_blockNames;
};

void propertyLine(std::vector<std::string>& out, Texts& t, RixString::Id label, const std::string& declared,
                  const std::string& effective) {
    // The resource's placeholders are filled in this order: label, declared value, value in
    // effect.
    out.emplace_back(rixFormatResource(RixString::kEffectiveLine, {t.label(label), declared.c_str(), effective.c_str()})
                         .GetString());
}
}  // namespace

bool RixAcDbObjectViewEffectiveProperties::getViewNames(RixStringArray& names) const {
    names.push_back(rixResourceString(RixString::kEffectivePropertiesView));
    return true;
}

RixFrameViewType RixAcDbObjectViewEffectiveProperties::getViewType() const { return kEffectivePropertiesView; }

CWnd* RixAcDbObjectViewEffectiveProperties::createWndDisplay(const char*, CWnd* parent, unsigned int id) {
    auto* list = new RixUiCrtlHListBox;
    list->CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox", kListStyle, CRect(0, 0, 50, 50), parent, id);
    return list;
}

std::vector<std::string> RixAcDbObjectViewEffectiveProperties::lines(const AcDbEntity* entity) {
    std::vector<std::string> out;
    // The resolver works on a drawing, so an entity that is in none gives no lines.
    if (!entity || !entity->database()) return out;
    AcDbDatabase* db = entity->database();
    AcDbEffectiveProperties resolver(db);
    AcDbEffectiveEntry e;
    // The empty path resolves the entity as it stands, without any block reference around it.
    if (!resolver.resolve(entity->objectId(), {}, e)) return out;
    Texts t(db);
    const AcGiDeclaredTraits& d = e.declared;
    const AcGiEffectiveTraits& x = e.effective;
    propertyLine(out, t, RixString::kColor, t.colorDeclared(d.color), t.colorEffective(x));
    // A layer that is not set leaves the declared side blank, while the layer in effect is still
    // named.
    propertyLine(out, t, RixString::kLayer, d.layerSet ? t.layer(d.layer) : std::string(), t.layer(x.layer));
    propertyLine(out, t, RixString::kLinetype, t.linetypeDeclared(d), t.linetypeEffective(x.linetype));
    // The global scale is shown beside the entity's own and not multiplied in: a scale of 2 under
    // a global 0.5 reads "2 x $LTSCALE 0.5".
    const double global = db->ltscale();
    propertyLine(out, t, RixString::kLinetypeScale, number(d.linetypeScale),
                 number(x.linetypeScale) + " x $LTSCALE " + number(global));
    propertyLine(out, t, RixString::kLineweight, t.lineWeight(d.lineWeight), t.lineWeight(x.lineWeight));
    propertyLine(out, t, RixString::kEffectiveTransparency, t.transparencyDeclared(d.transparency), t.alpha(x.alpha));
    propertyLine(out, t, RixString::kVisibility, t.visibility(e), t.visibilityEffective(e));
    out.push_back(std::string(t.label(RixString::kEffectiveLayerState)) + ": " + t.layerState(x));
    // Asks for the layer in effect, which can differ from the declared one.
    const std::string frozen = t.frozenIn(x.layer);
    if (!frozen.empty()) out.push_back(std::string(t.label(RixString::kEffectiveFrozenInViewport)) + ": " + frozen);
    // An entity of a block definition is shown as drawn on its own: the
    // references of its block show it through each of them.
    const auto* owner = AcDbBlockTableRecord::cast(acdbLiveStubObject(entity->ownerId()));
    // An owner that is not a block table record is treated like a layout, and the entity counts as
    // standing on its own.
    std::string path = owner && !owner->isLayout()
                           ? std::string(rixFormatResource(RixString::kEffectiveInBlock, {recordName(owner->objectId()).c_str()})
                                             .GetString())
                           : std::string(t.label(RixString::kEffectiveOnItsOwn));
    out.push_back(std::string(t.label(RixString::kEffectiveInsertPath)) + ": " + path);

    if (!AcDbBlockReference::cast(entity)) return out;
    // Reserves the heading's row, since the count it shows is known only after the walk. The index
    // is kept rather than a reference, because push_back may move the strings.
    const std::size_t heading = out.size();
    out.emplace_back();
    // One line per nested entity; a path's text is made again only when the path changes.
    std::vector<AcDbObjectId> lastPath;
    std::string prefix;
    const std::size_t count = resolver.forEachNested(entity->objectId(), [&](const AcDbEffectiveEntry& n) {
        // lastPath and prefix both start empty, so they agree from the first entry on. A path
        // through two references gives a prefix such as "AcDbBlockReference 2F (OUTER) >
        // AcDbBlockReference 31 (INNER) > ". A path that comes up again later is simply built
        // anew.
        if (n.path != lastPath) {
            lastPath = n.path;
            prefix.clear();
            for (AcDbObjectId step : n.path) prefix += t.entity(step) + " > ";
        }
        const AcGiEffectiveTraits& v = n.effective;
        std::string line = prefix;
        line += t.entity(n.entity);
        line += "\t";
        line += t.label(RixString::kColor);
        line += " " + t.colorEffective(v) + "\t";
        line += t.label(RixString::kLayer);
        line += " " + t.layer(v.layer) + "\t";
        line += t.label(RixString::kLinetype);
        line += " " + t.linetypeEffective(v.linetype) + "\t";
        line += t.label(RixString::kLinetypeScale);
        line += " " + number(v.linetypeScale) + "\t";
        line += t.label(RixString::kLineweight);
        line += " " + t.lineWeight(v.lineWeight) + "\t";
        line += t.label(RixString::kEffectiveTransparency);
        line += " " + t.alpha(v.alpha) + "\t";
        line += t.visibilityEffective(n);
        out.push_back(std::move(line));
        return true;
    });
    // Fills the reserved row; with nothing nested the heading still appears, with a count of 0.
    out[heading] = rixFormatResource(RixString::kEffectiveNested, {std::to_string(count).c_str()}).GetString();
    return out;
}

bool RixAcDbObjectViewEffectiveProperties::updateView(const AcRxObject* object, const char*, CWnd* display) const {
    // Must come before lines(), which loads the labels from the resources.
    AecResourceOverride scope(resourceModuleName());
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    if (!list) return true;
    list->ResetContent();
    // The cast gives null for an object that is not an entity; lines() then returns nothing and
    // the cleared list stays empty.
    for (const std::string& line : lines(AcDbEntity::cast(object))) list->AddString(line.c_str());
    return true;
}
