// Writes the bundled sample drawings: a small floor plan that shows most of
// what a drawing can hold (rich.dxf), small drawings for tests, and the
// sample AEC module's walls and doors (aec_r2018.dxf). Every
// drawing is built through the database and written by the DXF writer, with
// fixed dates and identities, so running this again gives the same bytes.
//
//   make_samples DIRECTORY
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbAttributeDefinition.h"
#include "host/db/dimensions/AcDbAlignedDimension.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDate.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/dimensions/AcDbDimension.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbHatch.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/entities/AcDbMInsertBlock.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/dimensions/AcDbRadialDimension.h"
#include "host/db/tables/AcDbRegAppTable.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/db/dimensions/AcDbRotatedDimension.h"
#include "host/db/entities/AcDbSolid.h"
#include "host/db/entities/AcDbSpline.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/dxf/DxfFile.h"
#include "host/aec/AecDbDispConfig.h"
#include "host/aec/AecDbDispSet.h"
#include "host/aecsample/RixAecDbDoor.h"
#include "host/aecsample/RixAecDbWall.h"

namespace {

// Five sample drawings are built here, each in its own local database that is dropped once its
// file is written. The drawing functions go through a builder that opens an object, changes it,
// closes it again and hands back its id; later steps refer to earlier ones by these ids and reopen
// the object when they need it. The large drawing passes one record of ids from step to step, so
// tables come first, then blocks, geometry, annotation, hidden data and the sheet. Extended data
// and xrecords are gathered in result buffer chains first. A failing step ends the process, so the
// code after each call can rely on its result.
const double kPi = 3.14159265358979323846;

// A failed step stops the generator: a sample missing a part would be worse
// than no sample.
void check(Acad::ErrorStatus es, const char* what) {
    // std::exit does not unwind the stack, so local databases, builders and open objects are
    // simply abandoned. Drawings written before the failure stay on disk, while the current one is
    // not reached by write().
    if (es == Acad::eOk) return;
    std::fprintf(stderr, "make_samples: %s failed (error %d)\n", what, static_cast<int>(es));
    std::exit(1);
}

// The z of 0 also matters to Builder::polyline, which reads z as the bulge: a vertex written with
// P() starts a straight segment, and a curved one needs AcGePoint3d with the bulge as its third
// value.
AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

// A resbuf chain built front to back; the chain is released with the builder.
class Chain {
public:
    Chain() = default;
    // A copy would hold an m_tail that still points into the other object's m_head or buffers, and
    // both destructors would release the same chain, so copying is ruled out.
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    ~Chain() { acutRelRb(m_head); }

    Chain& text(int code, const char* value) {
        resbuf* rb = add(code);
        // The string is duplicated, so the caller's text, such as a room name or a literal, need
        // not outlive the chain.
        rb->resval.rstring = acutNewString(value);
        return *this;
    }
    Chain& real(int code, double value) {
        add(code)->resval.rreal = value;
        return *this;
    }
    Chain& int16(int code, int value) {
        // The value is narrowed to 16 bits, so numbers outside -32768 to 32767 do not survive.
        // Larger ones belong in int32(), as with 20260314 under code 90 in makeObjects.
        add(code)->resval.rint = static_cast<short>(value);
        return *this;
    }
    Chain& int32(int code, std::int32_t value) {
        add(code)->resval.rlong = value;
        return *this;
    }
    Chain& point(int code, double x, double y, double z = 0.0) {
        resbuf* rb = add(code);
        rb->resval.rpoint[0] = x;
        rb->resval.rpoint[1] = y;
        rb->resval.rpoint[2] = z;
        return *this;
    }
    Chain& binary(int code, const std::vector<unsigned char>& bytes) {
        resbuf* rb = add(code);
        // The length field is a short, which limits one item to 32767 bytes. The caller has to
        // split longer data over several items; the one use here passes 24 bytes.
        rb->resval.rbinary.clen = static_cast<short>(bytes.size());
        // One byte is requested for empty data because malloc(0) may return null. The memcpy is
        // skipped then, and clen stays 0. The result of malloc itself is not tested.
        rb->resval.rbinary.buf = static_cast<char*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
        if (!bytes.empty()) std::memcpy(rb->resval.rbinary.buf, bytes.data(), bytes.size());
        return *this;
    }
    // The chain keeps ownership, so the pointer is good for as long as the Chain lives. It is null
    // until something has been added.
    const resbuf* head() const { return m_head; }

private:
    resbuf* add(int code) {
        resbuf* rb = acutNewRb(code);
        if (!rb) check(Acad::eOutOfMemory, "a result buffer");
        *m_tail = rb;
        // m_tail holds the address of the link to be filled next: m_head itself at first, then the
        // rbnext of the newest buffer. That is why appending needs neither a walk along the chain
        // nor a special case for the first item.
        m_tail = &rb->rbnext;
        return rb;
    }
    resbuf* m_head = nullptr;
    resbuf** m_tail = &m_head;
};

// Builds a drawing into one database; the ids of what it made are kept for
// the later parts that refer to them.
class Builder {
public:
    // The builder borrows the database and neither closes nor deletes it, so the database must be
    // declared first and outlive it, as the drawing functions do with their two locals.
    explicit Builder(AcDbDatabase* db) : m_db(db) {}

    // The same dates and identities every run.
    void fixIdentity(const char* fingerprint, const char* version) {
        AcDbDate created;
        created.setDate(3, 14, 2026);
        created.setTime(9, 30, 0, 0);
        AcDbDate updated;
        updated.setDate(3, 14, 2026);
        updated.setTime(11, 45, 0, 0);
        check(m_db->setTdcreate(created), "TDCREATE");
        check(m_db->setTducreate(created), "TDUCREATE");
        check(m_db->setTdupdate(updated), "TDUPDATE");
        check(m_db->setTduupdate(updated), "TDUUPDATE");
        AcDbDate editing;
        // This is a duration rather than a point in time: day 0 plus 7,200,000 + 900,000 =
        // 8,100,000 milliseconds, or 2 h 15 min. It equals the span from 9:30 to 11:45 set above,
        // so change these values together.
        editing.setJulianDate(0, 2 * 3600 * 1000 + 15 * 60 * 1000);
        check(m_db->setTdindwg(editing), "TDINDWG");
        check(m_db->setTdusrtimer(editing), "TDUSRTIMER");
        check(m_db->setFingerprintguid(fingerprint), "FINGERPRINTGUID");
        check(m_db->setVersionguid(version), "VERSIONGUID");
    }

    AcDbObjectId linetype(const char* name, const char* comments, std::initializer_list<double> dashes) {
        auto* record = new AcDbLinetypeTableRecord();
        check(record->setName(name), "linetype name");
        check(record->setComments(comments), "linetype comments");
        // The count is set before the lengths so that the indices 0 to n - 1 exist when the loop
        // fills them.
        check(record->setNumDashes(static_cast<int>(dashes.size())), "linetype dashes");
        double length = 0.0;
        int i = 0;
        for (double dash : dashes) {
            check(record->setDashLengthAt(i++, dash), "linetype dash");
            // Positive values are dashes and negative ones gaps, so the length of one repeat is
            // the sum of the absolute values: {0.5, -0.25} gives 0.75, and the four elements of
            // CENTER give 2.0. Adding the signed values would make the pattern too short.
            length += std::fabs(dash);
        }
        check(record->setPatternLength(length), "linetype pattern length");
        return addRecord<AcDbLinetypeTable>(m_db->linetypeTableId(), record, "linetype");
    }

    AcDbObjectId layer(const char* name, int colorIndex, AcDbObjectId linetype = AcDbObjectId::kNull,
                       AcDb::LineWeight weight = AcDb::kLnWtByLwDefault) {
        auto* record = new AcDbLayerTableRecord();
        check(record->setName(name), "layer name");
        AcCmColor color;
        color.setColorIndex(static_cast<std::int16_t>(colorIndex));
        check(record->setColor(color), "layer colour");
        // A null linetype is replaced by the drawing's Continuous record, so a layer is never
        // given a null id. A caller that wants another linetype must have created it before the
        // layer.
        check(record->setLinetypeObjectId(linetype.isNull() ? continuous() : linetype), "layer linetype");
        check(record->setLineWeight(weight), "layer lineweight");
        return addRecord<AcDbLayerTable>(m_db->layerTableId(), record, "layer");
    }

