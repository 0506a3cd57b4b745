/*
 * Implements what drawable database objects share: layer, linetype, colour, lineweight, visibility
 * and rarer properties, with their drawing traits and their DWG and DXF filing. Common values sit
 * in the entity itself; rare ones go into a side record made on first need, and a missing record
 * means its defaults. DXF reading runs in two stages on one filer: dxfInFields takes the common
 * part and pushes back the first tag that belongs to a class, then dxfInSections deals the rest to
 * section readers. Tags nobody claims are kept in one list, split by a count into entity part and
 * class part, so that writing can put each back in its place. Names that find no table record are
 * kept as text beside a null id.
 */
#include "host/db/entities/AcDbEntity.h"

#include <strings.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "host/db/entities/AcDbBlockBegin.h"
#include "host/db/entities/AcDbBlockEnd.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/resbuf/AcDbResbufChain.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/gi/AcGiDrawable.h"
#include "host/gi/AcGiExtentsSink.h"
#include "host/gi/AcGiLineStream.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS_EX(AcDbEntity, AcDbObject, nullptr, "ObjectDBX Classes", nullptr)

// What few entities have: kept out of the entity so the common one stays small.
struct AcDbEntityExtras {
    // These defaults must agree with what the getters return when there is no record, for instance
    // a scale of 1.0 and a thickness of 0.0. dwgOutFields also files them for an entity that has
    // none.
    double linetypeScale = 1.0;
    double thickness = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    bool hasTrueColor = false;
    std::uint32_t rgb = 0;
    bool hasTransparency = false;
    Adesk::Int32 transparency = 0;
    AcDb::PlotStyleNameType plotStyleType = AcDb::kPlotStyleNameByLayer;
    AcDbObjectId plotStyleId;
    AcDbObjectId materialId;     // DXF 347
    AcDbObjectId visualStyleId;  // DXF 348
    Adesk::Int16 shadowMode = -1;  // DXF 284; -1 when not given
    std::string colorName;       // DXF 430
    std::string layoutName;      // DXF 410
    // Names a drawing gave that its tables lack, kept to be written back.
    std::string unresolvedLayer;
    // The linetype as the drawing wrote it, where that is not the record's
    // own name as it stands (ByLayer, a name in other letter case) or names
    // no record at all.
    std::string unresolvedLinetype;
    // One list in reading order for both parts of the entity; keptInEntityPart tells where the
    // class's tags begin.
    AcDbResbufChain kept;  // codes read from a drawing that no class here knows
    // With five tags kept and a count of 2, the first two are written back by dxfOutFields and the
    // last three by dxfOutKept. dxfInFields sets the count once the common part is read, so tags
    // appended later fall on the class's side.
    std::uint32_t keptInEntityPart = 0;  // the first of them stood in the entity's common part
};

namespace {
// One observer serves all entities; it stays null until setHighlightObserver is called.
AcDbEntity::HighlightObserver s_highlightObserver = nullptr;

// Compares without regard to letter case, so "bylayer" and "ByLayer" are the same name.
bool sameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The graphics a class saves for hosts that do not know it: their size, then the chunks.
bool isProxyGraphicsCode(int code) { return code == 92 || code == 160 || code == 310; }

// The database given wins, then the entity's own, then the working one, so an entity not yet in a
// drawing can still look up names. The result may be null, and callers test for it.
AcDbDatabase* databaseFor(const AcDbEntity* entity, AcDbDatabase* db) {
    if (db) return db;
    if (AcDbDatabase* own = entity->database()) return own;
    return acdbHostApplicationServices()->workingDatabase();
}
}  // namespace

AcDbEntity::AcDbEntity() = default;
// Defined here, where AcDbEntityExtras is a complete type, because the owning pointer needs the
// full type to delete the record.
AcDbEntity::~AcDbEntity() = default;

// The side record is copied in depth: each entity owns its own, and a later change to one must not
// show in the other.
AcDbEntity::AcDbEntity(const AcDbEntity& other)
    : AcDbObject(other),
      m_layerId(other.m_layerId),
      m_linetypeId(other.m_linetypeId),
      m_colorIndex(other.m_colorIndex),
      m_lineWeight(other.m_lineWeight),
      m_flags(other.m_flags),
      m_extras(other.m_extras ? std::make_unique<AcDbEntityExtras>(*other.m_extras) : nullptr) {}

AcDbEntity& AcDbEntity::operator=(const AcDbEntity& other) {
    // Self-assignment leaves at once, before anything is copied over itself.
    if (this == &other) return *this;
    AcDbObject::operator=(other);
    m_layerId = other.m_layerId;
    m_linetypeId = other.m_linetypeId;
    m_colorIndex = other.m_colorIndex;
    m_lineWeight = other.m_lineWeight;
    m_flags = other.m_flags;
    m_extras = other.m_extras ? std::make_unique<AcDbEntityExtras>(*other.m_extras) : nullptr;
    return *this;
}

// Makes the record on first use. After one call m_extras is not null, which is why callers go on
// to use it directly; code that only wants to reset a value tests m_extras instead, to avoid
// making a record for defaults.
AcDbEntityExtras& AcDbEntity::extras() {
    if (!m_extras) m_extras = std::make_unique<AcDbEntityExtras>();
    return *m_extras;
}

// The setters that return a status call this before they change anything, so a refused call leaves
// the entity as it was.
Acad::ErrorStatus AcDbEntity::checkWrite() const {
    return isWriteEnabled() ? Acad::eOk : Acad::eNotOpenForWrite;
}

