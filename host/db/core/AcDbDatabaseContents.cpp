// The database's containers: the standard contents of a new drawing, the
// container lookups, purge and the UCS matrix.
#include <unordered_set>

#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/objects/AcDbDictionaryWithDefault.h"
#include "host/db/tables/AcDbDimStyleTable.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/objects/AcDbPlaceHolder.h"
#include "host/db/filers/AcDbReferenceCollector.h"
#include "host/db/tables/AcDbRegAppTable.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/tables/AcDbUCSTable.h"
#include "host/db/tables/AcDbViewTable.h"
#include "host/db/tables/AcDbViewportTable.h"
#include "host/ge/AcGeMatrix3d.h"

namespace {
// Adds an object that no one owns (a table, the named-object dictionary) and closes it.
AcDbObjectId addRoot(AcDbDatabase* db, AcDbObject* object) {
    // Takes the object over in either case: the database owns it once it is added, and a refused
    // one is deleted here, so the caller has nothing to free and sees just a null id.
    AcDbObjectId id;
    if (db->addAcDbObject(id, object) != Acad::eOk) {
        delete object;
        return AcDbObjectId::kNull;
    }
    object->close();
    return id;
}

// Hands a new record to its table. Record is deduced from the argument, while Table must be named
// by the caller. The record is used up in every case, closed when the table took it and deleted
// when not, so callers set its name and fields first and afterwards work with the id alone.
template <class Table, class Record>
AcDbObjectId addRecord(AcDbObjectId tableId, Record* record) {
    Table* table = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) {
        delete record;
        return id;
    }
    if (table->add(id, record) == Acad::eOk) record->close();
    else delete record;
    table->close();
    return id;
}

// Same contract as addRecord, with key as the name in the dictionary: after the call the object
// pointer must not be used, and changing the object again means opening it by the returned id.
AcDbObjectId addEntry(AcDbObjectId dictionaryId, const char* key, AcDbObject* object) {
    AcDbDictionary* dict = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(dict, dictionaryId, AcDb::kForWrite) != Acad::eOk) {
        delete object;
        return id;
    }
    if (dict->setAt(key, object, id) == Acad::eOk) object->close();
    else delete object;
    dict->close();
    return id;
}

// A layout and its block, each pointing at the other.
void addLayout(AcDbObjectId layoutDictionary, const char* name, int tabOrder, AcDbObjectId blockId) {
    auto* layout = new AcDbLayout();
    // Tab 0 is the model tab; any other order leaves the layout a paper one.
    bool model = tabOrder == 0;
    AcDbObjectId layoutId = addEntry(layoutDictionary, name, layout);
    // addEntry has closed or deleted the new layout, so the pointer is filled again by opening the
    // id. If the entry failed, the open fails too and the old pointer is never used.
    if (acdbOpenObject(layout, layoutId, AcDb::kForWrite) != Acad::eOk) return;
    layout->setLayoutName(name);
    layout->setTabOrder(tabOrder);
    if (model) layout->setPlotLayoutFlags(static_cast<Adesk::Int16>(layout->plotLayoutFlags() | AcDbPlotSettings::kModelType));
    layout->setBlockTableRecordId(blockId);
    layout->close();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return;
    block->setLayoutId(layoutId);
    block->close();
}

// Looks a name up without opening the table, so there is nothing to close and const methods can
// use it. A missing table or an unknown name gives a null id.
template <class Table>
AcDbObjectId recordId(AcDbObjectId tableId, const char* name) {
    auto* table = Table::cast(acdbStubObject(tableId));
    AcDbObjectId id;
    if (table) table->getAt(name, id);
    return id;
}

template <class Table>
Acad::ErrorStatus openTable(AcDbObjectId id, Table*& table, AcDb::OpenMode mode) {
    // Cleared first, so the caller does not keep an old pointer when the id is null. On success
    // the table is open in the given mode and the caller has to close it.
    table = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    return acdbOpenObject(table, id, mode);
}

