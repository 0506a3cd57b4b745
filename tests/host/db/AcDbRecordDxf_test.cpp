/*
 * Checks that symbol table records, an xrecord and a dictionary survive being written as DXF tags
 * and read back. Builder functions make objects with telling values, and a test filer takes the
 * place of a file: dxfOutFields fills it, rewind returns to the first tag, dxfInFields reads it,
 * and dump gives the tags as text to compare. Further tests look at the shorter R12 form, at tags
 * a class does not know and at damaged input, which loads with warnings instead of failing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>

#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionaryWithDefault.h"
#include "host/db/tables/AcDbDimStyleTable.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/tables/AcDbRegAppTable.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/tables/AcDbUCSTable.h"
#include "host/db/tables/AcDbViewTable.h"
#include "host/db/tables/AcDbViewportTable.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/rx/AcRxClass.h"
#include "tests/host/db/DbTestSupport.h"
#include "tests/support/db/TestDxfFiler.h"

namespace {
constexpr double kPi = std::numbers::pi;

// One row of the round trip test. make returns a new object that is in no database, so the caller
// has to delete it.
struct Case {
    const char* what;
    std::function<AcDbObject*(AcDbDatabase&)> make;  // an object with values other than the defaults
    AcDb::AcDbDwgVersion version = AcDb::kDHL_1015;
};

AcDbObject* layer(AcDbDatabase& db) {
    auto* r = new AcDbLayerTableRecord();
    r->setName("Walls");
    AcCmColor c;
    c.setColorIndex(3);
    r->setColor(c);
    // These states share tags with other values: off turns colour index 3 into -3 in code 62,
    // while frozen (1) and locked (4) add up to 5 in code 70.
    r->setIsOff(true);
    r->setIsFrozen(true);
    r->setIsLocked(true);
    r->setIsPlottable(false);
    r->setLineWeight(AcDb::kLnWt050);
    AcDbObjectId continuous;
    AcDbLinetypeTable* t = nullptr;
    db.getSymbolTable(t, AcDb::kForRead);
    t->getAt("Continuous", continuous);
    t->close();
    r->setLinetypeObjectId(continuous);
    return r;
}

AcDbObject* textStyle(AcDbDatabase&) {
    auto* r = new AcDbTextStyleTableRecord();
    r->setName("Notes");
    r->setTextSize(2.0);
    r->setXScale(0.8);
    r->setObliquingAngle(kPi / 12);
    r->setFlagBits(2);
    r->setIsVertical(true);
    r->setFileName("romans.shx");
    r->setBigFontFileName("big.shx");
    return r;
}

AcDbObject* linetype(AcDbDatabase& db) {
    auto* r = new AcDbLinetypeTableRecord();
    r->setName("Gas");
    r->setComments("Gas line ---- GAS ----");
    // Creates slots 0 to 2, which the calls by index below fill, so it has to come first.
    r->setNumDashes(3);
    r->setDashLengthAt(0, 0.5);
    r->setDashLengthAt(1, -0.2);
    r->setTextAt(1, "GAS");
    r->setShapeStyleAt(1, db.textstyle());
    r->setShapeScaleAt(1, 0.1);
    r->setShapeRotationAt(1, kPi / 2);
    r->setShapeOffsetAt(1, AcGeVector2d(-0.1, -0.05));
    r->setDashLengthAt(2, -0.25);
    // The lengths count without their sign, gaps being negative: 0.5 + 0.2 + 0.25 = 0.95.
    r->setPatternLength(0.95);
    return r;
}

AcDbObject* view(AcDbDatabase&) {
    auto* r = new AcDbViewTableRecord();
    r->setName("Plan");
    r->setCenterPoint(AcGePoint2d(5, 6));
    r->setHeight(10);
    r->setWidth(20);
    r->setViewDirection(AcGeVector3d(1, 1, 1));
    r->setTarget(AcGePoint3d(1, 2, 3));
    r->setViewTwist(kPi / 6);
    r->setPerspectiveEnabled(true);
    r->setUcsAssociatedToView(true);
    // The two axes are perpendicular: the world axes turned 90 degrees about Z.
    r->setUcs(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
    return r;
}

AcDbObject* viewport(AcDbDatabase&) {
    auto* r = new AcDbViewportTableRecord();
    r->setName("*Active");
    // With the next line this places the viewport in the upper left quarter of a screen that runs
    // from 0 to 1 both ways.
    r->setLowerLeftCorner(AcGePoint2d(0, 0.5));
    r->setUpperRightCorner(AcGePoint2d(0.5, 1));
    r->setCenterPoint(AcGePoint2d(3, 4));
    r->setHeight(8);
    r->setWidth(16);
    r->setSnapEnabled(true);
    r->setSnapIncrements(AcGeVector2d(0.25, 0.5));
    r->setGridEnabled(true);
    r->setSnapAngle(kPi / 4);
    r->setIconAtOrigin(false);
    r->setCircleSides(500);
    return r;
}

AcDbObject* ucs(AcDbDatabase&) {
    auto* r = new AcDbUCSTableRecord();
    r->setName("Tilted");
    r->setOrigin(AcGePoint3d(1, 2, 3));
    r->setXAxis(AcGeVector3d(0, 1, 0));
    r->setYAxis(AcGeVector3d(0, 0, 1));
    r->setUcsBaseOrigin(AcGePoint3d(4, 5, 6), 2);
    return r;
}

AcDbObject* regApp(AcDbDatabase&) {
    auto* r = new AcDbRegAppTableRecord();
    r->setName("RIXAPP");
    return r;
}

AcDbObject* dimStyle(AcDbDatabase& db) {
    auto* r = new AcDbDimStyleTableRecord();
    r->setName("Arch");
    // acutBuildList takes each argument's type from the code before it, so a real such as 48.0
    // needs its decimal point; a plain 48 would be passed as an int and misread. RTNONE ends the
    // list.
    resbuf* vars = acutBuildList(40, 48.0, 41, 0.125, 77, 1, 3, "mm", RTNONE);
    for (resbuf* v = vars; v; v = v->rbnext) r->setDimVar(v);
    acutRelRb(vars);
    resbuf style{};
    style.restype = 340;
    // An object id travels in a result buffer as its old id, narrowed to 32 bits, in the first
    // element of rlname.
    style.resval.rlname[0] = static_cast<std::int32_t>(db.textstyle().asOldId());
    r->setDimVar(&style);
    return r;
}

AcDbObject* block(AcDbDatabase&) {
    auto* r = new AcDbBlockTableRecord();
    r->setName("Door");
    r->setBlockInsertUnits(1);
    r->setExplodable(false);
    r->setBlockScaling(1);
    r->setPreviewIcon(std::vector<unsigned char>(300, 0xAB));
    return r;
}

AcDbObject* xrecord(AcDbDatabase& db) {
    auto* r = new AcDbXrecord();
    double p[3] = {1, 2, 3};
    resbuf* data = acutBuildList(1, "ABC", 70, 5, 280, 7, 40, 1.5, 10, p, 90, 123456, RTNONE);
    resbuf* ref = acutNewRb(330);
    ref->resval.rlname[0] = static_cast<std::int32_t>(db.clayer().asOldId());
    resbuf* chunk = acutNewRb(310);
    chunk->resval.rbinary.clen = 3;
    // The chunk has no terminating zero, so clen gives its size. The buffer comes from the heap
    // because acutRelRb frees it along with the chain; an array on the stack could not be handed
    // over.
    chunk->resval.rbinary.buf = static_cast<char*>(std::malloc(3));
    std::memcpy(chunk->resval.rbinary.buf, "\x01\xFF\x10", 3);
    ref->rbnext = chunk;
    resbuf* tail = data;
    while (tail->rbnext) tail = tail->rbnext;
    // Joins ref and chunk to the end of the list, giving eight buffers in one chain, so the single
    // acutRelRb below releases them all.
    tail->rbnext = ref;
    r->setFromRbChain(*data);
    acutRelRb(data);
    return r;
}

AcDbObject* dictionary(AcDbDatabase& db) {
    auto* r = new AcDbDictionaryWithDefault();
    r->setTreatElementsAsHard(true);
    r->setMergeStyle(AcDb::kDrcMangleName);
    r->setEntryDirect("Zeta", db.clayer());
    r->setEntryDirect("alpha", db.textstyle());
    return r;
}

// Writes into a fresh filer, so the text holds this object's tags alone, one code=value line for
// each.
std::string written(AcDbObject* object, AcDbDatabase& db, AcDb::AcDbDwgVersion version) {
    TestDxfFiler filer(&db, version);
    object->dxfOutFields(&filer);
    return filer.dump();
}
}  // namespace

// What a class writes it reads back to the same values: writing the read
// object again gives the same tags, without warnings.
TEST(RecordDxf, WhatIsWrittenReadsBackTheSame) {
    AcDbDatabase db;
    const Case cases[] = {
        {"layer", layer},         {"layer R12", layer, AcDb::kDHL_1009},
        {"text style", textStyle}, {"linetype", linetype},
        {"linetype R12", linetype, AcDb::kDHL_1009},
        {"view", view},           {"viewport", viewport},
        {"viewport R12", viewport, AcDb::kDHL_1009},
        {"ucs", ucs},             {"regapp", regApp},
        {"dimension style", dimStyle}, {"dimension style R12", dimStyle, AcDb::kDHL_1009},
        {"block record", block},  {"block record R2007", block, AcDb::kDHL_1021},
        {"xrecord", xrecord},     {"dictionary with default", dictionary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<AcDbObject> original(c.make(db));
        TestDxfFiler filer(&db, c.version);
        ASSERT_EQ(original->dxfOutFields(&filer), Acad::eOk);
        // isA gives the runtime class, so the copy starts with the defaults of the original's own
        // class and its other values must come from the tags.
        std::unique_ptr<AcDbObject> copy(static_cast<AcDbObject*>(original->isA()->create()));
        ASSERT_NE(copy, nullptr);
        filer.rewind();
        ASSERT_EQ(copy->dxfInFields(&filer), Acad::eOk);
        // front() is evaluated only when the check fails, and then the list is not empty.
        EXPECT_TRUE(filer.warnings.empty()) << filer.warnings.front();
        // Compares tags, not members, so a new field takes part only once dxfOutFields writes it.
        EXPECT_EQ(written(copy.get(), db, c.version), filer.dump());
    }
}

TEST(RecordDxf, R12FormsLeaveOutLaterCodes) {
    AcDbDatabase db;
    std::unique_ptr<AcDbObject> r(layer(db));
    std::string r12 = written(r.get(), db, AcDb::kDHL_1009), r2000 = written(r.get(), db, AcDb::kDHL_1015);
    EXPECT_EQ(r12, "2=Walls\n70=5\n62=-3\n6=Continuous\n");
    // Not plottable gives 290=0 and kLnWt050 gives 370=50. The R12 form above has neither of them,
    // nor the 100 markers.
    EXPECT_EQ(r2000, "100=AcDbSymbolTableRecord\n100=AcDbLayerTableRecord\n2=Walls\n70=5\n62=-3\n6=Continuous\n"
                     "290=0\n370=50\n");  // no plot style: no 390
}

TEST(RecordDxf, UnknownCodesAreKeptAndWrittenBack) {
    AcDbDatabase db;
    TestDxfFiler filer(&db);
    filer.writeSubclassMarker("AcDbSymbolTableRecord");
    filer.writeSubclassMarker("AcDbRegAppTableRecord");
    filer.writeString(2, "APP");
    filer.writeInt16(70, 0);
    // This record has no use for codes 71 and 1. Each gives a warning but is kept and comes back
    // in its place, so the two dumps match.
    filer.writeInt16(71, 9);
    filer.writeString(1, "later release");
    filer.rewind();
    AcDbRegAppTableRecord app;
    ASSERT_EQ(app.dxfInFields(&filer), Acad::eOk);
    EXPECT_EQ(filer.warnings.size(), 2u);
    EXPECT_EQ(written(&app, db, AcDb::kDHL_1015), filer.dump());
}

TEST(RecordDxf, DamagedRecordsLoadWithWarnings) {
    AcDbDatabase db;
    TestDxfFiler filer(&db);
    filer.writeString(2, "NoMarkers");
    filer.writeInt16(62, 999);
    filer.writeString(6, "NoSuchLinetype");
    filer.rewind();
    AcDbLayerTableRecord r;
    ASSERT_EQ(r.dxfInFields(&filer), Acad::eOk);
    EXPECT_EQ(filer.warnings.size(), 4u);  // two markers, the colour, the linetype
    std::string name;
    r.getName(name);
    EXPECT_EQ(name, "NoMarkers");
    // 999 is no colour index, so the layer gets 7, and the unknown linetype name leaves a null id.
    // The name is still read.
    EXPECT_EQ(r.color().colorIndex(), 7);
    EXPECT_TRUE(r.linetypeObjectId().isNull());

    TestDxfFiler items(&db);
    items.writeSubclassMarker("AcDbLinetypeTableRecord");
    items.writeDouble(46, 2.0);  // a dash value before any dash
    // Offers 14 dashes where the record keeps 12; the load still succeeds, with the surplus left
    // out.
    for (int i = 0; i < 14; ++i) items.writeDouble(49, 0.1);
    items.rewind();
    AcDbLinetypeTableRecord lt;
    ASSERT_EQ(lt.dxfInFields(&items), Acad::eOk);
    EXPECT_EQ(lt.numDashes(), 12);
}