    // The three flags are written together, so a call also clears those passed as false. To add
    // one state to a layer, pass the states it already has as well.
    void setLayerState(AcDbObjectId layerId, bool off, bool frozen, bool locked) {
        AcDbLayerTableRecord* record = nullptr;
        check(acdbOpenObject(record, layerId, AcDb::kForWrite), "open layer");
        check(record->setIsOff(off), "layer off");
        check(record->setIsFrozen(frozen), "layer frozen");
        check(record->setIsLocked(locked), "layer locked");
        record->close();
    }

    // The oblique angle is in radians: makeTables passes 15 degrees as 15 * kPi / 180, about
    // 0.262. The width factor scales the characters, so 0.8 draws them a fifth narrower.
    AcDbObjectId textStyle(const char* name, const char* font, double widthFactor, double oblique = 0.0) {
        auto* record = new AcDbTextStyleTableRecord();
        check(record->setName(name), "style name");
        check(record->setFileName(font), "style font");
        check(record->setXScale(widthFactor), "style width");
        check(record->setObliquingAngle(oblique), "style oblique");
        check(record->setPriorSize(0.25), "style prior size");
        return addRecord<AcDbTextStyleTable>(m_db->textStyleTableId(), record, "text style");
    }

    // Extended data is filed under an application name that has to be registered in the drawing,
    // so this must run before xdata() is called with that name in group 1001.
    void regApp(const char* name) {
        auto* record = new AcDbRegAppTableRecord();
        check(record->setName(name), "application name");
        addRecord<AcDbRegAppTable>(m_db->regAppTableId(), record, "application");
    }

    AcDbObjectId newBlock(const char* name, AcGePoint3d origin = AcGePoint3d()) {
        auto* record = new AcDbBlockTableRecord();
        check(record->setName(name), "block name");
        check(record->setOrigin(origin), "block origin");
        return addRecord<AcDbBlockTable>(m_db->blockTableId(), record, "block");
    }

    // Appends an entity to a block on a layer and closes it.
    AcDbObjectId add(AcDbObjectId blockId, AcDbEntity* entity, AcDbObjectId layerId = AcDbObjectId::kNull) {
        AcDbBlockTableRecord* block = nullptr;
        check(acdbOpenObject(block, blockId, AcDb::kForWrite), "open block");
        AcDbObjectId id;
        check(block->appendAcDbEntity(id, entity), "append entity");
        // The block is closed as soon as the entity is appended, so the next add() can open the
        // same block for writing. The entity itself is still open here, which is what lets its
        // layer be set through the pointer.
        block->close();
        // A null layer id leaves the entity on whatever layer it already has, without an error. An
        // id in Plan that was not filled in yet would therefore go unnoticed here.
        if (!layerId.isNull()) check(entity->setLayer(layerId), "entity layer");
        // From here on the caller must not use its entity pointer. To change the entity again,
        // open it by the returned id, as makeHatches does to set a colour.
        entity->close();
        return id;
    }

    AcDbObjectId line(AcDbObjectId blockId, AcDbObjectId layerId, double x1, double y1, double x2, double y2) {
        return add(blockId, new AcDbLine(P(x1, y1), P(x2, y2)), layerId);
    }

    // A lightweight polyline through (x, y, bulge) triples.
    AcDbObjectId polyline(AcDbObjectId blockId, AcDbObjectId layerId, std::initializer_list<AcGePoint3d> xyb,
                          bool closed, double width = 0.0) {
        auto* pline = new AcDbPolyline();
        unsigned int i = 0;
        // The bulge stored with a vertex shapes the segment that starts there. It is the tangent
        // of a quarter of the arc's angle, positive for counterclockwise: 0.6 over the chord from
        // (4, 0) to (8, 0) gives an arc of about 124 degrees that reaches 0.6 * 4 / 2 = 1.2 below
        // the chord.
        for (const AcGePoint3d& v : xyb) check(pline->addVertexAt(i++, AcGePoint2d(v.x, v.y), v.z), "vertex");
        check(pline->setClosed(closed), "closed");
        if (width > 0.0) check(pline->setConstantWidth(width), "width");
        return add(blockId, pline, layerId);
    }

    AcDbObjectId text(AcDbObjectId blockId, AcDbObjectId layerId, double x, double y, const char* value,
                      double height, AcDbObjectId style, double rotation = 0.0) {
        return add(blockId, new AcDbText(P(x, y), value, style, height, rotation), layerId);
    }

    // The order of these calls for a block is the order in which insert() hands out its values, so
    // adding a definition in between shifts the values at every place the block is inserted.
    // Definitions must also be complete before the first insert, because a reference gets its
    // attributes from what the block holds at that moment.
    AcDbObjectId attributeDefinition(AcDbObjectId blockId, double x, double y, const char* tag, const char* prompt,
                                     const char* value, double height, AcDbObjectId style, bool invisible = false) {
        auto* def = new AcDbAttributeDefinition(P(x, y), value, tag, prompt, style);
        check(def->setHeight(height), "attribute height");
        check(def->setInvisible(invisible), "attribute invisible");
        AcDbObjectId id = add(blockId, def);
        AcDbBlockTableRecord* block = nullptr;
        check(acdbOpenObject(block, blockId, AcDb::kForWrite), "open block");
        // The flag is set on the block in a second opening, after add() has closed it.
        check(block->setHasAttributeDefinitions(true), "block attributes");
        block->close();
        return id;
    }

    // A reference to a block with an attribute per definition of the block,
    // the given values in definition order (missing ones keep the default).
    AcDbObjectId insert(AcDbObjectId spaceId, AcDbObjectId layerId, AcDbObjectId blockId, AcGePoint3d at,
                        double rotation = 0.0, AcGeScale3d scale = AcGeScale3d(1.0),
                        std::initializer_list<const char*> values = {}) {
        auto* ref = new AcDbBlockReference(at, blockId);
        // Rotation and scale have to be set before placeReference(), which reads the reference's
        // transform to position the attributes.
        check(ref->setRotation(rotation), "insert rotation");
        check(ref->setScaleFactors(scale), "insert scale");
        return placeReference(spaceId, layerId, blockId, ref, values);
    }

    AcDbObjectId placeReference(AcDbObjectId spaceId, AcDbObjectId layerId, AcDbObjectId blockId,
                                AcDbBlockReference* ref, std::initializer_list<const char*> values) {
        // The reference is appended to its space first, so that it is in the database when
        // attributes are added to it. The definition block is then opened just long enough to copy
        // its entity ids, and is closed before those entities are opened one by one.
        AcDbBlockTableRecord* space = nullptr;
        check(acdbOpenObject(space, spaceId, AcDb::kForWrite), "open space");
        AcDbObjectId refId;
        check(space->appendAcDbEntity(refId, ref), "append insert");
        space->close();
        if (!layerId.isNull()) check(ref->setLayer(layerId), "insert layer");

        AcDbBlockTableRecord* block = nullptr;
        check(acdbOpenObject(block, blockId, AcDb::kForRead), "open inserted block");
        std::vector<AcDbObjectId> entities = block->entityIds();
        block->close();
        auto value = values.begin();
        for (AcDbObjectId id : entities) {
            AcDbAttributeDefinition* def = nullptr;
            // Opening with the wrong class fails, which is how lines, arcs and other entities of
            // the block are passed over. This open does not go through check() because failure is
            // the ordinary case here.
            if (acdbOpenObject(def, id, AcDb::kForRead) != Acad::eOk) continue;
            // A constant definition has its text in the block itself, so the reference gets no
            // attribute for it, and it uses up no entry of `values`.
            if (def->isConstant()) {
                def->close();
                continue;
            }
            auto* attribute = new AcDbAttribute();
            // The definition lies in block coordinates and the transform carries it to the
            // reference. In makeBlocksR2000 a definition at (0.6, 0.1) in a block scaled by 2,
            // turned by 30 degrees and placed at (4, 2) ends up at about (4.94, 2.77).
            check(attribute->setAttributeFromBlock(def, ref->blockTransform()), "attribute from block");
            def->close();
            // Values run out without an error, leaving the remaining attributes with their default
            // text. Values beyond the last definition are ignored in the same way, so a miscounted
            // list shows up only in the drawing.
            if (value != values.end()) check(attribute->setTextString(*value++), "attribute value");
            check(ref->appendAttribute(attribute), "append attribute");
            if (!layerId.isNull()) check(attribute->setLayer(layerId), "attribute layer");
            attribute->close();
        }
        ref->close();
        return refId;
    }

    // Replaces the extended data of an application on an object.
    void xdata(AcDbObjectId id, const Chain& chain) {
        AcDbObject* object = nullptr;
        check(acdbOpenObject(object, id, AcDb::kForWrite), "open for xdata");
        // The chain must start with the application name in group 1001. Data for two applications
        // is written with two calls, as makeOpenings does for each door.
        check(object->setXData(chain.head()), "set xdata");
        object->close();
    }