// The dimension variables of the Standard style, from the header's values.
void fillDimStyle(AcDbDimStyleTableRecord* style, const AcDbDatabase* db) {
    // The group code in restype tells which member of the value union is filled, so code and
    // helper must match: codes 40 to 48 and 140 to 148 go through real, the others through
    // integer, save the text style at the end.
    auto real = [&](int code, double value) {
        resbuf rb{};
        rb.restype = static_cast<short>(code);
        rb.resval.rreal = value;
        style->setDimVar(&rb);
    };
    auto integer = [&](int code, int value) {
        resbuf rb{};
        rb.restype = static_cast<short>(code);
        rb.resval.rint = static_cast<short>(value);
        style->setDimVar(&rb);
    };
    real(40, db->dimscale());
    real(41, db->dimasz());
    real(42, db->dimexo());
    real(43, db->dimdli());
    real(44, db->dimexe());
    real(45, db->dimrnd());
    real(46, db->dimdle());
    real(47, db->dimtp());
    real(48, db->dimtm());
    real(140, db->dimtxt());
    real(141, db->dimcen());
    real(142, db->dimtsz());
    real(143, db->dimaltf());
    real(144, db->dimlfac());
    real(145, db->dimtvp());
    real(146, db->dimtfac());
    real(147, db->dimgap());
    real(148, db->dimaltrnd());
    integer(71, db->dimtol());
    integer(72, db->dimlim());
    integer(73, db->dimtih());
    integer(74, db->dimtoh());
    integer(75, db->dimse1());
    integer(76, db->dimse2());
    integer(77, db->dimtad());
    integer(78, db->dimzin());
    integer(79, db->dimazin());
    integer(170, db->dimalt());
    integer(171, db->dimaltd());
    integer(172, db->dimtofl());
    integer(173, db->dimsah());
    integer(174, db->dimtix());
    integer(175, db->dimsoxd());
    integer(176, db->dimclrd().colorIndex());
    integer(177, db->dimclre().colorIndex());
    integer(178, db->dimclrt().colorIndex());
    integer(179, db->dimadec());
    integer(271, db->dimdec());
    integer(272, db->dimtdec());
    integer(273, db->dimaltu());
    integer(274, db->dimalttd());
    integer(275, db->dimaunit());
    integer(276, db->dimfrac());
    integer(277, db->dimlunit());
    integer(278, db->dimdsep());
    integer(279, db->dimtmove());
    integer(280, db->dimjust());
    integer(281, db->dimsd1());
    integer(282, db->dimsd2());
    integer(283, db->dimtolj());
    integer(284, db->dimtzin());
    integer(285, db->dimaltz());
    integer(286, db->dimalttz());
    integer(288, db->dimupt());
    integer(289, db->dimatfit());
    integer(371, db->dimlwd());
    integer(372, db->dimlwe());
    // The text style goes as an object id, carried in the first element of rlname. It is read from
    // the header, so dimtxsty must be set before this runs.
    resbuf rb{};
    rb.restype = 340;
    rb.resval.rlname[0] = static_cast<std::int32_t>(db->dimtxsty().asOldId());
    style->setDimVar(&rb);
}
}  // namespace