// ---------------------------------------------------------------------------
// Properties

AcCmColor AcDbEntity::color() const {
    AcCmColor c;
    c.setColorIndex(m_colorIndex);
    // The RGB value is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the
    // casts cut off the higher bits. 0xFF8000 gives 255, 128 and 0.
    if (m_extras && m_extras->hasTrueColor)
        c.setRGB(std::uint8_t(m_extras->rgb >> 16), std::uint8_t(m_extras->rgb >> 8), std::uint8_t(m_extras->rgb));
    return c;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    std::int16_t index = color.colorIndex();
    // Valid indexes run from 0 (by block) to 256 (by layer), both included.
    if (index < 0 || index > 256) return Acad::eInvalidInput;
    m_colorIndex = index;
    // A true colour is kept beside the index, not instead of it. A plain index clears the true
    // colour and its name, or color() would go on reporting the old RGB.
    if (color.isByColor()) {
        extras().hasTrueColor = true;
        m_extras->rgb = color.rgb();
    } else if (m_extras) {
        m_extras->hasTrueColor = false;
        m_extras->rgb = 0;
        m_extras->colorName.clear();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 colorIndex, bool doSubents) {
    AcCmColor c;
    // The second test looks at the unsigned argument, before the cast to 16 signed bits can change
    // its value; 300 is refused there, being above 256.
    if (!c.setColorIndex(static_cast<std::int16_t>(colorIndex)) || colorIndex > AcCm::kIndexByLayer) return Acad::eInvalidInput;
    return setColor(c, doSubents);
}

// Falls back in steps: the record's name, the name a drawing gave that has no record, then "0".
// The caller owns the string and releases it with acutDelString, as dxfOutFields does.
char* AcDbEntity::layer() const {
    std::string name = AcDbSymbolTableRecord::nameOf(m_layerId);
    if (name.empty() && m_extras) name = m_extras->unresolvedLayer;
    if (name.empty()) name = "0";
    return acutNewString(name.c_str());
}

// A missing database, a missing table and an unknown name all give eKeyNotFound. Write access is
// checked only in the overload that takes an id, so a bad name is reported first.
Acad::ErrorStatus AcDbEntity::setLayer(const char* layerName, bool doSubents) {
    if (!layerName || !*layerName) return Acad::eInvalidInput;
    AcDbDatabase* db = databaseFor(this, nullptr);
    const AcDbSymbolTable* table = db ? AcDbSymbolTable::cast(acdbStubObject(db->layerTableId())) : nullptr;
    AcDbObjectId id;
    if (!table || table->getAt(layerName, id) != Acad::eOk) return Acad::eKeyNotFound;
    return setLayer(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, bool) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (layerId.isNull()) return Acad::eNullObjectId;
    // The id must lead to a layer record; an id of some other object is refused before m_layerId
    // changes.
    if (!AcDbLayerTableRecord::cast(acdbStubObject(layerId))) return Acad::eWrongObjectType;
    m_layerId = layerId;
    // The entity has a real layer now, so the name kept from the drawing must not be filed any
    // more.
    if (m_extras) m_extras->unresolvedLayer.clear();
    return Acad::eOk;
}

// Falls back like layer(), ending in "ByLayer". The copy comes from malloc, so it is released with
// free, and it is null when memory runs out.
char* AcDbEntity::linetype() const {
    std::string name = AcDbSymbolTableRecord::nameOf(m_linetypeId);
    if (name.empty() && m_extras) name = m_extras->unresolvedLinetype;
    if (name.empty()) name = "ByLayer";
    char* copy = static_cast<char*>(std::malloc(name.size() + 1));
    if (copy) std::memcpy(copy, name.c_str(), name.size() + 1);
    return copy;
}

Acad::ErrorStatus AcDbEntity::setLinetype(const char* linetypeName, bool doSubents) {
    if (!linetypeName || !*linetypeName) return Acad::eInvalidInput;
    AcDbDatabase* db = databaseFor(this, nullptr);
    const AcDbSymbolTable* table = db ? AcDbSymbolTable::cast(acdbStubObject(db->linetypeTableId())) : nullptr;
    AcDbObjectId id;
    if (!table || table->getAt(linetypeName, id) != Acad::eOk) return Acad::eKeyNotFound;
    return setLinetype(id, doSubents);
}

// A null id is accepted here, unlike in setLayer: it means by layer, and linetype() then answers
// "ByLayer".
Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetypeId, bool) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_linetypeId = linetypeId;
    // Without this, setting a null id would leave the old spelling to be returned by linetype()
    // and written by dxfOutFields.
    if (m_extras) m_extras->unresolvedLinetype.clear();
    return Acad::eOk;
}

double AcDbEntity::linetypeScale() const { return m_extras ? m_extras->linetypeScale : 1.0; }

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The negated comparison also refuses NaN, for which every ordering test is false; isfinite
    // refuses infinity.
    if (!(scale > 0.0) || !std::isfinite(scale)) return Acad::eInvalidInput;
    // A scale of 1 needs no record, but where one exists it must be overwritten, or the old scale
    // would stay. The thickness and normal setters follow the same rule.
    if (scale != 1.0 || m_extras) extras().linetypeScale = scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight lineWeight, bool) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (lineWeight < AcDb::kLnWtByLwDefault || lineWeight > AcDb::kLnWt211) return Acad::eInvalidInput;
    m_lineWeight = static_cast<std::int16_t>(lineWeight);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, bool) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Only the invisible bit changes; the highlight and paper space bits in the same byte are
    // kept.
    m_flags = visibility == AcDb::kInvisible ? std::uint8_t(m_flags | kInvisible) : std::uint8_t(m_flags & ~kInvisible);
    return Acad::eOk;
}

