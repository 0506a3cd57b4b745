/*
 * Checks the header variables of a database, both through their typed accessors and by name with
 * result buffers. One long test takes each entry of the variable table, reads it, changes the
 * value, sets it and reads it again, with a reactor recording the notifications. Variables that
 * name a layer, style or block need that record to exist, so it is added first. Other tests cover
 * defaults, refusals, names kept without a block, variables outside the table and the matrix built
 * from the UCS.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbDimStyleTable.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/tables/AcDbTextStyleTable.h"
#include "host/db/tables/AcDbUCSTable.h"
#include "host/db/objects/AcDbXrecord.h"
#include "host/ge/AcGeMatrix3d.h"
#include "tests/host/db/DbTestSupport.h"

namespace {
// The record is given its name before it is added, so that the table can file it and header
// variables can refer to it by that name.
template <class Table, class Record>
void addRecord(AcDbDatabase& db, const char* name) {
    Table* table = nullptr;
    ASSERT_EQ(db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new Record();
    record->setName(name);
    ASSERT_EQ(table->add(record), Acad::eOk);
    record->close();
    table->close();
}

// A different, valid value of the same kind, as the DXF reader would pass it.
void change(resbuf* rb, const char* name, int dimensions) {
    // Stays null for the numeric codes, which change the value in place and return; the string
    // codes choose a replacement and go on to the end.
    const char* other = nullptr;
    switch (rb->restype) {
        case 10:
            // A variable with two dimensions, such as LIMMAX, keeps its third coordinate.
            for (int k = 0; k < dimensions; ++k) rb->resval.rpoint[k] += 1.0;
            // Adding one would turn the default UCSXDIR of (1, 0, 0) into (2, 1, 1). These two get
            // (0, 1, 0) instead, a unit direction that still differs from that default.
            if (!std::strcmp(name, "UCSXDIR") || !std::strcmp(name, "PUCSXDIR")) {
                rb->resval.rpoint[0] = 0, rb->resval.rpoint[1] = 1, rb->resval.rpoint[2] = 0;
            }
            return;
        case 40:
        case 50: rb->resval.rreal += 1.5; return;
        case 62: rb->resval.rint = 1; return;
        case 70:
            // Lineweights with code 70 take only lineweights.
            if (!std::strcmp(name, "DIMLWD") || !std::strcmp(name, "DIMLWE")) {
                rb->resval.rint = 25;
                return;
            }
            [[fallthrough]];
        case 280:
        case 290:
        // Switches between 0 and 1, with any other value becoming 1. The result always differs
        // from the current value and stays small enough for flags and short enumerations.
        case 380: rb->resval.rint = static_cast<short>(rb->resval.rint == 1 ? 0 : 1); return;
        case 370: rb->resval.rint = 25; return;
        case 5: other = "FFFF"; break;
        // The names "Dashed", "Second" and "Arrow" must match the records that the round trip test
        // adds, or the setter finds nothing.
        case 6: other = "Dashed"; break;
        case 7: other = "Second"; break;
        case 8: other = "Second"; break;
        case 1:
            // A dimension variable with BLK in its name, such as DIMBLK, refers to a block and
            // needs one that exists; other strings of this code take free text.
            other = std::strncmp(name, "DIM", 3) == 0 && std::strstr(name, "BLK") ? "Arrow" : "text";
            break;
        case 2:
            if (!std::strcmp(name, "DIMSTYLE")) other = "Second";
            else if (!std::strcmp(name, "CMLSTYLE")) other = "Second";
            else if (std::strstr(name, "UCS")) other = "Second";
            else other = "{GUID}";
            break;
        // FAIL returns from here, so a code not listed above never reaches the string replacement
        // below.
        default: FAIL() << name << " has code " << rb->restype;
    }
    // Only string codes get this far. For the others the union holds a number, and freeing it as a
    // string would be wrong. The old text goes back through the same library that hands out the
    // new one.
    acutDelString(rb->resval.rstring);
    rb->resval.rstring = acutNewString(other);
}

// The group code decides which member of the union is compared. Points must match byte for byte in
// all three coordinates, while reals may differ by less than 1e-6. A missing buffer or a different
// code is never equal.
bool sameValue(const resbuf* a, const resbuf* b) {
    if (!a || !b || a->restype != b->restype) return false;
    switch (acdbGroupCodeValueKind(a->restype)) {
        case AcDbGroupValueKind::kPoint:
            return std::memcmp(a->resval.rpoint, b->resval.rpoint, sizeof a->resval.rpoint) == 0;
        case AcDbGroupValueKind::kReal: return std::abs(a->resval.rreal - b->resval.rreal) < 1e-6;
        case AcDbGroupValueKind::kString: return std::strcmp(a->resval.rstring, b->resval.rstring) == 0;
        default: return a->resval.rint == b->resval.rint;
    }
}
}  // namespace

TEST(HeaderVariables, TheTableInItsOrderWithDxfCodes) {
    // Stops the test when the count is off, because the positions checked next depend on it: 195
    // is the last entry, and 196 must give null.
    ASSERT_EQ(AcDbHeaderVariables::headerVarCount(), 196);
    EXPECT_STREQ(AcDbHeaderVariables::headerVarInfo(0)->name, "INSBASE");
    EXPECT_STREQ(AcDbHeaderVariables::headerVarInfo(118)->name, "HANDSEED");
    EXPECT_STREQ(AcDbHeaderVariables::headerVarInfo(195)->name, "OLESTARTUP");
    EXPECT_EQ(AcDbHeaderVariables::headerVarInfo(196), nullptr);
    struct Code { const char* name; short code; short dims; };
    // The first two names also show that a leading "$" and lower case are accepted. The last field
    // is 0 for single values, 2 for a plane point such as LIMMAX and 3 for UCSXDIR.
    for (Code c : {Code{"$CLAYER", 8, 0}, {"celtype", 6, 0}, {"TEXTSTYLE", 7, 0}, {"CECOLOR", 62, 0},
                   {"CELWEIGHT", 370, 0}, {"ENDCAPS", 280, 0}, {"CEPSNTYPE", 380, 0}, {"LWDISPLAY", 290, 0},
                   {"HANDSEED", 5, 0}, {"LIMMAX", 10, 2}, {"UCSXDIR", 10, 3}, {"TDCREATE", 40, 0}}) {
        const AcDbHeaderVarInfo* info = AcDbHeaderVariables::headerVarInfo(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->dxfCode, c.code) << c.name;
        EXPECT_EQ(info->dimensions, c.dims) << c.name;
    }
    EXPECT_EQ(AcDbHeaderVariables::headerVarInfo("NOSUCHVAR"), nullptr);
}

TEST(HeaderVariables, DefaultsOfANewDrawing) {
    AcDbDatabase db;
    EXPECT_FALSE(db.orthomode());
    EXPECT_EQ(db.ltscale(), 1.0);
    EXPECT_EQ(db.limmax().x, 12.0);
    EXPECT_EQ(db.limmax().y, 9.0);
    EXPECT_EQ(db.ucsxdir().x, 1.0);
    EXPECT_TRUE(db.cecolor().isByLayer());
    EXPECT_EQ(db.celweight(), AcDb::kLnWtByLayer);
    EXPECT_EQ(db.insunits(), AcDb::kUnitsInches);
    EXPECT_EQ(db.measurement(), AcDb::kEnglish);
    EXPECT_EQ(db.dimasz(), 0.18);
    EXPECT_EQ(db.saveproxygraphics(), 1);
    EXPECT_TRUE(db.tilemode());
    AcDbDate now(AcDbDate::kInitLocalTime);
    // Only the year is compared, as time passes between building the database and reading the
    // clock.
    EXPECT_EQ(db.tdcreate().year(), now.year());
    EXPECT_EQ(db.tdindwg().julianFraction(), 0.0);
    EXPECT_EQ(std::strlen(db.fingerprintguid()), 38u);
    EXPECT_STRNE(db.fingerprintguid(), db.versionguid());
}

// Every variable goes out as DXF tags and comes back through its setter
// with the will-change and changed notifications, as the drawing reader uses them.
TEST(HeaderVariables, EveryVariableRoundTripsByNameWithNotifications) {
    AcDbDatabase db;
    // Each record here is the target of a variable that change() sets by name.
    addRecord<AcDbLayerTable, AcDbLayerTableRecord>(db, "Second");
    addRecord<AcDbLinetypeTable, AcDbLinetypeTableRecord>(db, "Dashed");
    addRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(db, "Second");
    addRecord<AcDbDimStyleTable, AcDbDimStyleTableRecord>(db, "Second");
    addRecord<AcDbBlockTable, AcDbBlockTableRecord>(db, "Arrow");
    addRecord<AcDbUCSTable, AcDbUCSTableRecord>(db, "Second");
    {
        AcDbDictionary* nod = nullptr;
        ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
        AcDbObjectId stylesId;
        ASSERT_EQ(nod->getAt("ACAD_MLINESTYLE", stylesId), Acad::eOk);
        nod->close();
        AcDbDictionary* styles = nullptr;
        ASSERT_EQ(acdbOpenObject(styles, stylesId, AcDb::kForWrite), Acad::eOk);
        // CMLSTYLE is looked up by key in this dictionary, and an xrecord under "Second" is enough
        // for the name to be found.
        auto* style = new AcDbXrecord();
        AcDbObjectId id;
        ASSERT_EQ(styles->setAt("Second", style, id), Acad::eOk);
        style->close();
        styles->close();
    }
    RecordingDatabaseReactor log;
    db.addReactor(&log);
    for (int i = 0; i < AcDbHeaderVariables::headerVarCount(); ++i) {
        const char* name = AcDbHeaderVariables::headerVarInfo(i)->name;
        SCOPED_TRACE(name);
        resbuf* value = nullptr;
        ASSERT_EQ(db.getHeaderVar(name, value), Acad::eOk);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->restype, AcDbHeaderVariables::headerVarInfo(i)->dxfCode);
        change(value, name, AcDbHeaderVariables::headerVarInfo(i)->dimensions);
        // Cleared just before the set, so the log holds the events of this one call and the
        // comparison also catches extra or repeated ones.
        log.events.clear();
        ASSERT_EQ(db.setHeaderVar(name, value), Acad::eOk);
        // HANDSEED still goes through the set and the read back; only its notifications are not
        // compared.
        if (std::strcmp(name, "HANDSEED") != 0) {
            EXPECT_EQ(log.events, (std::vector<std::string>{std::string("willChange ") + name,
                                                            std::string("changed ") + name}));
        }
        resbuf* back = nullptr;
        ASSERT_EQ(db.getHeaderVar(name, back), Acad::eOk);
        EXPECT_TRUE(sameValue(value, back));
        acutRelRb(value);
        acutRelRb(back);
    }
    // The reactor was declared after the database and is destroyed first, so it has to be taken
    // off while it still exists.
    db.removeReactor(&log);
    // Reading a few typed accessors shows that setting by name reached the same values that they
    // return.
    EXPECT_EQ(AcDbSymbolTableRecord::nameOf(db.clayer()), "Second");
    EXPECT_EQ(db.handseed(), AcDbHandle(0xFFFFu));
    EXPECT_EQ(db.cecolor().colorIndex(), 1);
}

TEST(HeaderVariables, RefusedValuesChangeNothing) {
    AcDbDatabase db;
    AcDbObjectId layer0 = db.clayer();
    resbuf* name = acutBuildList(8, "NoSuchLayer", RTNONE);
    EXPECT_EQ(db.setHeaderVar("CLAYER", name), Acad::eKeyNotFound);
    EXPECT_EQ(db.clayer(), layer0);
    resbuf* real = acutBuildList(40, 2.0, RTNONE);
    // CLAYER goes by code 8, so a buffer with code 40 is refused for its type before any name
    // could matter.
    EXPECT_EQ(db.setHeaderVar("CLAYER", real), Acad::eInvalidResBuf);
    EXPECT_EQ(db.setHeaderVar("NOSUCHVAR", real), Acad::eKeyNotFound);
    EXPECT_EQ(db.setHeaderVar("LTSCALE", nullptr), Acad::eNullPtr);
    // The buffer refused for CLAYER is accepted here, so it was the pairing with the variable that
    // was wrong and not the buffer.
    EXPECT_EQ(db.setHeaderVar("$LTSCALE", real), Acad::eOk);
    EXPECT_EQ(db.ltscale(), 2.0);
    EXPECT_EQ(db.setClayer(AcDbObjectId::kNull), Acad::eNullObjectId);
    // A linetype's id is valid but belongs to the wrong kind of record, which gives a different
    // error from a null id.
    EXPECT_EQ(db.setClayer(db.celtype()), Acad::eWrongObjectType);
    EXPECT_EQ(db.clayer(), layer0);
    EXPECT_EQ(db.setDimblk(AcDbObjectId::kNull), Acad::eOk) << "no block is the default arrow";
    acutRelRb(name);
    acutRelRb(real);
}

TEST(HeaderVariables, ArrowNamesWithoutABlockAreKept) {
    AcDbDatabase db;
    resbuf* arrow = acutBuildList(1, "ARCHTICK", RTNONE);
    ASSERT_EQ(db.setHeaderVar("DIMBLK", arrow), Acad::eOk);
    // No block has this name, so there is no id to store. The name is kept beside the null
    // reference and is what reading by name gives back.
    EXPECT_TRUE(db.dimblk().isNull());
    resbuf* back = nullptr;
    ASSERT_EQ(db.getHeaderVar("DIMBLK", back), Acad::eOk);
    EXPECT_STREQ(back->resval.rstring, "ARCHTICK");
    acutRelRb(back);
    ASSERT_EQ(db.setDimblk(AcDbObjectId::kNull), Acad::eOk);
    ASSERT_EQ(db.getHeaderVar("DIMBLK", back), Acad::eOk);
    EXPECT_STREQ(back->resval.rstring, "") << "setting the reference drops the kept name";
    acutRelRb(back);
    acutRelRb(arrow);
}

TEST(HeaderVariables, OtherVariablesOfAFileAreKeptInOrder) {
    AcDbDatabase db;
    resbuf* version = acutBuildList(1, "AC1015", RTNONE);
    // The temporary array lives until the end of this statement, so the point has to be copied
    // into the buffer while the list is built.
    resbuf* grid = acutBuildList(10, std::array<double, 3>{0.5, 0.5, 0}.data(), RTNONE);
    db.setOtherHeaderVar("$ACADVER", version);
    db.setOtherHeaderVar("GRIDUNIT", grid);
    // The "$" is dropped, so this sets the first entry again: three calls leave two entries, and
    // ACADVER keeps its place at index 0.
    db.setOtherHeaderVar("ACADVER", version);
    ASSERT_EQ(db.otherHeaderVarCount(), 2);
    EXPECT_STREQ(db.otherHeaderVarName(0), "ACADVER");
    EXPECT_STREQ(db.otherHeaderVarValue(0)->resval.rstring, "AC1015");
    EXPECT_EQ(db.otherHeaderVarValue(1)->resval.rpoint[0], 0.5);
    EXPECT_EQ(db.otherHeaderVarName(2), nullptr);
    acutRelRb(version);
    acutRelRb(grid);
}

TEST(HeaderVariables, UcsMatrixOfTheWorkingDatabase) {
    AcGeMatrix3d m;
    // The working database is shared by the whole process, so it is cleared first instead of
    // relying on what ran before.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(acdbUcsMatrix(m), Acad::eNoDatabase);
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    ASSERT_EQ(acdbUcsMatrix(m), Acad::eOk);
    EXPECT_TRUE(m.isIdentity());
    // A UCS moved to (10, 0, 0) and turned a quarter: world (10, 1, 0) is UCS (1, 0, 0).
    db.setUcsorg(AcGePoint3d(10, 0, 0));
    db.setUcsxdir(AcGeVector3d(0, 1, 0));
    db.setUcsydir(AcGeVector3d(-1, 0, 0));
    ASSERT_EQ(acdbUcsMatrix(m, &db), Acad::eOk);
    // By hand: (10, 1, 0) less the origin (10, 0, 0) is (0, 1, 0). Along the X axis (0, 1, 0) that
    // measures 1, and along the Y axis (-1, 0, 0) it measures 0.
    AcGePoint3d p = AcGePoint3d(10, 1, 0).transformBy(m);
    EXPECT_NEAR(p.x, 1.0, 1e-12);
    EXPECT_NEAR(p.y, 0.0, 1e-12);
    db.setUcsydir(AcGeVector3d(0, 1, 0));  // parallel axes: refused, matrix kept
    AcGeMatrix3d kept = m;
    EXPECT_EQ(acdbUcsMatrix(m, &db), Acad::eInvalidInput);
    EXPECT_EQ(m(0, 3), kept(0, 3));
    // The database ends with this test, so the shared pointer must be cleared before it would
    // point to a destroyed object.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