// A new drawing as the host's imperial template has it.
void AcDbDatabase::createDefaultContents() {
    // The tables and the named-object dictionary come first, since the records and entries below
    // are filed in them. From there, whatever is pointed at is made before what points at it:
    // linetype and plot style before layer 0, the blocks before their layouts, the text style
    // before the dimension style.
    AcDbObjectId blockTable = addRoot(this, new AcDbBlockTable());
    AcDbObjectId layerTable = addRoot(this, new AcDbLayerTable());
    AcDbObjectId styleTable = addRoot(this, new AcDbTextStyleTable());
    AcDbObjectId linetypeTable = addRoot(this, new AcDbLinetypeTable());
    AcDbObjectId viewTable = addRoot(this, new AcDbViewTable());
    AcDbObjectId ucsTable = addRoot(this, new AcDbUCSTable());
    AcDbObjectId viewportTable = addRoot(this, new AcDbViewportTable());
    AcDbObjectId regAppTable = addRoot(this, new AcDbRegAppTable());
    AcDbObjectId dimStyleTable = addRoot(this, new AcDbDimStyleTable());
    AcDbObjectId nod = addRoot(this, new AcDbDictionary());
    // Stored before any record is made, because lookups such as modelSpaceId go through these
    // members and would find nothing until they are set.
    setContainerIds(blockTable, layerTable, styleTable, linetypeTable, viewTable, ucsTable, viewportTable,
                    regAppTable, dimStyleTable, nod);

    // Named before being added, since the table files a record under its name. Their ids are not
    // kept; ByLayer is looked up again below for the current linetype.
    for (const char* name : {"ByBlock", "ByLayer"}) {
        auto* linetype = new AcDbLinetypeTableRecord();
        linetype->setName(name);
        addRecord<AcDbLinetypeTable>(linetypeTable, linetype);
    }
    auto* continuous = new AcDbLinetypeTableRecord();
    continuous->setName("Continuous");
    continuous->setComments("Solid line");
    AcDbObjectId continuousId = addRecord<AcDbLinetypeTable>(linetypeTable, continuous);

    addEntry(nod, "ACAD_GROUP", new AcDbDictionary());
    AcDbObjectId layouts = addEntry(nod, "ACAD_LAYOUT", new AcDbDictionary());
    addEntry(nod, "ACAD_MLINESTYLE", new AcDbDictionary());
    addEntry(nod, "ACAD_PLOTSETTINGS", new AcDbDictionary());
    auto* plotStyles = new AcDbDictionaryWithDefault();
    // addEntry closes the dictionary, which lets the next call open it for write to add Normal.
    // Only then is there an id for the default to point at, so the dictionary is opened once more
    // to set it.
    AcDbObjectId plotStylesId = addEntry(nod, "ACAD_PLOTSTYLENAME", plotStyles);
    AcDbObjectId normalId = addEntry(plotStylesId, "Normal", new AcDbPlaceHolder());
    if (acdbOpenObject(plotStyles, plotStylesId, AcDb::kForWrite) == Acad::eOk) {
        plotStyles->setDefaultId(normalId);
        plotStyles->close();
    }

    auto* layer0 = new AcDbLayerTableRecord();
    layer0->setName("0");
    layer0->setLinetypeObjectId(continuousId);
    layer0->setPlotStyleName(normalId);
    AcDbObjectId layer0Id = addRecord<AcDbLayerTable>(layerTable, layer0);

    auto* standard = new AcDbTextStyleTableRecord();
    standard->setName("Standard");
    standard->setFileName("txt");
    standard->setPriorSize(textsize());
    AcDbObjectId standardId = addRecord<AcDbTextStyleTable>(styleTable, standard);

    // After layer 0: a block's begin and end objects are on it.
    auto* modelSpace = new AcDbBlockTableRecord();
    modelSpace->setName("*Model_Space");
    AcDbObjectId modelSpaceId = addRecord<AcDbBlockTable>(blockTable, modelSpace);
    auto* paperSpace = new AcDbBlockTableRecord();
    paperSpace->setName("*Paper_Space");
    AcDbObjectId paperSpaceId = addRecord<AcDbBlockTable>(blockTable, paperSpace);
    addLayout(layouts, "Model", 0, modelSpaceId);
    addLayout(layouts, "Layout1", 1, paperSpaceId);

    auto* active = new AcDbViewportTableRecord();
    active->setName("*Active");
    // A view 12 wide and 9 high centred on (6, 4.5) reaches from 6 - 6 = 0 to 6 + 6 = 12 across
    // and from 0 to 9 up, so its lower left corner is the origin. Centre and size have to change
    // together to keep that.
    active->setCenterPoint(AcGePoint2d(6.0, 4.5));
    active->setHeight(9.0);
    active->setWidth(12.0);
    active->setGridIncrements(AcGeVector2d(0.5, 0.5));
    active->setSnapIncrements(AcGeVector2d(0.5, 0.5));
    addRecord<AcDbViewportTable>(viewportTable, active);

    auto* acad = new AcDbRegAppTableRecord();
    acad->setName("ACAD");
    addRecord<AcDbRegAppTable>(regAppTable, acad);

    setClayer(layer0Id);
    setCeltype(recordId<AcDbLinetypeTable>(linetypeTable, "ByLayer"));
    setTextstyle(standardId);
    // Has to precede fillDimStyle, which copies this text style from the header into Standard.
    setDimtxsty(standardId);
    auto* dimStandard = new AcDbDimStyleTableRecord();
    dimStandard->setName("Standard");
    fillDimStyle(dimStandard, this);
    setDimstyle(addRecord<AcDbDimStyleTable>(dimStyleTable, dimStandard));
}