// Gives the type as the result and the id through the argument. The id is null unless the type is
// by id or a drawing filed one.
AcDb::PlotStyleNameType AcDbEntity::getPlotStyleNameId(AcDbObjectId& plotStyleId) const {
    plotStyleId = m_extras ? m_extras->plotStyleId : AcDbObjectId::kNull;
    return m_extras ? m_extras->plotStyleType : AcDb::kPlotStyleNameByLayer;
}

Acad::ErrorStatus AcDbEntity::setPlotStyleName(AcDb::PlotStyleNameType type, AcDbObjectId plotStyleId, bool) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (type == AcDb::kPlotStyleNameById && plotStyleId.isNull()) return Acad::eNullObjectId;
    // By layer is already what a missing record means, so none is made for it.
    if (type == AcDb::kPlotStyleNameByLayer && !m_extras) return Acad::eOk;
    extras().plotStyleType = type;
    // The id is stored only for a style named by id; for the other types it is cleared so that no
    // stale reference is filed.
    m_extras->plotStyleId = type == AcDb::kPlotStyleNameById ? plotStyleId : AcDbObjectId::kNull;
    return Acad::eOk;
}

std::string AcDbEntity::plotStyleName() const {
    AcDbObjectId id;
    switch (getPlotStyleNameId(id)) {
        case AcDb::kPlotStyleNameByLayer: return "ByLayer";
        case AcDb::kPlotStyleNameByBlock: return "ByBlock";
        case AcDb::kPlotStyleNameIsDictDefault: return "Normal";
        case AcDb::kPlotStyleNameById: break;
    }
    // A named style is an object of the plot style dictionary; its name is
    // the dictionary's key, which the object itself does not hold.
    return AcDbSymbolTableRecord::nameOf(id);
}

// Returns false and leaves the value untouched when no transparency was set, which keeps "not set"
// apart from a value of 0.
bool AcDbEntity::transparency(Adesk::Int32& value) const {
    if (!m_extras || !m_extras->hasTransparency) return false;
    value = m_extras->transparency;
    return true;
}

Acad::ErrorStatus AcDbEntity::setTransparency(Adesk::Int32 value) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    extras().hasTransparency = true;
    extras().transparency = value;
    return Acad::eOk;
}

AcDbObjectId AcDbEntity::materialId() const { return m_extras ? m_extras->materialId : AcDbObjectId::kNull; }

double AcDbEntity::storedThickness() const { return m_extras ? m_extras->thickness : 0.0; }
void AcDbEntity::storeThickness(double thickness) {
    if (thickness != 0.0 || m_extras) extras().thickness = thickness;
}
AcGeVector3d AcDbEntity::storedNormal() const { return m_extras ? m_extras->normal : AcGeVector3d::kZAxis; }
// The comparison with (0, 0, 1) is exact. A normal of (0, 0, -1) makes a record, while the plain Z
// axis makes none but still replaces the normal in a record that exists.
void AcDbEntity::storeNormal(const AcGeVector3d& normal) {
    if (normal.x != 0.0 || normal.y != 0.0 || normal.z != 1.0 || m_extras) extras().normal = normal;
}

// Works in two passes: first everything is set to by layer and a scale of 1, then the database's
// current settings are laid over that. A setting out of range is passed over, so the value from
// the first pass stands.
void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
    db = databaseFor(this, db);
    m_colorIndex = AcCm::kIndexByLayer;
    m_lineWeight = AcDb::kLnWtByLayer;
    m_linetypeId.setNull();
    if (m_extras) {
        m_extras->hasTrueColor = false;
        m_extras->linetypeScale = 1.0;
        m_extras->unresolvedLayer.clear();
        m_extras->unresolvedLinetype.clear();
    }
    if (db) {
        m_layerId = db->clayer();
        // Without a current layer the entity goes on layer "0", if the table has it.
        if (m_layerId.isNull())
            if (const AcDbSymbolTable* table = AcDbSymbolTable::cast(acdbStubObject(db->layerTableId()))) table->getAt("0", m_layerId);
        m_linetypeId = db->celtype();
        AcCmColor c = db->cecolor();
        // A colour index outside 0 to 256 is ignored together with its RGB value, and the entity
        // stays by layer.
        if (c.colorIndex() >= AcCm::kIndexByBlock && c.colorIndex() <= AcCm::kIndexByLayer) {
            m_colorIndex = c.colorIndex();
            if (c.isByColor()) {
                extras().hasTrueColor = true;
                m_extras->rgb = c.rgb();
            }
        }
        double scale = db->celtscale();
        if (scale > 0.0 && std::isfinite(scale) && (scale != 1.0 || m_extras)) extras().linetypeScale = scale;
        AcDb::LineWeight lw = db->celweight();
        if (lw >= AcDb::kLnWtByLwDefault && lw <= AcDb::kLnWt211) m_lineWeight = static_cast<std::int16_t>(lw);
    }
    // The hook runs last, so a class can override any common default set above. It gets the
    // database found by databaseFor, which may be null.
    subSetDatabaseDefaults(db);
}