    // An xrecord under a key of a dictionary.
    AcDbObjectId xrecord(AcDbObjectId dictionaryId, const char* key, const Chain& chain) {
        auto* record = new AcDbXrecord();
        // The head is dereferenced, so the chain must hold at least one item; an empty Chain has a
        // null head.
        check(record->setFromRbChain(*chain.head(), m_db), "xrecord data");
        return entry(dictionaryId, key, record);
    }

    AcDbObjectId entry(AcDbObjectId dictionaryId, const char* key, AcDbObject* object) {
        AcDbDictionary* dict = nullptr;
        check(acdbOpenObject(dict, dictionaryId, AcDb::kForWrite), "open dictionary");
        AcDbObjectId id;
        // Once the dictionary holds the object, the database looks after it and gives it the id
        // returned here. Both are closed below, so the caller's pointer is finished with, and
        // nested dictionaries are filled through their ids.
        check(dict->setAt(key, object, id), "dictionary entry");
        dict->close();
        object->close();
        return id;
    }

    AcDbObjectId extensionDictionary(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        check(acdbOpenObject(object, id, AcDb::kForWrite), "open for extension dictionary");
        // The dictionary is created only when the object has none, so calling this twice for one
        // object gives the same id and both xrecords end up side by side. It works for table
        // records as well as entities: makeObjects uses it on a block.
        if (object->extensionDictionary().isNull())
            check(object->createExtensionDictionary(), "extension dictionary");
        AcDbObjectId dictId = object->extensionDictionary();
        object->close();
        return dictId;
    }

    AcDbObjectId continuous() const { return tableRecord<AcDbLinetypeTable>(m_db->linetypeTableId(), "Continuous"); }
    AcDbObjectId layerZero() const { return tableRecord<AcDbLayerTable>(m_db->layerTableId(), "0"); }
    AcDbObjectId standardStyle() const {
        return tableRecord<AcDbTextStyleTable>(m_db->textStyleTableId(), "Standard");
    }

private:
    template <class Table, class Record>
    AcDbObjectId addRecord(AcDbObjectId tableId, Record* record, const char* what) {
        // The record is added while its table is open for writing, and both are closed before
        // returning. The same `what` names either failure, so a message does not tell whether
        // opening the table or adding the record went wrong.
        Table* table = nullptr;
        check(acdbOpenObject(table, tableId, AcDb::kForWrite), what);
        AcDbObjectId id;
        check(table->add(id, record), what);
        record->close();
        table->close();
        return id;
    }

    template <class Table>
    static AcDbObjectId tableRecord(AcDbObjectId tableId, const char* name) {
        Table* table = nullptr;
        check(acdbOpenObject(table, tableId, AcDb::kForRead), "open table");
        AcDbObjectId id;
        // The name doubles as the label of the check, so a record that is not there stops the run
        // with its own name in the message, for instance "Continuous failed".
        check(table->getAt(name, id), name);
        table->close();
        return id;
    }

