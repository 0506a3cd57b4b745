#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "host/db/types/AcCmColor.h"
#include "host/db/core/AcDbObject.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGeVector3d.h"

class AcDbExtents;
class AcGiDrawableTraits;
class AcGiWorldDraw;
struct AcDbDxfTag;
struct AcDbEntityExtras;
class AcDbEntity;

// One subclass section of an entity's DXF record: its marker (null when the
// caller has read it already) and the reader of its group codes (true when
// the code was the section's).
struct AcDbDxfSection {
    const char* marker;
    bool (*read)(AcDbEntity* entity, AcDbDxfFiler* filer, const AcDbDxfTag& tag);
};

// A database object with graphics: colour, layer, linetype, linetype scale,
// lineweight, visibility and plot style, extents, transformation and the
// graphics it draws into a drawing stream. Kept small: what few entities set
// (true colour, plot style, a linetype scale other than 1, thickness, a
// normal other than the z axis, fields of later releases) lives in a side
// record made only when needed.
class AcDbEntity : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbEntity)
public:
    ~AcDbEntity() override;

    // The block the entity belongs to (its owner).
    AcDbObjectId blockId() const { return ownerId(); }

    // Colour: palette index 1..255, 0 by block, 256 by layer, or a true colour.
    AcCmColor color() const;
    Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
    Adesk::UInt16 colorIndex() const { return static_cast<Adesk::UInt16>(m_colorIndex); }
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 colorIndex, bool doSubents = true);

    // Layer. layer() returns a copy of the name for the caller to free with
    // acutDelString.
    char* layer() const;
    AcDbObjectId layerId() const { return m_layerId; }
    // A name not in the layer table is refused with eKeyNotFound.
    Acad::ErrorStatus setLayer(const char* layerName, bool doSubents = true);
    Acad::ErrorStatus setLayer(AcDbObjectId layerId, bool doSubents = true);

    // Linetype. linetype() returns a copy of the name allocated with malloc,
    // for the caller to free with free(); "ByLayer" when none is set.
    char* linetype() const;
    AcDbObjectId linetypeId() const { return m_linetypeId; }
    Acad::ErrorStatus setLinetype(const char* linetypeName, bool doSubents = true);
    Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, bool doSubents = true);
    double linetypeScale() const;
    Acad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);

    // -1 by layer, -2 by block, -3 the default, else hundredths of a millimetre.
    AcDb::LineWeight lineWeight() const { return static_cast<AcDb::LineWeight>(m_lineWeight); }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight lineWeight, bool doSubents = true);

    AcDb::Visibility visibility() const { return (m_flags & kInvisible) ? AcDb::kInvisible : AcDb::kVisible; }
    Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, bool doSubents = true);

    // Plot style: by layer (the default), by block, the dictionary default or a named style's id.
    AcDb::PlotStyleNameType getPlotStyleNameId(AcDbObjectId& plotStyleId) const;
    Acad::ErrorStatus setPlotStyleName(AcDb::PlotStyleNameType type, AcDbObjectId plotStyleId = AcDbObjectId::kNull,
                                       bool doSubents = true);
    // The plot style's name for display: "ByLayer", "ByBlock", "Normal" or the named style's.
    std::string plotStyleName() const;

    // Transparency as DXF group 440 carries it; false when the entity has none of its own.
    bool transparency(Adesk::Int32& value) const;
    // 0x01000000 by block, 0x02000000 | alpha a value (alpha 255 opaque); by layer without one.
    Acad::ErrorStatus setTransparency(Adesk::Int32 value);
    AcDbObjectId materialId() const;

    // Layer, colour, linetype, linetype scale and lineweight from the
    // database's current values (CLAYER, CECOLOR, CELTYPE, CELTSCALE,
    // CELWEIGHT): of db, else of the entity's database, else of the working
    // database; without any database, layer "0"'s defaults: by layer.
    void setDatabaseDefaults(AcDbDatabase* db = nullptr);
    virtual void subSetDatabaseDefaults(AcDbDatabase* db);

    // The box around the entity's geometry; eInvalidExtents when it has none.
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    // Moves, rotates, scales or mirrors the geometry; eNotApplicable (and
    // nothing changed) for entities without any, and for a non-uniform
    // scaling of a shape that cannot take one (a circle, a text).
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform);

    // Highlighting is shown by the host's drawing view; it is not filed and
    // needs no write open.
    Acad::ErrorStatus highlight() const;
    Acad::ErrorStatus unhighlight() const;
    bool isHighlighted() const { return (m_flags & kHighlighted) != 0; }
    // Told whenever an entity's highlighting changes (the drawing view redraws).
    using HighlightObserver = void (*)(AcDbObjectId entityId, bool highlighted);
    static void setHighlightObserver(HighlightObserver observer);

    // The graphics the entity's class saved in its common part for hosts that
    // do not draw the class (the binary chunks after their size); empty when none.
    std::string savedGraphics() const;

    // Graphics: the entity's traits, then its primitives in subWorldDraw.
    unsigned setAttributes(AcGiDrawableTraits* traits) override;
    bool worldDraw(AcGiWorldDraw* wd) override;

    // An entity on a locked layer does not open for write.
    Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;

    // Own fields after the object's: layer, linetype, colour index, true
    // colour, linetype scale, lineweight, visibility, plot style type and id,
    // transparency, material, kept tags.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // The AcDbEntity part: marker, layer, linetype, colour, lineweight, ... as
    // drawing files have them (R12: layer, linetype and colour only).
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    AcDbEntity();
    AcDbEntity(const AcDbEntity& other);
    AcDbEntity& operator=(const AcDbEntity& other);

    // eNotOpenForWrite when the entity is in a database and not open for write.
    Acad::ErrorStatus checkWrite() const;
    // The entity's graphics in its traits; true when complete.
    virtual bool subWorldDraw(AcGiWorldDraw* wd);

    // Thickness and normal, for the classes that have them (kept in the side record).
    double storedThickness() const;
    void storeThickness(double thickness);
    AcGeVector3d storedNormal() const;
    void storeNormal(const AcGeVector3d& normal);

    // DXF helpers for the classes' own sections.
    // Reads the sections after the AcDbEntity part, in order. A code is
    // offered to its section first, then to the others (a file that lost a
    // marker still reads), then to the common codes in R12, where every code
    // of a record stands in one run; anything else is kept (dxfInUnknown).
    Acad::ErrorStatus dxfInSections(AcDbDxfFiler* filer, std::initializer_list<AcDbDxfSection> sections);
    // R12 mixes the common codes into every entity's codes: true when tag was one.
    bool dxfInCommon(AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    // A code the class does not know: warned about and kept, to be written
    // back after the class's own fields by dxfOutKept.
    void dxfInUnknown(AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    // Keeps a code that means nothing to the class, without a warning.
    void dxfInKeep(AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    void dxfOutKept(AcDbDxfFiler* filer) const;
    // The codes kept after the common part's, in file order (null for none).
    const resbuf* keptClassTags() const;
    // Reads the class's marker; a missing one is survivable (warned).
    static void dxfInMarker(AcDbDxfFiler* filer, const char* marker);
    // A table record named in a drawing file; null when the table has none.
    static AcDbObjectId dxfLookUp(AcDbDxfFiler* filer, AcDbObjectId tableId, std::string_view name);

private:
    enum Flags : std::uint8_t { kInvisible = 1, kHighlighted = 2, kInPaperSpace = 4 };

    AcDbEntityExtras& extras();
    void setLayerFromDxf(AcDbDxfFiler* filer, std::string_view name);
    void setLinetypeFromDxf(AcDbDxfFiler* filer, std::string_view name);
    void setColorFromDxf(AcDbDxfFiler* filer, std::int64_t index);
    bool isInPaperSpace() const;

    AcDbObjectId m_layerId;
    AcDbObjectId m_linetypeId;
    std::int16_t m_colorIndex = AcCm::kIndexByLayer;
    std::int16_t m_lineWeight = AcDb::kLnWtByLayer;
    mutable std::uint8_t m_flags = 0;
    std::unique_ptr<AcDbEntityExtras> m_extras;
};

// Opens an entity: acdbOpenAcDbObject, then eNotThatKindOfClass (and
// nothing left open) for an object of another class.
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