void AcDbEntity::subSetDatabaseDefaults(AcDbDatabase*) {}

// ---------------------------------------------------------------------------
// Geometry and graphics

// Without a shape of its own, the extents are those of the entity's graphics.
Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const {
    // The entity is drawn into a sink that gathers the lowest and highest points. The const_cast
    // is needed because drawing is not a const operation.
    AcGiExtentsSink sink;
    AcGiLineStream stream(&sink);
    stream.drawEntity(const_cast<AcDbEntity*>(this), AcGiLineStream::kDrawPlain | AcGiLineStream::kDrawHidden);
    // An entity that draws nothing has no extents; the caller's box is left as it was.
    if (sink.isEmpty()) return Acad::eInvalidExtents;
    return extents.set(sink.minPoint(), sink.maxPoint());
}

// The base has no geometry to move. Classes that have some, such as AcDbEllipse, override this.
Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

// Callable on an entity not open for writing, since highlight is a display state and not filed.
// The observer hears only of real changes, after the flag is set, so a second call in a row is
// silent.
Acad::ErrorStatus AcDbEntity::highlight() const {
    bool changed = !(m_flags & kHighlighted);
    m_flags |= kHighlighted;
    if (changed && s_highlightObserver) s_highlightObserver(objectId(), true);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() const {
    bool changed = (m_flags & kHighlighted) != 0;
    m_flags &= std::uint8_t(~kHighlighted);
    if (changed && s_highlightObserver) s_highlightObserver(objectId(), false);
    return Acad::eOk;
}

// Replaces the observer set before; null turns notices off.
void AcDbEntity::setHighlightObserver(HighlightObserver observer) { s_highlightObserver = observer; }

// The flags are returned even without traits, so a caller can pass null to ask only whether the
// entity is visible.
unsigned AcDbEntity::setAttributes(AcGiDrawableTraits* traits) {
    unsigned flags = kDrawableIsAnEntity;
    if (m_flags & kInvisible) flags |= kDrawableIsInvisible;
    if (!traits) return flags;
    AcGiEntityTraits t;
    t.color.setColorIndex(m_colorIndex);
    t.layer = m_layerId;
    t.linetype = m_linetypeId;
    t.lineWeight = lineWeight();
    if (m_extras) {
        // Without a record the traits keep their own defaults for what follows. Transparency is
        // passed on only when one was set.
        const AcDbEntityExtras& x = *m_extras;
        if (x.hasTrueColor) t.color.setRGB(std::uint8_t(x.rgb >> 16), std::uint8_t(x.rgb >> 8), std::uint8_t(x.rgb));
        t.linetypeScale = x.linetypeScale;
        t.thickness = x.thickness;
        t.plotStyleType = x.plotStyleType;
        t.plotStyle = x.plotStyleId;
        if (x.hasTransparency) t.transparency = x.transparency;
    }
    traits->setEntityTraits(t);
    return flags;
}

// A null drawing context counts as done. The drawing itself is left to the class through
// subWorldDraw.
bool AcDbEntity::worldDraw(AcGiWorldDraw* wd) {
    if (!wd) return true;
    return subWorldDraw(wd);
}

bool AcDbEntity::subWorldDraw(AcGiWorldDraw*) { return true; }

// An entity on a locked layer cannot be opened for writing but still opens in the other modes. One
// whose layer id leads to no layer record is not held back.
Acad::ErrorStatus AcDbEntity::subOpen(AcDb::OpenMode mode) {
    // The layer is read where it stands, without opening it.
    if (mode == AcDb::kForWrite)
        if (const AcDbLayerTableRecord* layer = AcDbLayerTableRecord::cast(acdbStubObject(m_layerId)))
            if (layer->isLocked()) return Acad::eOnLockedLayer;
    return AcDbObject::subOpen(mode);
}

// ---------------------------------------------------------------------------
// DWG filing

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // A shared record of defaults, so that the same sequence of fields is filed whether or not the
    // entity has a side record.
    static const AcDbEntityExtras kNone;
    const AcDbEntityExtras& x = m_extras ? *m_extras : kNone;
    // The order and widths from here to the end are the format: dwgInFields reads the same
    // sequence, so a change here needs the same change there.
    filer->writeHardPointerId(m_layerId);
    filer->writeHardPointerId(m_linetypeId);
    filer->writeInt16(m_colorIndex);
    // The top byte 0xC2 marks that a true colour is present. 0xFF8000 is filed as 0xC2FF8000, and
    // black as 0xC2000000, which stays distinct from the 0 that means none.
    filer->writeUInt32(x.hasTrueColor ? (x.rgb | 0xC2000000u) : 0u);
    filer->writeString(x.colorName.c_str());
    filer->writeDouble(x.linetypeScale);
    filer->writeInt16(m_lineWeight);
    filer->writeUInt8(static_cast<Adesk::UInt8>(visibility()));
    filer->writeUInt8(static_cast<Adesk::UInt8>(x.plotStyleType));
    filer->writeHardPointerId(x.plotStyleId);
    filer->writeBool(x.hasTransparency);
    filer->writeInt32(x.transparency);
    filer->writeHardPointerId(x.materialId);
    filer->writeHardPointerId(x.visualStyleId);
    filer->writeInt16(x.shadowMode);
    filer->writeString(x.layoutName.c_str());
    filer->writeString(x.unresolvedLayer.c_str());
    filer->writeString(x.unresolvedLinetype.c_str());
    // The number of kept tags goes first, because the reader needs it to know where the list ends.
    Adesk::UInt32 kept = 0;
    for (const resbuf* rb = x.kept.head(); rb; rb = rb->rbnext) ++kept;
    filer->writeUInt32(kept);
    for (const resbuf* rb = x.kept.head(); rb; rb = rb->rbnext) acdbDwgWriteResbuf(filer, rb);
    filer->writeUInt32(x.keptInEntityPart);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Most values are gathered in locals. Colour, lineweight, flags and the side record are
    // replaced only once the filer reports that the whole sequence was read.
    AcDbEntityExtras x;
    Adesk::Int16 color = AcCm::kIndexByLayer, weight = AcDb::kLnWtByLayer;
    Adesk::UInt32 rgb = 0;
    Adesk::UInt8 visible = 0, plotType = 0;
    filer->readHardPointerId(&m_layerId);
    filer->readHardPointerId(&m_linetypeId);
    filer->readInt16(&color);
    filer->readUInt32(&rgb);
    char* text = nullptr;
    filer->readString(&text);
    x.colorName = text ? text : "";
    acutDelString(text);
    filer->readDouble(&x.linetypeScale);
    filer->readInt16(&weight);
    filer->readUInt8(&visible);
    filer->readUInt8(&plotType);
    filer->readHardPointerId(&x.plotStyleId);
    filer->readBool(&x.hasTransparency);
    filer->readInt32(&x.transparency);
    filer->readHardPointerId(&x.materialId);
    filer->readHardPointerId(&x.visualStyleId);
    filer->readInt16(&x.shadowMode);
    // The three names come in the order dwgOutFields wrote them. Each string the filer hands over
    // is copied and then released.
    for (std::string* s : {&x.layoutName, &x.unresolvedLayer, &x.unresolvedLinetype}) {
        filer->readString(&text);
        *s = text ? text : "";
        acutDelString(text);
    }
    Adesk::UInt32 kept = 0;
    filer->readUInt32(&kept);
    // The status is tested on every turn, so a large count in a damaged drawing stops at the first
    // failed read.
    for (Adesk::UInt32 i = 0; i < kept && filer->filerStatus() == Acad::eOk; ++i) x.kept.append(acdbDwgReadResbuf(filer));
    filer->readUInt32(&x.keptInEntityPart);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // An index outside 0 to 256 becomes by layer.
    m_colorIndex = (color >= AcCm::kIndexByBlock && color <= AcCm::kIndexByLayer) ? color : AcCm::kIndexByLayer;
    // Undoes the packing of dwgOutFields: 0xC2FF8000 gives a true colour of 0xFF8000, and any
    // other top byte means none.
    x.hasTrueColor = (rgb & 0xFF000000u) == 0xC2000000u;
    x.rgb = rgb & 0xFFFFFFu;
    m_lineWeight = weight;
    m_flags = visible ? std::uint8_t(m_flags | kInvisible) : std::uint8_t(m_flags & ~kInvisible);
    // The enumeration has the values 0 to 3; anything higher is read as 0 instead of being cast to
    // a value no switch knows.
    x.plotStyleType = static_cast<AcDb::PlotStyleNameType>(plotType <= 3 ? plotType : 0);
    // The side record keeps what the entity's own fields filed into it.
    x.thickness = storedThickness();
    x.normal = storedNormal();
    // The whole old record is dropped here, which is why thickness and normal had to be carried
    // over first.
    m_extras = std::make_unique<AcDbEntityExtras>(std::move(x));
    return Acad::eOk;
}