    AcDbDatabase* m_db;
};

void write(AcDbDatabase* db, const std::string& path, AcDb::AcDbDwgVersion version) {
    std::string error;
    if (!dxfWriteFile(db, path, version, error)) {
        std::fprintf(stderr, "make_samples: %s: %s\n", path.c_str(), error.c_str());
        std::exit(1);
    }
}

// ---------------------------------------------------------------------------
// The rich sample: the ground floor of a small house, metres.

struct Plan {
    // The ids start out null and are filled by makeTables, makeBlocks, makeWalls and
    // makeFurniture. A step that reads a field must run after the one that sets it; makeObjects,
    // for example, needs both wall outlines, the round table and the column block.
    AcDbObjectId dashed, center;
    AcDbObjectId walls, existing, demolition, construction, axes, hidden, doors, windows, furniture, columns,
        dims, notes, hatching, title, viewports;
    AcDbObjectId romans, titleStyle;
    AcDbObjectId doorBlock, windowBlock, chairBlock, tableBlock, columnBlock, titleBlock;
    AcDbObjectId outerWall, innerWall, livingTable;
};

void makeTables(Builder& b, Plan& p) {
    // Linetypes come before the layers because layer() stores the linetype's id.
    p.dashed = b.linetype("DASHED", "Dashed __ __ __ __ __ __ __ __ __ __", {0.5, -0.25});
    p.center = b.linetype("CENTER", "Center ____ _ ____ _ ____ _ ____ _", {1.25, -0.25, 0.25, -0.25});

    p.walls = b.layer("A-WALL", 7, AcDbObjectId::kNull, AcDb::kLnWt050);
    p.existing = b.layer("A-WALL-EXST", 8);
    p.demolition = b.layer("A-WALL-DEMO", 30, p.dashed);
    p.construction = b.layer("A-CONSTR", 9);
    p.axes = b.layer("S-GRID", 1, p.center, AcDb::kLnWt018);
    p.hidden = b.layer("A-BEAM-OVHD", 5, p.dashed);
    p.doors = b.layer("A-DOOR", 3);
    p.windows = b.layer("A-GLAZ", 4);
    p.furniture = b.layer("I-FURN", 6);
    p.columns = b.layer("S-COLS", 7, AcDbObjectId::kNull, AcDb::kLnWt035);
    p.dims = b.layer("A-ANNO-DIMS", 2);
    p.notes = b.layer("A-ANNO-TEXT", 7);
    p.hatching = b.layer("A-PATT", 253);
    p.title = b.layer("G-TTLB", 7);
    p.viewports = b.layer("G-VPRT", 8);
    // The lines for these three layers are added later, in makeWalls; the states are in place
    // before anything is drawn on them. Existing walls are locked, demolition is frozen and
    // construction is off, so the sample has one layer in each state.
    b.setLayerState(p.existing, false, false, true);
    b.setLayerState(p.demolition, false, true, false);
    b.setLayerState(p.construction, true, false, false);

    p.romans = b.textStyle("ROMANS", "romans.shx", 0.8);
    p.titleStyle = b.textStyle("TITLE", "isocp.shx", 1.0, 15.0 * kPi / 180.0);

    b.regApp("RIX_PLAN");
    b.regApp("RIX_COST");
}

void makeBlocks(Builder& b, Plan& p) {
    // The block contents go on layer 0, so they take on the layer of each reference. That is how a
    // chair inserted on I-FURN shows that layer's colour without its own copy of the block.
    const AcDbObjectId zero = b.layerZero();

    // A single door of 0.9: the leaf standing open and its swing.
    p.doorBlock = b.newBlock("DOOR");
    b.line(p.doorBlock, zero, 0.0, 0.0, 0.0, 0.9);
    // The swing is a quarter circle around the hinge at the origin. Its radius of 0.9 equals the
    // length of the leaf, so the arc ends exactly at the leaf's tip, (0, 0.9); change the two
    // together.
    b.add(p.doorBlock, new AcDbArc(P(0.0, 0.0), AcGeVector3d::kZAxis, 0.9, 0.0, kPi / 2.0), zero);
    b.attributeDefinition(p.doorBlock, 0.1, 0.1, "DOOR_NO", "Door number", "D?", 0.12, p.romans);
    b.attributeDefinition(p.doorBlock, 0.1, -0.15, "FIRE_RATING", "Fire rating", "-", 0.08, p.romans, true);

    // A window of 1 across a wall 0.3 thick: frame and glass.
    p.windowBlock = b.newBlock("WINDOW");
    b.polyline(p.windowBlock, zero, {P(0.0, 0.0), P(1.0, 0.0), P(1.0, 0.3), P(0.0, 0.3)}, true);
    b.line(p.windowBlock, zero, 0.0, 0.13, 1.0, 0.13);
    b.line(p.windowBlock, zero, 0.0, 0.17, 1.0, 0.17);

    // A chair with a rounded back, and a table set inserting four of them.
    p.chairBlock = b.newBlock("CHAIR");
    b.polyline(p.chairBlock, zero,
               {P(-0.22, -0.2), P(0.22, -0.2), AcGePoint3d(0.22, 0.2, 0.4), P(-0.22, 0.2)}, true);
    p.tableBlock = b.newBlock("TABLE_SET");
    b.polyline(p.tableBlock, zero, {P(-0.8, -0.45), P(0.8, -0.45), P(0.8, 0.45), P(-0.8, 0.45)}, true);
    // The chair block must already be complete, because inserting it reads its contents. The upper
    // two chairs are turned by half a circle, so each pair faces the table the same way.
    b.insert(p.tableBlock, zero, p.chairBlock, P(-0.4, -0.7));
    b.insert(p.tableBlock, zero, p.chairBlock, P(0.4, -0.7));
    b.insert(p.tableBlock, zero, p.chairBlock, P(-0.4, 0.7), kPi);
    b.insert(p.tableBlock, zero, p.chairBlock, P(0.4, 0.7), kPi);

    // A column of 0.3 x 0.3, filled.
    p.columnBlock = b.newBlock("COLUMN");
    b.polyline(p.columnBlock, zero, {P(-0.15, -0.15), P(0.15, -0.15), P(0.15, 0.15), P(-0.15, 0.15)}, true);
    // A solid takes its corners in zigzag order: the third point lies opposite the first along one
    // side, not next to the second round the outline. Listing them round the square, as the
    // polyline above does, would fill a bow tie.
    auto* solid = new AcDbSolid(P(-0.15, -0.15), P(0.15, -0.15), P(-0.15, 0.15), P(0.15, 0.15));
    b.add(p.columnBlock, solid, zero);

    // The title block of an A3 sheet, millimetres of paper.
    p.titleBlock = b.newBlock("TITLE_A3");
    // The frame is 410 x 287. Inserted at (5, 5) on the 420 x 297 sheet it ends at (415, 292),
    // which leaves a margin of 5 on every side.
    b.polyline(p.titleBlock, zero, {P(0, 0), P(410, 0), P(410, 287), P(0, 287)}, true, 0.7);
    b.polyline(p.titleBlock, zero, {P(250, 0), P(410, 0), P(410, 40), P(250, 40)}, true, 0.35);
    b.line(p.titleBlock, zero, 250, 25, 410, 25);
    b.line(p.titleBlock, zero, 250, 12, 410, 12);
    b.line(p.titleBlock, zero, 330, 0, 330, 12);
    b.text(p.titleBlock, zero, 253, 36, "PROJECT", 2.0, p.romans);
    b.text(p.titleBlock, zero, 253, 21, "DRAWING", 2.0, p.romans);
    b.text(p.titleBlock, zero, 253, 8, "SCALE", 2.0, p.romans);
    b.text(p.titleBlock, zero, 333, 8, "SHEET", 2.0, p.romans);
    // makeSheet passes its four texts in the order of these definitions: project, title, scale,
    // sheet number.
    b.attributeDefinition(p.titleBlock, 253, 28, "PROJECT", "Project name", "PROJECT", 5.0, p.titleStyle);
    b.attributeDefinition(p.titleBlock, 253, 15, "TITLE", "Drawing title", "TITLE", 4.0, p.titleStyle);
    b.attributeDefinition(p.titleBlock, 253, 3, "SCALE", "Scale", "1:100", 3.0, p.romans);
    b.attributeDefinition(p.titleBlock, 333, 3, "SHEET", "Sheet number", "A-101", 3.0, p.romans);
}

void makeWalls(Builder& b, Plan& p, AcDbObjectId ms) {
    // Outer and inner faces of the external walls; the south side has a bay
    // (bulges of the segments from x = 4 to x = 8).
    p.outerWall = b.polyline(ms, p.walls,
                             {P(0, 0), AcGePoint3d(4.0, 0, 0.6), P(8.0, 0), P(12.0, 0), P(12.0, 8.0), P(0, 8.0)},
                             true);
    p.innerWall = b.polyline(ms, p.walls,
                             {P(0.3, 0.3), AcGePoint3d(4.0, 0.3, 0.45), P(8.0, 0.3), P(11.7, 0.3), P(11.7, 7.7),
                              P(0.3, 7.7)},
                             true);
    // Partitions between living room, kitchen, bath and bedroom.
    b.line(ms, p.walls, 7.0, 7.7, 7.0, 4.6);
    b.line(ms, p.walls, 7.15, 7.7, 7.15, 4.6);
    b.line(ms, p.walls, 7.0, 4.6, 7.15, 4.6);
    b.line(ms, p.walls, 7.15, 4.5, 11.7, 4.5);
    b.line(ms, p.walls, 7.15, 4.35, 11.7, 4.35);
    b.line(ms, p.walls, 9.5, 7.7, 9.5, 4.5);
    b.line(ms, p.walls, 9.65, 7.7, 9.65, 4.5);
    // An old wall kept on a locked layer, one to come down on a frozen layer,
    // and construction lines on a layer that is off.
    b.line(ms, p.existing, 4.0, 0.3, 4.0, 3.0);
    b.line(ms, p.existing, 4.15, 0.3, 4.15, 3.0);
    b.line(ms, p.demolition, 0.3, 4.0, 4.0, 4.0);
    b.line(ms, p.construction, -1.0, 4.0, 13.0, 4.0);
    b.line(ms, p.construction, 6.0, -1.0, 6.0, 9.0);
    // Structural grid and an overhead beam.
    for (double x : {0.15, 6.0, 11.85}) b.line(ms, p.axes, x, -2.4, x, 9.2);
    for (double y : {0.15, 4.0, 7.85}) b.line(ms, p.axes, -1.2, y, 13.2, y);
    b.line(ms, p.hidden, 0.3, 4.0, 11.7, 4.0);
    // Columns on the grid inside the walls: three rows of two.
    auto* cols = new AcDbMInsertBlock(P(3.0, 2.0), p.columnBlock, 2, 3, 6.0, 2.0);
    b.add(ms, cols, p.columns);
}

void makeOpenings(Builder& b, Plan& p, AcDbObjectId ms) {
    struct Door {
        double x, y, rotation;
        const char* number;
        const char* rating;
    };
    const Door doors[] = {{1.5, 0.3, 0.0, "D01", "EI30"},
                          {7.15, 5.2, 0.0, "D02", "-"},
                          {10.5, 4.5, kPi / 2.0, "D03", "-"},
                          {9.65, 6.9, kPi, "D04", "-"}};
    int n = 0;
    for (const Door& d : doors) {
        AcDbObjectId id = b.insert(ms, p.doors, p.doorBlock, P(d.x, d.y), d.rotation, AcGeScale3d(1.0),
                                   {d.number, d.rating});
        Chain plan;
        // The counter goes up here, before the cost below uses it. The first door is number 1 at
        // 850 + 120 = 970, the fourth is number 4 at 850 + 480 = 1330; swapping the two chains
        // would shift the prices by one step.
        plan.text(1001, "RIX_PLAN").text(1000, "door").int16(1070, ++n).real(1040, 0.9);
        b.xdata(id, plan);
        Chain cost;
        cost.text(1001, "RIX_COST").text(1000, "CHF").real(1040, 850.0 + 120.0 * n).int32(1071, 2026);
        b.xdata(id, cost);
    }
    // Windows, scaled to their openings.
    b.insert(ms, p.windows, p.windowBlock, P(0.8, 7.7), 0.0, AcGeScale3d(2.0, 1.0, 1.0));
    b.insert(ms, p.windows, p.windowBlock, P(4.0, 7.7), 0.0, AcGeScale3d(1.5, 1.0, 1.0));
    b.insert(ms, p.windows, p.windowBlock, P(10.0, 7.7), 0.0, AcGeScale3d(1.2, 1.0, 1.0));
    b.insert(ms, p.windows, p.windowBlock, P(12.0, 1.0), kPi / 2.0, AcGeScale3d(1.8, 1.0, 1.0));
    // Turned by 90 degrees, the block's depth points towards negative x, which would put this
    // window outside the wall at x = -0.3 to 0. The y scale of -1 flips it to x = 0 to 0.3. The
    // east window above needs no flip, since it reaches from 12.0 back to 11.7.
    b.insert(ms, p.windows, p.windowBlock, P(0.0, 1.2), kPi / 2.0, AcGeScale3d(1.6, -1.0, 1.0));
}

void makeFurniture(Builder& b, Plan& p, AcDbObjectId ms) {
    b.insert(ms, p.furniture, p.tableBlock, P(3.0, 5.6));
    b.insert(ms, p.furniture, p.tableBlock, P(2.4, 2.2), kPi / 2.0);
    // A round table with its chairs, a bathtub and a basin in the bath.
    auto* table = new AcDbCircle(P(9.0, 2.2), AcGeVector3d::kZAxis, 0.6);
    p.livingTable = b.add(ms, table, p.furniture);
    for (int i = 0; i < 4; ++i) {
        // The chairs stand at 45, 135, 225 and 315 degrees, 0.95 from the centre of a table of
        // radius 0.6. The extra quarter turn points the block's +y side at the centre: for the
        // first chair 90 + 135 = 225 degrees, straight back from 45.
        double a = kPi / 4.0 + i * kPi / 2.0;
        b.insert(ms, p.furniture, p.chairBlock, P(9.0 + 0.95 * std::cos(a), 2.2 + 0.95 * std::sin(a)),
                 a + kPi / 2.0);
    }
    b.polyline(ms, p.furniture, {P(7.4, 7.45), P(9.25, 7.45), P(9.25, 6.65), P(7.4, 6.65)}, true);
    b.add(ms, new AcDbEllipse(P(8.3, 7.05), AcGeVector3d::kZAxis, AcGeVector3d(0.75, 0.0, 0.0), 0.4, 0.0, 2.0 * kPi),
          p.furniture);
    b.add(ms, new AcDbEllipse(P(7.6, 5.2), AcGeVector3d::kZAxis, AcGeVector3d(0.0, 0.25, 0.0), 0.7, 0.0, kPi),
          p.furniture);
    // Kitchen counter along the bedroom-side wall, rounded at its end.
    b.polyline(ms, p.furniture,
               {P(9.9, 7.7), P(9.9, 5.2), AcGePoint3d(10.3, 4.8, 0.0), P(11.7, 4.8)}, false);
    // The arc starts at (9.9, 5.2) and ends at (10.3, 4.8), which are the second and third
    // vertices of the counter's polyline.
    b.add(ms, new AcDbArc(P(10.3, 5.2), AcGeVector3d::kZAxis, 0.4, kPi, 1.5 * kPi), p.furniture);
    b.add(ms, new AcDbCircle(P(11.0, 7.2), AcGeVector3d::kZAxis, 0.2), p.furniture);
    b.add(ms, new AcDbCircle(P(11.0, 7.2), AcGeVector3d::kZAxis, 0.12), p.furniture);
    // A sofa drawn as a spline by its control points, a garden path by fit points.
    auto* sofa = new AcDbSpline();
    // A cubic spline with 7 control points needs 7 + 3 + 1 = 11 knots. The first and last knots
    // each appear four times, which makes the curve begin at the first control point and end at
    // the last. Adding a point means adding a knot as well.
    check(sofa->setNurbsData(3, false, false,
                             {P(1.0, 3.4), P(1.0, 4.6), P(2.0, 3.6), P(3.0, 4.8), P(4.0, 3.6), P(5.0, 4.6), P(5.0, 3.4)},
                             {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4}, {}),
          "control spline");
    b.add(ms, sofa, p.furniture);
    auto* path = new AcDbSpline();
    check(path->setFitData({P(6.0, -1.3), P(5.6, -2.2), P(6.6, -3.2), P(6.0, -4.2), P(6.8, -5.0)}, 3), "fit spline");
    b.add(ms, path, p.hidden);
}

void makeHatches(Builder& b, Plan& p, AcDbObjectId ms) {
    // The external walls cut: a pattern between the two polyline faces.
    auto* walls = new AcDbHatch();
    check(walls->setPattern(AcDbHatch::kPreDefined, "ANSI31"), "hatch pattern");
    AcDbHatch::Loop outer;
    // The outer loop is marked external and the inner one is not, so the inner loop cuts a hole
    // and the pattern fills the band between the two.
    outer.type = AcDbHatch::kExternal | AcDbHatch::kPolyline;
    outer.hasBulges = true;
    outer.vertices = {{AcGePoint2d(0, 0)},        {AcGePoint2d(4.0, 0), 0.6}, {AcGePoint2d(8.0, 0)},
                      {AcGePoint2d(12.0, 0)},     {AcGePoint2d(12.0, 8.0)},    {AcGePoint2d(0, 8.0)}};
    check(walls->appendLoop(outer), "outer loop");
    AcDbHatch::Loop inner;
    inner.type = AcDbHatch::kPolyline;
    inner.hasBulges = true;
    inner.vertices = {{AcGePoint2d(0.3, 0.3)},  {AcGePoint2d(4.0, 0.3), 0.45}, {AcGePoint2d(8.0, 0.3)},
                      {AcGePoint2d(11.7, 0.3)}, {AcGePoint2d(11.7, 7.7)},      {AcGePoint2d(0.3, 7.7)}};
    check(walls->appendLoop(inner), "inner loop");
    AcDbObjectId wallsId = b.add(ms, walls, p.hatching);

    // The bath floor tiled solid: lines and the arc round the basin.
    auto* floor = new AcDbHatch();
    check(floor->setPattern(AcDbHatch::kPreDefined, "SOLID"), "solid hatch");
    AcDbHatch::Loop bath;
    bath.type = AcDbHatch::kExternal;
    auto edge = [](double x1, double y1, double x2, double y2) {
        AcDbHatch::Edge e;
        e.type = AcDbHatch::kLine;
        e.start = AcGePoint2d(x1, y1);
        e.end = AcGePoint2d(x2, y2);
        return e;
    };
    // The edges must run head to tail, each starting where the previous one ended, and the last
    // must return to the first point, here (7.15, 4.6).
    bath.edges.push_back(edge(7.15, 4.6, 9.5, 4.6));
    bath.edges.push_back(edge(9.5, 4.6, 9.5, 6.4));
    AcDbHatch::Edge arc;
    arc.type = AcDbHatch::kCirArc;
    // Centre and radius place the arc's ends at (9.5, 6.4) and (9.5, 6.8), exactly the gap between
    // the two lines on x = 9.5. The angles of a hatch edge are given in degrees here, unlike the
    // radians that AcDbArc takes elsewhere.
    arc.center = AcGePoint2d(9.5, 6.6);
    arc.radius = 0.2;
    arc.startAngle = 270.0;
    arc.endAngle = 90.0;
    arc.ccw = false;
    bath.edges.push_back(arc);
    bath.edges.push_back(edge(9.5, 6.8, 9.5, 7.7));
    bath.edges.push_back(edge(9.5, 7.7, 7.15, 7.7));
    bath.edges.push_back(edge(7.15, 7.7, 7.15, 4.6));
    check(floor->appendLoop(bath), "bath loop");
    AcDbObjectId floorId = b.add(ms, floor, p.hatching);
    // add() has closed the hatch, so it is opened again by its id to give it a colour that differs
    // from its layer's.
    AcDbEntity* e = nullptr;
    check(acdbOpenObject(e, floorId, AcDb::kForWrite), "open bath hatch");
    check(e->setColorIndex(151), "bath colour");
    e->close();

    Chain plan;
    plan.text(1001, "RIX_PLAN").text(1000, "wall section").real(1040, 0.3);
    b.xdata(wallsId, plan);
}

// The picture of a dimension, as a host makes it when the dimension is
// created: an anonymous block with extension lines, dimension line, filled
// arrows and the measured text, on layer 0 so it takes the dimension's layer.
class DimensionPicture {
public:
    DimensionPicture(Builder& b, AcDbDatabase* db) : m_b(b), m_zero(b.layerZero()) {
        // Every picture adds a block of its own under this name and marks it anonymous. The sizes
        // read below come from the database's dimension settings, so any change to those has to
        // precede the picture.
        m_block = b.newBlock("*D");
        AcDbBlockTableRecord* block = nullptr;
        check(acdbOpenObject(block, m_block, AcDb::kForWrite), "open dimension block");
        check(block->setIsAnonymous(true), "anonymous block");
        block->close();
        m_arrow = db->dimasz();
        m_text = db->dimtxt();
        m_gap = db->dimgap();
        m_extension = db->dimexe();
        m_offset = db->dimexo();
    }