// Looked up by name on each call, with nothing cached here; null while the table or the record is
// missing.
AcDbObjectId AcDbDatabase::modelSpaceId() const { return recordId<AcDbBlockTable>(m_blockTableId, "*Model_Space"); }
AcDbObjectId AcDbDatabase::paperSpaceId() const { return recordId<AcDbBlockTable>(m_blockTableId, "*Paper_Space"); }

AcDbObjectId AcDbDatabase::layoutDictionaryId() const {
    auto* nod = AcDbDictionary::cast(acdbStubObject(m_namedObjectsDictionaryId));
    AcDbObjectId id;
    if (nod) nod->getAt("ACAD_LAYOUT", id);
    return id;
}

// The type of the caller's pointer picks the overload and with it the table; openTable sets the
// rules for null ids and closing.
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbBlockTable*& t, AcDb::OpenMode m) const { return openTable(m_blockTableId, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbLayerTable*& t, AcDb::OpenMode m) const { return openTable(m_layerTableId, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbTextStyleTable*& t, AcDb::OpenMode m) const { return openTable(m_textStyleTableId, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbLinetypeTable*& t, AcDb::OpenMode m) const { return openTable(m_linetypeTableId, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbViewTable*& t, AcDb::OpenMode m) const { return openTable(m_viewTableId, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbUCSTable*& t, AcDb::OpenMode m) const { return openTable(m_ucsTableId, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbViewportTable*& t, AcDb::OpenMode m) const { return openTable(m_viewportTableId, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbRegAppTable*& t, AcDb::OpenMode m) const { return openTable(m_regAppTableId, t, m); }
Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbDimStyleTable*& t, AcDb::OpenMode m) const { return openTable(m_dimStyleTableId, t, m); }

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode) const {
    return openTable(m_namedObjectsDictionaryId, dictionary, mode);
}

// An id stays when nothing else points at it with a hard pointer; the
// database's own references (its containers, current layer, linetype and
// styles, the standard records) count too. Ownership does not count, or
// nothing owned could ever go.
Acad::ErrorStatus AcDbDatabase::purge(AcDbObjectIdArray& ids) const {
    // Gathers the distinct ids to test. One null, invalid or foreign id refuses the whole call,
    // and ids is then left unchanged, as it is written only at the end.
    std::unordered_set<AcDbObjectId> candidates;
    for (AcDbObjectId id : ids) {
        if (id.isNull() || !id.isValid()) return Acad::eInvalidInput;
        if (id.database() != this) return Acad::eWrongDatabase;
        candidates.insert(id);
    }
    if (candidates.empty()) return Acad::eOk;

    std::unordered_set<AcDbObjectId> referenced;
    // Ids the caller did not ask about are ignored, so referenced stays a subset of candidates and
    // equal sizes mean that every candidate is in use.
    auto note = [&](AcDbObjectId id) {
        if (candidates.count(id)) referenced.insert(id);
    };
    for (AcDbObjectId id : {m_blockTableId, m_layerTableId, m_textStyleTableId, m_linetypeTableId, m_viewTableId,
                            m_ucsTableId, m_viewportTableId, m_regAppTableId, m_dimStyleTableId,
                            m_namedObjectsDictionaryId, modelSpaceId(), paperSpaceId(), layoutDictionaryId(),
                            recordId<AcDbLayerTable>(m_layerTableId, "0"),
                            recordId<AcDbLinetypeTable>(m_linetypeTableId, "ByBlock"),
                            recordId<AcDbLinetypeTable>(m_linetypeTableId, "ByLayer"),
                            recordId<AcDbLinetypeTable>(m_linetypeTableId, "Continuous"), clayer(), celtype(),
                            textstyle(), dimstyle(), dimtxsty(), cmlstyle(), dimblk(), dimblk1(), dimblk2(),
                            dimldrblk(), ucsname(), ucsbase(), pucsname(), pucsbase()})
        note(id);

    AcDbIdTable& table = AcDbIdTable::instance();
    AcDbReferenceCollector collector;
    for (AcDbObjectId id : m_ids) {
        if (referenced.size() == candidates.size()) break;
        AcDbStub* s = table.stub(id);
        // Erased objects hold nothing, so what only they pointed at can be purged.
        if (!s || !s->object || s->has(AcDbStub::kErased)) continue;
        // An object's pointer to itself does not keep it, but references between candidates do
        // count: given a layer and a linetype that only this layer uses, the linetype is dropped
        // from ids and the layer stays. Once the layer is erased, a second call lets the linetype
        // through.
        for (const AcDbReferenceCollector::Target& ref : collector.collect(s->object))
            if (ref.kind == AcDbReferenceKind::kHardPointer && ref.id != id) note(ref.id);
    }
    if (referenced.empty()) return Acad::eOk;
    // Built from ids rather than from the set, so the caller's order and any repeats are kept.
    // Nothing is erased here; the ids that stay are only the ones that may go.
    AcDbObjectIdArray kept;
    for (AcDbObjectId id : ids)
        if (!referenced.count(id)) kept.append(id);
    ids = kept;
    return Acad::eOk;
}

Acad::ErrorStatus acdbUcsMatrix(AcGeMatrix3d& matrix, AcDbDatabase* db) {
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return Acad::eNoDatabase;
    const AcGeVector3d xdir = db->ucsxdir(), ydir = db->ucsydir();
    const AcGePoint3d origin = db->ucsorg();
    // The world frame, as most drawings keep it: asked for every point shown.
    if (xdir.x == 1 && xdir.y == 0 && xdir.z == 0 && ydir.x == 0 && ydir.y == 1 && ydir.z == 0 &&
        origin.x == 0 && origin.y == 0 && origin.z == 0) {
        matrix.setToIdentity();
        return Acad::eOk;
    }
    // Lengths are taken out first, so that the length of the cross product is the sine of the
    // angle between the axes; near zero they are parallel and span no plane.
    AcGeVector3d x = xdir.normal(), y = ydir.normal();
    AcGeVector3d z = x.crossProduct(y);
    if (z.length() < 1e-12) return Acad::eInvalidInput;  // axes of a damaged drawing
    z = z.normal();
    // The x axis is kept and y gives way: with x (1, 0, 0) and y (1, 1, 0), z comes out as (0, 0,
    // 1) and y becomes (0, 1, 0).
    y = z.crossProduct(x);  // square the axes: the frame is then inverted by transposing it
    const AcGePoint3d o = origin;
    const AcGeVector3d axes[3] = {x, y, z};
    matrix.setToIdentity();
    for (int r = 0; r < 3; ++r) {
        // Maps world points into the UCS: each row is an axis, and the last column takes off the
        // origin's share along it. With origin (10, 0, 0), x (0, 1, 0) and y (-1, 0, 0), the
        // second row is (-1, 0, 0, 10), so the world point (10, 5, 0) comes out as (5, 0, 0).
        matrix.entry[r][0] = axes[r].x;
        matrix.entry[r][1] = axes[r].y;
        matrix.entry[r][2] = axes[r].z;
        matrix.entry[r][3] = -(axes[r].x * o.x + axes[r].y * o.y + axes[r].z * o.z);
    }
    return Acad::eOk;
}