// ---------------------------------------------------------------------------
// DXF filing

void AcDbEntity::dxfInMarker(AcDbDxfFiler* filer, const char* marker) {
    if (!filer->atSubclassData(marker)) {
        std::string message = "missing subclass marker ";
        message += marker;
        filer->warn(message.c_str());
    }
}

// Gives a null id for an empty name, a missing table and an unknown name alike; the callers decide
// whether to warn.
AcDbObjectId AcDbEntity::dxfLookUp(AcDbDxfFiler* filer, AcDbObjectId tableId, std::string_view name) {
    (void)filer;
    if (name.empty()) return AcDbObjectId::kNull;
    const AcDbSymbolTable* table = AcDbSymbolTable::cast(acdbStubObject(tableId));
    AcDbObjectId id;
    // The view need not end in a zero byte, which getAt needs, so the name is copied.
    std::string key(name);
    if (!table || table->getAt(key.c_str(), id) != Acad::eOk) return AcDbObjectId::kNull;
    return id;
}

// A layer the file names but its layer table lacks is made, as a host does
// when it opens such a drawing.
void AcDbEntity::setLayerFromDxf(AcDbDxfFiler* filer, std::string_view name) {
    AcDbDatabase* db = filer->database();
    AcDbObjectId tableId = db ? db->layerTableId() : AcDbObjectId::kNull;
    AcDbObjectId id = dxfLookUp(filer, tableId, name);
    // A new layer is made only for a real name and with a table to put it in; otherwise the name
    // is kept as unresolved below.
    if (id.isNull() && !name.empty() && !tableId.isNull()) {
        AcDbSymbolTable* table = nullptr;
        if (acdbOpenObject(table, tableId, AcDb::kForWrite) == Acad::eOk) {
            auto* record = new AcDbLayerTableRecord();
            std::string key(name);
            record->setName(key.c_str());
            if (table->add(id, record) == Acad::eOk) {
                // Once added, the record belongs to the table and is only closed. If adding fails
                // it is still ours, and the else branch deletes it.
                record->close();
                std::string message = "layer " + key + " is not in the layer table; made";
                filer->warn(message.c_str());
            } else {
                delete record;
                id.setNull();
            }
            // The table was opened for writing and is closed on both paths, or later opens of it
            // would be refused.
            table->close();
        }
    }
    if (id.isNull()) {
        std::string message = "layer " + std::string(name) + " cannot be found or made";
        filer->warn(message.c_str());
        m_layerId.setNull();
        // With a null id, the kept name is what layer() returns and what is written back to DXF.
        extras().unresolvedLayer.assign(name);
        return;
    }
    m_layerId = id;
    if (m_extras) m_extras->unresolvedLayer.clear();
}