    AcDbObjectId block() const { return m_block; }

    void extensionLine(const AcGePoint3d& from, const AcGePoint3d& to) {
        AcGeVector3d dir = to - from;
        double length = dir.length();
        // A point closer to the dimension line than the offset gets no extension line. The test
        // also catches two coinciding points, whose length of 0 could not be divided by in the
        // next step.
        if (length <= m_offset) return;
        dir = dir / length;
        // The line starts a little away from the measured point and runs a little past the
        // dimension line. For a point at (0, 0) and a dimension line at y = -1.9, it goes from y =
        // -offset to y = -1.9 - extension.
        m_b.add(m_block, new AcDbLine(from + dir * m_offset, to + dir * m_extension), m_zero);
    }

    // An arrow with its tip at `tip`, pointing along `dir`.
    void arrow(const AcGePoint3d& tip, AcGeVector3d dir) {
        dir = dir / dir.length();
        // This is the direction turned by 90 degrees and cut to a sixth of the arrow's length. The
        // arrow is therefore a third as wide at its base as it is long. `dir` must not be zero,
        // since it has just been divided by its length.
        AcGeVector3d side(-dir.y * m_arrow / 6.0, dir.x * m_arrow / 6.0, 0.0);
        AcGePoint3d back = tip - dir * m_arrow;
        // The last corner is given twice, which turns the four-cornered solid into a triangle.
        m_b.add(m_block, new AcDbSolid(tip, back + side, back - side, back - side), m_zero);
    }

    void line(const AcGePoint3d& a, const AcGePoint3d& b) { m_b.add(m_block, new AcDbLine(a, b), m_zero); }

    // The measurement above the middle of a line from a to b.
    void measurement(const AcGePoint3d& a, const AcGePoint3d& b, const char* prefix, double value) {
        AcGeVector3d dir = b - a;
        double angle = std::atan2(dir.y, dir.x);
        // Text that would stand on its head is turned by half a circle. A line running straight up
        // keeps its 90 degrees, while one running straight down goes from -90 to 90. The small
        // tolerance keeps rounding in atan2 from tipping a vertical line to the wrong side.
        if (angle > kPi / 2.0 + 1e-9 || angle < -kPi / 2.0 + 1e-9) angle += kPi;
        AcGePoint3d mid = a + dir * 0.5;
        // The gap is taken from the corrected angle, so the text sits above the line as the reader
        // sees it, whichever way a and b were given.
        AcGeVector3d up(-std::sin(angle) * m_gap, std::cos(angle) * m_gap, 0.0);
        char text[32];
        std::snprintf(text, sizeof text, "%s%.2f", prefix, value);
        auto* t = new AcDbText(mid + up, text, AcDbObjectId::kNull, m_text, angle);
        check(t->setHorizontalMode(AcDb::kTextCenter), "dimension text");
        // Text that is not left aligned is placed by its alignment point, so the position given to
        // the constructor is not enough for centred text.
        check(t->setAlignmentPoint(mid + up), "dimension text");
        m_b.add(m_block, t, m_zero);
    }

private:
    Builder& m_b;
    AcDbObjectId m_zero, m_block;
    double m_arrow, m_text, m_gap, m_extension, m_offset;
};

// A linear dimension between two points, its line through `at` along `dir`
// (the dimension's rotation for a rotated one, the points' own for aligned).
AcDbObjectId linearPicture(Builder& b, AcDbDatabase* db, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d at,
                           AcGeVector3d dir) {
    // The projection below multiplies by `dir` twice and is right only for a vector of length 1. A
    // zero vector must not be passed.
    dir = dir / dir.length();
    // This drops a point at right angles onto the dimension line. For the diagonal, (0.3, 0.3)
    // lands on (-0.1, 0.7) and (4, 4) on (3.6, 4.4); their distance of 3.7 times the root of 2 is
    // written as 5.23.
    auto onLine = [&](const AcGePoint3d& p) { return at + dir * dir.dotProduct(p - at); };
    AcGePoint3d d1 = onLine(p1), d2 = onLine(p2);
    DimensionPicture pic(b, db);
    pic.extensionLine(p1, d1);
    pic.extensionLine(p2, d2);
    pic.line(d1, d2);
    // Each arrow points away from the other end, so the tips touch the extension lines. The two
    // projected points must differ, or the arrow's direction has no length.
    pic.arrow(d1, d1 - d2);
    pic.arrow(d2, d2 - d1);
    pic.measurement(d1, d2, "", d1.distanceTo(d2));
    return pic.block();
}

void setPicture(AcDbDimension* dim, AcDbObjectId block) { check(dim->setDimBlockId(block), "dimension block"); }

void makeAnnotation(Builder& b, Plan& p, AcDbObjectId ms, AcDbDatabase* db) {
    struct Room {
        double x, y;
        const char* name;
        const char* area;
    };
    const Room rooms[] = {{1.0, 6.6, "LIVING", "29.6 m2"},
                          {1.2, 1.2, "DINING", "13.9 m2"},
                          {7.5, 3.0, "LOUNGE", "21.1 m2"},
                          {7.4, 5.8, "BATH", "7.4 m2"},
                          {10.0, 6.0, "KITCHEN", "6.8 m2"}};
    for (const Room& r : rooms) {
        AcDbObjectId id = b.text(ms, p.notes, r.x, r.y, r.name, 0.25, p.romans);
        b.text(ms, p.notes, r.x, r.y - 0.35, r.area, 0.15, p.romans);
        Chain plan;
        // The label's name and position are stored a second time as extended data, taken from the
        // same table row, so the two agree as long as both are built from `r`.
        plan.text(1001, "RIX_PLAN").text(1000, "room").text(1000, r.name).point(1010, r.x, r.y);
        b.xdata(id, plan);
    }
    b.text(ms, p.notes, -0.9, 3.0, "GRID A", 0.2, p.romans, kPi / 2.0);

    auto* notes = new AcDbMText();
    check(notes->setLocation(P(7.6, -2.5)), "notes location");
    check(notes->setTextHeight(0.2), "notes height");
    check(notes->setWidth(4.5), "notes width");
    check(notes->setTextStyle(p.romans), "notes style");
    // The backslash codes are MTEXT formatting: \P starts a new paragraph, \L underlines and \C1;
    // switches to colour 1. The braces limit a change to the text inside them, and without them
    // the rest of the note would stay underlined or coloured.
    check(notes->setContents("{\\LGENERAL NOTES}\\P1. Dimensions in metres to structural faces."
                             "\\P2. Walls {\\C1;marked red} on the demolition layer come down first."
                             "\\P3. Check all openings on site before ordering doors."),
          "notes contents");
    b.add(ms, notes, p.notes);

    auto* width = new AcDbRotatedDimension();
    check(width->setXLine1Point(P(0.0, 0.0)), "dim point");
    check(width->setXLine2Point(P(12.0, 0.0)), "dim point");
    check(width->setDimLinePoint(P(6.0, -1.9)), "dim line");
    // The picture gets the same points as the dimension's own fields, written out again. Changing
    // one set alone leaves a dimension whose drawn text and lines disagree with its definition.
    setPicture(width, linearPicture(b, db, P(0.0, 0.0), P(12.0, 0.0), P(6.0, -1.9), AcGeVector3d::kXAxis));
    b.add(ms, width, p.dims);
    auto* depth = new AcDbRotatedDimension();
    check(depth->setXLine1Point(P(12.0, 0.0)), "dim point");
    check(depth->setXLine2Point(P(12.0, 8.0)), "dim point");
    check(depth->setDimLinePoint(P(13.0, 4.0)), "dim line");
    // The rotation of 90 degrees corresponds to the y axis handed to the picture below. The
    // dimension line then runs from (13, 0) to (13, 8), and the text reads 8.00.
    check(depth->setRotation(kPi / 2.0), "dim rotation");
    setPicture(depth, linearPicture(b, db, P(12.0, 0.0), P(12.0, 8.0), P(13.0, 4.0), AcGeVector3d::kYAxis));
    b.add(ms, depth, p.dims);
    auto* diagonal = new AcDbAlignedDimension();
    check(diagonal->setXLine1Point(P(0.3, 0.3)), "dim point");
    check(diagonal->setXLine2Point(P(4.0, 4.0)), "dim point");
    check(diagonal->setDimLinePoint(P(1.8, 2.6)), "dim line");
    setPicture(diagonal, linearPicture(b, db, P(0.3, 0.3), P(4.0, 4.0), P(1.8, 2.6), AcGeVector3d(3.7, 3.7, 0.0)));
    b.add(ms, diagonal, p.dims);
    auto* radius = new AcDbRadialDimension();
    check(radius->setCenter(P(9.0, 2.2)), "dim centre");
    // The chord point lies at 30 degrees on the round table from makeFurniture, so the centre (9,
    // 2.2) and the radius 0.6 must follow that circle. With the leader of 0.8 the drawn line ends
    // 1.4 from the centre.
    check(radius->setChordPoint(P(9.0 + 0.6 * std::cos(kPi / 6.0), 2.2 + 0.6 * std::sin(kPi / 6.0))), "dim chord");
    check(radius->setLeaderLength(0.8), "dim leader");
    {
        // From the centre through the chord point and on by the leader.
        AcGeVector3d dir(std::cos(kPi / 6.0), std::sin(kPi / 6.0), 0.0);
        AcGePoint3d chord = P(9.0, 2.2) + dir * 0.6;
        AcGePoint3d end = chord + dir * 0.8;
        DimensionPicture pic(b, db);
        pic.line(P(9.0, 2.2), end);
        pic.arrow(chord, dir);
        pic.measurement(chord, end, "R", 0.6);
        setPicture(radius, pic.block());
    }
    b.add(ms, radius, p.dims);
}

// What is not drawn: the project record, extension dictionaries, a reactor.
void makeObjects(Builder& b, Plan& p, AcDbDatabase* db) {
    AcDbObjectId project = b.entry(db->namedObjectsDictionaryId(), "RIX_PROJECT", new AcDbDictionary());
    Chain info;
    std::vector<unsigned char> stamp;
    // The bytes come from a formula so that they repeat from run to run yet vary: 11, 48, 85 and
    // so on, wrapping at 256, so that i = 7 gives 270 & 0xFF = 14.
    for (int i = 0; i < 24; ++i) stamp.push_back(static_cast<unsigned char>((i * 37 + 11) & 0xFF));
    info.text(1, "Casa Riva, ground floor")
        .text(1, "Riva & Partners")
        .real(40, 104.25)
        .int16(70, 3)
        .int32(90, 20260314)
        .point(10, 6.0, 4.0, 0.0)
        .binary(310, stamp);
    b.xrecord(project, "INFO", info);
    Chain phases;
    phases.text(1, "demolition").int16(70, 1).text(1, "shell").int16(70, 2).text(1, "fit-out").int16(70, 3);
    b.xrecord(project, "PHASES", phases);

    // Rooms keyed by name; the living room follows its boundary polyline.
    AcDbObjectId rooms = b.entry(project, "ROOMS", new AcDbDictionary());
    Chain living;
    living.text(1, "LIVING").real(40, 29.6).int16(70, 1);
    AcDbObjectId livingId = b.xrecord(rooms, "LIVING", living);
    AcDbObject* boundary = nullptr;
    check(acdbOpenObject(boundary, p.innerWall, AcDb::kForWrite), "open boundary");
    // The boundary stores the id of the room's xrecord as a reactor, so the xrecord has to exist
    // first. The link points from the wall outline to the record, and the record holds no id of
    // the outline.
    check(boundary->addPersistentReactor(livingId), "persistent reactor");
    boundary->close();

    // Extension dictionaries: the outer wall's build-up, the round table's maker.
    Chain buildUp;
    buildUp.text(1, "brick 0.25").text(1, "insulation 0.05").real(40, 0.3);
    // The extension dictionary is fetched as an argument, so the wall has been opened and closed
    // again before xrecord() opens the dictionary.
    b.xrecord(b.extensionDictionary(p.outerWall), "RIX_BUILDUP", buildUp);
    Chain maker;
    maker.text(1, "Tavolo 120").int16(70, 4);
    b.xrecord(b.extensionDictionary(p.livingTable), "RIX_PRODUCT", maker);
    Chain grade;
    grade.text(1, "C25/30");
    b.xrecord(b.extensionDictionary(p.columnBlock), "RIX_GRADE", grade);
}

// The layouts a new drawing has, made into an A3 sheet with the title block,
// the whole plan at 1:60 and the bath and kitchen at 1:25 without grid and
// dimensions.
AcDbObjectId sheetLayout(AcDbDatabase* db, const char* name) {
    AcDbBlockTableRecord* ps = nullptr;
    check(acdbOpenObject(ps, db->paperSpaceId(), AcDb::kForRead), "open paper space");
    AcDbObjectId id = ps->getLayoutId();
    ps->close();
    AcDbLayout* layout = nullptr;
    check(acdbOpenObject(layout, id, AcDb::kForWrite), "open paper space layout");
    const char* oldName = nullptr;
    check(layout->getLayoutName(oldName), "layout name");
    // The old name is copied because the pointer refers to text held by the layout, which the
    // renaming below may replace. The copy is needed once more at the end, to find the dictionary
    // entry.
    const std::string previous = oldName;
    check(layout->setLayoutName(name), "layout name");
    check(layout->setTabSelected(true), "tab selected");
    check(layout->setPlotSettingsName("A3 sheet"), "plot settings name");
    check(layout->setPlotCfgName("none_device"), "plot device");
    check(layout->setCanonicalMediaName("ISO_full_bleed_A3_(420.00_x_297.00_MM)"), "paper");
    check(layout->setPlotPaperSize(420.0, 297.0), "paper size");
    check(layout->setPlotPaperMargins(0.0, 0.0, 0.0, 0.0), "margins");
    check(layout->setPlotPaperUnits(AcDbPlotSettings::kMillimeters), "paper units");
    check(layout->setPlotType(AcDbPlotSettings::kLayout), "plot type");
    check(layout->setCustomPrintScale(1.0, 1.0), "print scale");
    check(layout->setCurrentStyleSheet("monochrome.ctb"), "style sheet");
    check(layout->setPlotLayoutFlags(AcDbPlotSettings::kPrintLineweights | AcDbPlotSettings::kDrawViewportsFirst),
          "plot flags");
    check(layout->setLimits(AcGePoint2d(0.0, 0.0), AcGePoint2d(420.0, 297.0)), "limits");
    layout->close();
    AcDbDictionary* layouts = nullptr;
    check(acdbOpenObject(layouts, db->layoutDictionaryId(), AcDb::kForWrite), "open layouts");
    // The layout dictionary is keyed by the layout's name, so the key has to change along with the
    // name set above. Otherwise a lookup under the new name would miss the layout.
    check(layouts->setName(previous.c_str(), name), "rename layout");
    layouts->close();
    return id;
}

AcDbObjectId viewport(Builder& b, Plan& p, AcDbObjectId ps, AcGePoint3d center, double width, double height,
                      AcGePoint2d viewCenter, double scale) {
    auto* vp = new AcDbViewport();
    check(vp->setCenterPoint(center), "viewport centre");
    check(vp->setWidth(width), "viewport width");
    check(vp->setHeight(height), "viewport height");
    check(vp->setViewCenter(viewCenter), "view centre");
    // Paper is in millimetres and the model in metres, hence the 1000. At 1:60 a viewport 250 high
    // shows 250 * 60 / 1000 = 15 m, and the custom scale is 1000 / 60, about 16.67 mm per metre;
    // 15 times that is 250 again. Both values come from `scale`, which must not be 0.
    check(vp->setViewHeight(height * scale / 1000.0), "view height");
    check(vp->setCustomScale(1000.0 / scale), "viewport scale");
    check(vp->setOn(), "viewport on");
    return b.add(ps, vp, p.viewports);
}

void makeSheet(Builder& b, Plan& p, AcDbDatabase* db) {
    AcDbObjectId ps = db->paperSpaceId();
    sheetLayout(db, "A3 Ground floor");

    b.insert(ps, p.title, p.titleBlock, P(5.0, 5.0), 0.0, AcGeScale3d(1.0),
             {"CASA RIVA", "GROUND FLOOR PLAN", "1:60, 1:25", "A-101"});
    // This view covers x = -1.5 to 13.5 and y = -5.5 to 9.5, which takes in the extents that
    // makeRich sets. On paper it spans 10 to 260, and the detail beside it starts at 335 - 70 =
    // 265.
    viewport(b, p, ps, P(135.0, 160.0), 250.0, 250.0, AcGePoint2d(6.0, 2.0), 60.0);
    AcDbObjectId detail = viewport(b, p, ps, P(335.0, 175.0), 140.0, 150.0, AcGePoint2d(9.4, 6.0), 25.0);
    AcDbViewport* vp = nullptr;
    check(acdbOpenObject(vp, detail, AcDb::kForWrite), "open detail viewport");
    AcDbObjectIdArray frozen;
    // Freezing applies to this one viewport, so the grid and the dimensions still show in the 1:60
    // view. The viewport is reopened for it because viewport() has already closed it.
    frozen.append(p.axes);
    frozen.append(p.dims);
    check(vp->freezeLayersInViewport(frozen), "viewport frozen layers");
    vp->close();
    b.text(ps, p.title, 265.0, 92.0, "BATH AND KITCHEN 1:25", 4.0, p.titleStyle);
    b.text(ps, p.title, 10.0, 277.0, "GROUND FLOOR 1:60", 5.0, p.titleStyle);
}

void makeRich(const std::string& dir) {
    // The database is declared before the builder, so it is destroyed after it. The calls below
    // depend on their order, because each step reads ids that earlier ones left in `p`.
    AcDbDatabase db;
    Builder b(&db);
    b.fixIdentity("{6F1C2A4E-3B7D-4E59-9A21-0C8D5E7F1B30}", "{A0B1C2D3-E4F5-4A6B-8C7D-9E0F1A2B3C4D}");
    check(db.setInsunits(AcDb::kUnitsMeters), "units");
    check(db.setMeasurement(AcDb::kMetric), "measurement");
    // Linetype patterns are halved in the drawing: the repeat of DASHED, 0.75, comes out as 0.375
    // m.
    check(db.setLtscale(0.5), "linetype scale");
    check(db.setLimmax(AcGePoint2d(15.0, 10.0)), "limits");
    // The extents are typed in by hand, before any geometry exists. They follow the grid lines (x
    // from -1.2 to 13.2, y up to 9.2) and the end of the garden path at y = -5, so geometry moved
    // beyond these needs new values.
    check(db.setExtmin(AcGePoint3d(-1.2, -5.0, 0.0)), "extents");
    check(db.setExtmax(AcGePoint3d(13.2, 9.2, 0.0)), "extents");
    check(db.setPlimmax(AcGePoint2d(420.0, 297.0)), "paper limits");
    Plan p;
    makeTables(b, p);
    makeBlocks(b, p);
    AcDbObjectId ms = db.modelSpaceId();
    makeWalls(b, p, ms);
    makeOpenings(b, p, ms);
    makeFurniture(b, p, ms);
    makeHatches(b, p, ms);
    makeAnnotation(b, p, ms, &db);
    makeObjects(b, p, &db);
    makeSheet(b, p, &db);
    write(&db, dir + "/rich.dxf", AcDb::kDHL_1032);
}

// ---------------------------------------------------------------------------
// Small drawings for tests.

void makeLinesR12(const std::string& dir) {
    AcDbDatabase db;
    Builder b(&db);
    b.fixIdentity("{11111111-2222-4333-8444-555555555555}", "{66666666-7777-4888-9999-AAAAAAAAAAAA}");
    AcDbObjectId ms = db.modelSpaceId();
    AcDbObjectId red = b.layer("RED", 1);
    AcDbObjectId blue = b.layer("BLUE", 5);
    // The four lines form a closed square of side 10, two on each layer, with a circle of radius 3
    // at its centre.
    b.line(ms, red, 0, 0, 10, 0);
    b.line(ms, red, 10, 0, 10, 10);
    b.line(ms, blue, 10, 10, 0, 10);
    b.line(ms, blue, 0, 10, 0, 0);
    b.add(ms, new AcDbCircle(P(5, 5), AcGeVector3d::kZAxis, 3.0), blue);
    write(&db, dir + "/lines_r12.dxf", AcDb::kDHL_1009);
}

void makeBlocksR2000(const std::string& dir) {
    AcDbDatabase db;
    Builder b(&db);
    b.fixIdentity("{21436587-A9CB-4DFE-8123-456789ABCDEF}", "{FEDCBA98-7654-4321-8FED-CBA987654321}");
    AcDbObjectId ms = db.modelSpaceId();
    AcDbObjectId zero = b.layerZero();
    AcDbObjectId tags = b.layer("TAGS", 2);
    AcDbObjectId style = b.standardStyle();

    AcDbObjectId mark = b.newBlock("MARK");
    b.add(mark, new AcDbCircle(P(0, 0), AcGeVector3d::kZAxis, 0.5), zero);
    b.line(mark, zero, -0.5, 0, 0.5, 0);
    b.attributeDefinition(mark, 0.6, 0.1, "NUMBER", "Mark number", "0", 0.25, style);
    // The default text is empty and the attribute invisible, so this definition covers both cases
    // in one. The values passed below still replace the text.
    b.attributeDefinition(mark, 0.6, -0.3, "NOTE", "Note", "", 0.18, style, true);

    AcDbObjectId pair = b.newBlock("PAIR");
    b.insert(pair, zero, mark, P(0, 0), 0.0, AcGeScale3d(1.0), {"1", "left"});
    b.insert(pair, zero, mark, P(3, 0), 0.0, AcGeScale3d(1.0), {"2", "right"});

    b.insert(ms, tags, mark, P(0, 0), 0.0, AcGeScale3d(1.0), {"10", "first"});
    b.insert(ms, tags, mark, P(4, 2), kPi / 6.0, AcGeScale3d(2.0), {"11", "turned and scaled"});
    // No values are given because PAIR holds references and no attribute definitions of its own.
    // The texts "1" and "2" belong to the MARK references inside the block.
    b.insert(ms, zero, pair, P(0, 5));
    write(&db, dir + "/blocks_r2000.dxf", AcDb::kDHL_1015);
}

void makeEmpty(const std::string& dir) {
    AcDbDatabase db;
    Builder b(&db);
    // Nothing is drawn: the file holds what a new database already contains, plus the fixed dates
    // and identities.
    b.fixIdentity("{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0}", "{13579BDF-2468-4ACE-9BDF-13579BDF2468}");
    write(&db, dir + "/empty_r2018.dxf", AcDb::kDHL_1032);
}

// The sample AEC module's objects: a room of four walls, two doors anchored
// to them and one taken out of its wall, and the display configurations
// that choose how the walls show. Written as the module's classes file
// themselves; without the module they load as proxies.
void makeAec(const std::string& dir) {
    AcDbDatabase db;
    Builder b(&db);
    b.fixIdentity("{7A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}", "{0D1C2B3A-4958-4677-8695-A4B3C2D1E0FF}");
    const AcDbObjectId ms = db.modelSpaceId();
    const AcDbObjectId wallLayer = b.layer("A-WALL", 1);
    const AcDbObjectId doorLayer = b.layer("A-DOOR", 3);

    // The display sets are added first because the configurations store their ids, and the
    // configurations come before the walls for the same reason.
    AcDbObjectId planSet, modelSet, standard, planOnly;
    auto* plan = new AecDbDispSet("Plan");
    check(AecDbDispSet::addToDatabase(&db, plan, planSet), "display set Plan");
    plan->close();
    auto* model = new AecDbDispSet("Model");
    check(AecDbDispSet::addToDatabase(&db, model, modelSet), "display set Model");
    model->close();
    // Looking down: the plan; from the side or at an angle: the model.
    auto* config = new AecDbDispConfig("Standard");
    check(config->setDisplaySet(AcGeVector3d::kZAxis, planSet), "Standard's plan");
    check(config->setDisplaySet(AcGeVector3d(1, -1, 1), modelSet), "Standard's model");
    check(config->setDefaultDisplaySet(modelSet), "Standard's default");
    check(AecDbDispConfig::addToDatabase(&db, config, standard), "display configuration Standard");
    config->close();
    auto* flat = new AecDbDispConfig("Plan only");
    // No view direction is assigned here, so the default is the one set this configuration names.
    check(flat->setDefaultDisplaySet(planSet), "Plan only's default");
    check(AecDbDispConfig::addToDatabase(&db, flat, planOnly), "display configuration Plan only");
    flat->close();

    // A room of 6 by 4, walls 0.24 wide and 2.6 high; the north wall always shows its plan.
    const AcGePoint3d corners[] = {P(0, 0), P(6, 0), P(6, 4), P(0, 4)};
    AcDbObjectId walls[4];
    for (int i = 0; i < 4; ++i)
        walls[i] = b.add(ms, new RixAecDbWall(corners[i], corners[(i + 1) % 4], 0.24, 2.6), wallLayer);
    RixAecDbWall* north = nullptr;
    // Each wall runs from corner i to corner i + 1, so index 2 goes from (6, 4) to (0, 4), the
    // north side. The modulo sends the last wall from (0, 4) back to (0, 0).
    check(acdbOpenObject(north, walls[2], AcDb::kForWrite), "open the north wall");
    check(north->setDisplayConfigId(planOnly), "north wall's configuration");
    north->close();

    const struct {
        int wall;  // -1: none
        double offset, width, height;
    } doors[] = {{0, 1.5, 0.9, 2.1}, {1, 2.0, 0.8, 2.0}, {-1, 0.0, 0.9, 2.1}};
    for (const auto& d : doors) {
        const AcDbObjectId id = b.add(ms, new RixAecDbDoor(d.offset, d.width, d.height), doorLayer);
        // A negative index leaves the door in model space without an anchor and also keeps it from
        // being used to index `walls`. Other values must lie between 0 and 3.
        if (d.wall < 0) continue;
        RixAecDbDoor* door = nullptr;
        check(acdbOpenObject(door, id, AcDb::kForWrite), "open a door");
        check(door->setAnchorId(walls[d.wall]), "anchor a door");
        door->close();
    }
    write(&db, dir + "/aec_r2018.dxf", AcDb::kDHL_1032);
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is accepted. Wrong usage returns 2, while a failed build or write ends
    // with 1, so a calling script can tell them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_samples DIRECTORY\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Each function has a database of its own and shares no ids with the others, so their order
    // does not matter. A failure in one still keeps those after it from running.
    makeRich(dir);
    makeLinesR12(dir);
    makeBlocksR2000(dir);
    makeEmpty(dir);
    makeAec(dir);
    return 0;
}