// Ends in one of three states: a null id with the name as written, an id with the name where its
// spelling matters, or an id alone when the file used the record's exact name.
void AcDbEntity::setLinetypeFromDxf(AcDbDxfFiler* filer, std::string_view name) {
    AcDbDatabase* db = filer->database();
    AcDbObjectId id = db ? dxfLookUp(filer, db->linetypeTableId(), name) : AcDbObjectId::kNull;
    if (id.isNull()) {
        // By layer is also what no linetype at all means.
        if (name.size() == 7 && strncasecmp(name.data(), "BYLAYER", 7) == 0) {
            // No record is called ByLayer, so the null id stands for it. The spelling is kept
            // because dxfOutFields writes by layer only if the file did.
            m_linetypeId.setNull();
            extras().unresolvedLinetype.assign(name);
            return;
        }
        std::string message = "linetype " + std::string(name) + " is not in the linetype table";
        filer->warn(message.c_str());
        extras().unresolvedLinetype.assign(name);
        m_linetypeId.setNull();
        return;
    }
    m_linetypeId = id;
    // By layer is written only where a file wrote it.
    const bool byLayer = name.size() == 7 && strncasecmp(name.data(), "BYLAYER", 7) == 0;
    const char* recordName = nullptr;
    if (const auto* record = AcDbSymbolTableRecord::cast(acdbStubObject(id))) record->getName(recordName);
    // This comparison minds letter case. A file that says "dashed" for a record named "DASHED"
    // gets the record's id and keeps "dashed" for writing back; equal spelling needs no text.
    if (byLayer || !recordName || name != recordName) extras().unresolvedLinetype.assign(name);
    else if (m_extras) m_extras->unresolvedLinetype.clear();
}

void AcDbEntity::setColorFromDxf(AcDbDxfFiler* filer, std::int64_t index) {
    if (index < 0 || index > 256) {
        filer->warn("colour number out of range; by layer taken");
        index = 256;
    }
    m_colorIndex = static_cast<std::int16_t>(index);
}

// The result tells whether the code is a common one, not whether its value was good: a bad value
// is warned about and still counts as taken. False leaves the tag for the caller to deal with.
bool AcDbEntity::dxfInCommon(AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    switch (tag.code) {
        case 8: setLayerFromDxf(filer, tag.text); return true;
        case 6: setLinetypeFromDxf(filer, tag.text); return true;
        case 62: setColorFromDxf(filer, tag.integer); return true;
        case 67:
            m_flags = tag.integer ? std::uint8_t(m_flags | kInPaperSpace) : std::uint8_t(m_flags & ~kInPaperSpace);
            return true;
        case 370:
            if (tag.integer >= AcDb::kLnWtByLwDefault && tag.integer <= AcDb::kLnWt211) {
                m_lineWeight = static_cast<std::int16_t>(tag.integer);
            } else {
                filer->warn("lineweight out of range; by layer taken");
                m_lineWeight = AcDb::kLnWtByLayer;
            }
            return true;
        case 48:
            if (tag.real > 0.0 && std::isfinite(tag.real)) {
                // As in the setter, a scale of 1 makes no record of its own but replaces the scale
                // in an existing one.
                if (tag.real != 1.0 || m_extras) extras().linetypeScale = tag.real;
            } else {
                filer->warn("linetype scale not positive; 1 taken");
            }
            return true;
        case 60:
            m_flags = tag.integer ? std::uint8_t(m_flags | kInvisible) : std::uint8_t(m_flags & ~kInvisible);
            return true;
        case 420:
            extras().hasTrueColor = true;
            // Only the low 24 bits are colour; the mask keeps the packing that color() and
            // dwgOutFields rely on.
            m_extras->rgb = static_cast<std::uint32_t>(tag.integer) & 0xFFFFFFu;
            return true;
        case 430: extras().colorName.assign(tag.text); return true;
        case 440:
            extras().hasTransparency = true;
            m_extras->transparency = static_cast<Adesk::Int32>(tag.integer);
            return true;
        case 390:
            // A handle to a style implies the by id type, so both are set together.
            extras().plotStyleType = AcDb::kPlotStyleNameById;
            m_extras->plotStyleId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer));
            return true;
        case 380:
            if (tag.integer >= 0 && tag.integer <= 3 && (tag.integer != 0 || m_extras))
                extras().plotStyleType = static_cast<AcDb::PlotStyleNameType>(tag.integer);
            return true;
        case 347: extras().materialId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); return true;
        case 348: extras().visualStyleId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); return true;
        case 284: extras().shadowMode = static_cast<Adesk::Int16>(tag.integer); return true;
        case 410: extras().layoutName.assign(tag.text); return true;
        default: return false;
    }
}

// Joins the binary chunks that follow a size tag in the entity part. For kept codes 92, 310, 310
// with chunks of 127 and 20 bytes the result has 147 bytes. A 310 with no size tag before it is
// passed over.
std::string AcDbEntity::savedGraphics() const {
    std::string bytes;
    if (!m_extras) return bytes;
    const resbuf* rb = m_extras->kept.head();
    bool afterSize = false;
    for (std::uint32_t i = 0; rb && i < m_extras->keptInEntityPart; ++i, rb = rb->rbnext) {
        if (rb->restype == 310 && afterSize) {
            if (rb->resval.rbinary.buf && rb->resval.rbinary.clen > 0)
                bytes.append(rb->resval.rbinary.buf, static_cast<std::size_t>(rb->resval.rbinary.clen));
            continue;
        }
        // The first other tag after some bytes ends the run, so a second set of graphics is not
        // joined to the first.
        if (!bytes.empty()) break;
        // Set anew for each tag that is not a chunk in a run, so a 310 counts only if the run
        // began right after its size.
        afterSize = rb->restype == 92 || rb->restype == 160;
    }
    return bytes;
}

// Warns about the tag and keeps it for writing back. It lands in the entity or class part
// according to when it is read, before or after dxfInFields has set the count.
void AcDbEntity::dxfInUnknown(AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    if (tag.code == 100) return;  // markers are the classes' to write
    // Proxy graphics of an entity are kept without a complaint.
    if (!isProxyGraphicsCode(tag.code)) {
        std::string message = "unknown group code " + std::to_string(tag.code) + " in " + isA()->dxfName();
        filer->warn(message.c_str());
    }
    if (resbuf* rb = acdbDxfTagToResbuf(filer, tag)) extras().kept.append(rb);
}

// Like dxfInUnknown but silent, for tags a class expects yet does not interpret.
void AcDbEntity::dxfInKeep(AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    if (tag.code == 100) return;
    if (resbuf* rb = acdbDxfTagToResbuf(filer, tag)) extras().kept.append(rb);
}

// Steps over the entity part and returns the first tag of the class part, or null when there is
// none. The list stays the entity's own.
const resbuf* AcDbEntity::keptClassTags() const {
    if (!m_extras) return nullptr;
    const resbuf* rb = m_extras->kept.head();
    for (std::uint32_t i = 0; rb && i < m_extras->keptInEntityPart; ++i) rb = rb->rbnext;
    return rb;
}

void AcDbEntity::dxfOutKept(AcDbDxfFiler* filer) const {
    for (const resbuf* rb = keptClassTags(); rb; rb = rb->rbnext) acdbDxfWriteResbuf(filer, rb);
}

// The owner block's name decides when it has one. Only the first 12 characters are compared, so
// "*Paper_Space0" counts as well. The flag from the file serves for an entity whose owner has no
// name.
bool AcDbEntity::isInPaperSpace() const {
    std::string owner = AcDbSymbolTableRecord::nameOf(ownerId());
    if (!owner.empty()) return strncasecmp(owner.c_str(), "*Paper_Space", 12) == 0;
    return (m_flags & kInPaperSpace) != 0;
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Tags a writer put before the marker (a mangled owner pointer) are the
    // entity's unknown ones; the common fields after a late marker are still read.
    bool marked = filer->atSubclassData("AcDbEntity");
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        if (tag.code == 100) {
            // A late AcDbEntity marker is swallowed and reading goes on. Any other marker is
            // pushed back, because the class's own reader has to find it.
            if (!marked && tag.text == "AcDbEntity") {
                marked = true;
                continue;
            }
            filer->pushBackItem();
            break;
        }
        // Common codes are tried first, so what passes this line is either unknown or the class's.
        if (dxfInCommon(filer, tag)) continue;
        // R12 has no markers: the first code that is not common is the class's.
        if (filer->isR12()) {
            filer->pushBackItem();
            break;
        }
        // So it is where a record lost its class's marker (the class warns).
        if (!isProxyGraphicsCode(tag.code) && !filer->subclassMarkerAhead()) {
            filer->pushBackItem();
            break;
        }
        dxfInUnknown(filer, tag);
    }
    if (!marked) filer->warn("missing subclass marker AcDbEntity");
    if (m_extras) {
        // Draws the line between the two parts: whatever is in the list now is the entity's, and
        // the tags dxfInSections adds come behind it.
        m_extras->keptInEntityPart = 0;
        for (const resbuf* rb = m_extras->kept.head(); rb; rb = rb->rbnext) ++m_extras->keptInEntityPart;
    }
    return Acad::eOk;
}

// Each section pairs a marker, which may be null, with a reader that returns true for a tag it
// took. At least one section is needed, since R12 starts from the last one.
Acad::ErrorStatus AcDbEntity::dxfInSections(AcDbDxfFiler* filer, std::initializer_list<AcDbDxfSection> sections) {
    const AcDbDxfSection* first = sections.begin();
    const std::size_t count = sections.size();
    // The current section has first call on a tag, then the others from last to first. So a code
    // used by two sections goes to the one being read, and a tag still finds its reader when its
    // marker was lost.
    auto offer = [&](std::size_t current, const AcDbDxfTag& tag) {
        if (first[current].read(this, filer, tag)) return true;
        for (std::size_t i = count; i-- > 0;)
            if (i != current && first[i].read(this, filer, tag)) return true;
        // In R12 common codes may come among the class's, and dxfInFields stopped at the first
        // that was not common, so they are taken here.
        return filer->isR12() && dxfInCommon(filer, tag);
    };
    AcDbDxfTag tag;
    // Without markers there is a single run of tags to the end of the record, with the last
    // section treated as the current one.
    if (filer->isR12()) {
        while (filer->readItem(tag) == Acad::eOk)
            if (!offer(count - 1, tag)) dxfInUnknown(filer, tag);
        return Acad::eOk;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (first[i].marker) dxfInMarker(filer, first[i].marker);
        while (filer->readItem(tag) == Acad::eOk) {
            // A marker ends every section but the last. With two sections, the first stops at the
            // next code 100 and pushes it back for dxfInMarker; the last reads to the end, and
            // markers no reader takes are dropped by dxfInUnknown.
            if (tag.code == 100 && i + 1 < count) {
                filer->pushBackItem();
                break;
            }
            if (!offer(i, tag)) dxfInUnknown(filer, tag);
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    const bool r12 = filer->isR12();
    const AcDb::AcDbDwgVersion version = filer->dwgVersion();
    filer->writeSubclassMarker("AcDbEntity");
    // A block's begin and end stand in the block, not in a space: their
    // flag is the one a file gave.
    const bool blockEntity = AcDbBlockBegin::cast(this) || AcDbBlockEnd::cast(this);
    // For ordinary entities the flag is worked out from the owner, so one moved to another space
    // is written correctly whatever its file said.
    if (blockEntity ? (m_flags & kInPaperSpace) != 0 : isInPaperSpace()) filer->writeInt16(67, 1);
    if (!r12 && m_extras && !m_extras->layoutName.empty()) filer->writeString(410, m_extras->layoutName);
    char* layerName = layer();
    filer->writeString(8, layerName);
    acutDelString(layerName);
    std::string linetypeName = AcDbSymbolTableRecord::nameOf(m_linetypeId);
    // The file's spelling is used if there is no record, or if it still matches the record's name
    // apart from case; once another linetype is set or the record is renamed, the record's name is
    // written. By layer is otherwise left out, and R12 gets BYBLOCK in capitals.
    const std::string* asRead = m_extras && !m_extras->unresolvedLinetype.empty() ? &m_extras->unresolvedLinetype : nullptr;
    if (asRead && (linetypeName.empty() || sameName(linetypeName, asRead->c_str())))
        filer->writeString(6, *asRead);
    else if (!linetypeName.empty() && !sameName(linetypeName, "ByLayer"))
        filer->writeString(6, r12 && sameName(linetypeName, "ByBlock") ? "BYBLOCK" : linetypeName);
    if (!r12 && version >= AcDb::kDHL_1021 && m_extras && !m_extras->materialId.isNull())
        filer->writeObjectId(347, m_extras->materialId);
    // By layer is what a missing code 62 means, so it is not written; lineweight, scale and
    // visibility below are left out at their defaults in the same way.
    if (m_colorIndex != AcCm::kIndexByLayer) filer->writeInt16(62, m_colorIndex);
    // R12 output ends with the colour; the codes below are not written for it.
    if (r12) return Acad::eOk;
    if (m_lineWeight != AcDb::kLnWtByLayer) filer->writeInt16(370, m_lineWeight);
    if (linetypeScale() != 1.0) filer->writeDouble(48, linetypeScale());
    if (m_flags & kInvisible) filer->writeInt16(60, 1);
    if (!m_extras) return Acad::eOk;
    const AcDbEntityExtras& x = *m_extras;
    // What stood in this part and no class knows (proxy graphics, say) stays in it.
    const resbuf* rb = x.kept.head();
    // Only the first keptInEntityPart tags go here. The rest follow the class's data through
    // dxfOutKept, and writing them here would file them twice.
    for (std::uint32_t i = 0; rb && i < x.keptInEntityPart; ++i, rb = rb->rbnext) acdbDxfWriteResbuf(filer, rb);
    // True colour, colour name and transparency are left out for older versions; the plain index
    // written above still gives such a reader a colour.
    if (version >= AcDb::kDHL_1800) {
        if (x.hasTrueColor) filer->writeInt32(420, static_cast<std::int32_t>(x.rgb));
        if (!x.colorName.empty()) filer->writeString(430, x.colorName);
        if (x.hasTransparency) filer->writeInt32(440, x.transparency);
    }
    if (x.plotStyleType == AcDb::kPlotStyleNameById && !x.plotStyleId.isNull()) filer->writeObjectId(390, x.plotStyleId);
    if (version >= AcDb::kDHL_1021) {
        if (x.shadowMode >= 0) filer->writeInt16(284, x.shadowMode);
        if (!x.visualStyleId.isNull()) filer->writeObjectId(348, x.visualStyleId);
    }
    return Acad::eOk;
}

// Opens the object and hands it over as an entity, which the caller then closes. On any failure
// the pointer is null and nothing is left open.
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    entity = nullptr;
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(object, id, mode, openErased);
    if (es != Acad::eOk) return es;
    entity = AcDbEntity::cast(object);
    if (!entity) {
        // The object did open, but the caller gets no pointer to it, so it has to be closed here.
        object->close();
        return Acad::eNotThatKindOfClass;
    }
    return Acad::eOk;
}
