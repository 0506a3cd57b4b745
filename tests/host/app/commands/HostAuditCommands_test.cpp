/*
 * Runs rixhost in batch mode on DXF texts the tests write into a fresh directory, and checks what
 * RECOVER, AUDIT and DBLIST print about them. The drawings are spelled out as flat lists of
 * strings, so the handles and line numbers in the expected output can be traced back to the lists.
 * In the recovery test DBLIST is the proof that the entities were really read. Failed checks print
 * the whole output of the run.
 */
#include <gtest/gtest.h>

#include "tests/host/app/session/HostRun.h"

namespace {
// Puts each string on a line of its own. A DXF tag takes two lines, group code and then value, so
// a list needs an even number of strings; one left out shifts all the tags after it.
std::string lines(std::initializer_list<const char*> pairs) {
    std::string out;
    for (const char* p : pairs) out += std::string(p) + "\n";
    return out;
}

// Counts matches that do not overlap, so "aa" is found twice in "aaaa". The text sought must not
// be empty: the position advances by its length and would stand still.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
    return n;
}

// Two lines in two ENTITIES sections, with header variables and a stray
// ENDSEC between them and no 0/EOF: a plain open refuses it.
const std::string kDamaged = lines({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "10", "0", "20", "0",
                                    "11", "1", "21", "1", "0", "ENDSEC", "9", "$EXTMIN", "10", "0", "20", "0", "0",
                                    "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "10", "2", "20",
                                    "2", "11", "3", "21", "3", "0", "ENDSEC"});
}  // namespace

TEST(HostAuditCommands, RecoverOpensWhatOpenRefusesAndListsTheRepairs) {
    std::string dir = HostRun::freshDir();
    HostRun::write(dir + "/damaged.dxf", kDamaged);
    HostRun plain = HostRun::run("--batch --no-module damaged.dxf", "", "", dir);
    EXPECT_EQ(plain.status, 1) << plain.output;
    EXPECT_TRUE(plain.has("line 19")) << plain.output;

    // The option and the command must give the same repairs and the same objects, so both go
    // through the same checks; the trace tells which of them failed.
    for (bool command : {false, true}) {
        SCOPED_TRACE(command ? "RECOVER" : "--recover");
        HostRun r = command ? HostRun::run("--batch --no-module", "RECOVER\ndamaged.dxf\nDBLIST\n", "", dir)
                            : HostRun::run("--batch --no-module --recover damaged.dxf", "DBLIST\n", "", dir);
        EXPECT_EQ(r.status, 0) << r.output;
        // The 4 tags are 9/$EXTMIN, 10/0, 20/0 and the second 0/ENDSEC; the next 0/SECTION ends
        // the skipped stretch.
        EXPECT_TRUE(r.inOrder({"line 19: 4 tags outside any section skipped, from 9/$EXTMIN",
                               "the file ends without 0/EOF", "Total errors found", "objects recovered from"}))
            << r.output;
        // The tabs tie a match to a DBLIST row. Each ENTITIES section holds one LINE, so 2 shows
        // that the second section was read as well.
        EXPECT_EQ(count(r.output, "\tLINE\tAcDbLine\t"), 2) << r.output;
    }
}

// AUDIT names each problem by its object's DXF name and handle; fixing
// counts what it fixed, and a second AUDIT finds nothing.
TEST(HostAuditCommands, AuditNamesEachProblemAndFixesWhenAsked) {
    std::string dir = HostRun::freshDir();
    HostRun::write(dir + "/d.dxf",
                   lines({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "0", "ENDSEC",
                          "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "5", "2", "330", "0", "100",
                          "AcDbSymbolTable", "70", "3", "0", "LAYER", "5", "10", "330", "2", "100",
                          "AcDbSymbolTableRecord", "100", "AcDbLayerTableRecord", "2", "0", "70", "0", "62", "7",
                          "6", "Continuous", "0", "LAYER", "5", "11", "330", "2", "100", "AcDbSymbolTableRecord",
                          "100", "AcDbLayerTableRecord", "2", "Walls", "70", "0", "62", "1", "6", "Continuous", "0",
                          "LAYER", "5", "12", "330", "2", "100", "AcDbSymbolTableRecord", "100",
                          "AcDbLayerTableRecord", "2", "WALLS", "70", "0", "62", "2", "6", "Continuous", "0",
                          "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE", "5", "20", "102",
                          "{ACAD_REACTORS", "330", "FFF", "102", "}", "100", "AcDbEntity", "8", "0", "100",
                          "AcDbLine", "10", "0", "20", "0", "30", "0", "11", "1", "21", "1", "31", "0", "0",
                          "ENDSEC", "0", "SECTION", "2", "OBJECTS", "0", "DICTIONARY", "5", "C", "330", "0", "100",
                          "AcDbDictionary", "3", "GONE", "350", "FFE", "0", "ENDSEC", "0", "EOF"}));
    // The last AUDIT is answered with Enter, which takes the default No; it must come after the
    // Yes to show that the fixes held.
    HostRun r = HostRun::run("--batch --no-module d.dxf", "AUDIT\nNo\nAUDIT\nYes\nAUDIT\n\n", "", dir);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(r.inOrder({"Fix any errors detected? [Yes/No] <No>: No",
                           "LAYER 12: name \"WALLS\" is also the name of 11\n",
                           "DICTIONARY C: entry GONE reaches no object\n",
                           "LINE 20: reactor FFF reaches no object\n", "Total errors found 3 fixed 0\n",
                           "Fix any errors detected? [Yes/No] <No>: Yes",
                           "LAYER 12: name \"WALLS\" is also the name of 11 - renamed WALLS$0\n",
                           "DICTIONARY C: entry GONE reaches no object - entry removed\n",
                           "LINE 20: reactor FFF reaches no object - reactor removed\n",
                           "Total errors found 3 fixed 3\n", "Total errors found 0 fixed 0\n"}))
        << r.output;
    EXPECT_TRUE(r.has("LAYER 10, line 27: ")) << "load warnings name the record and its line\n" << r.output;
}

// DBLIST files each object under its DXF name: a standard class its own, a
// proxy the name its record had.
TEST(HostAuditCommands, DblistNamesWhatAnObjectIsFiledUnder) {
    std::string dir = HostRun::freshDir();
    HostRun::write(dir + "/d.dxf",
                   lines({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "0", "ENDSEC", "0",
                          "SECTION", "2", "OBJECTS", "0", "DICTIONARY", "5", "C", "330", "0", "100",
                          "AcDbDictionary", "3", "S", "350", "E1", "3", "T", "350", "E2", "0", "SCALE", "5", "E1",
                          "330", "C", "100", "AcDbScale", "300", "1:1", "140", "1.0", "141", "1.0", "0",
                          "RIX_THING", "5", "E2", "330", "C", "100", "RixThing", "1", "kept", "0", "ENDSEC", "0",
                          "EOF"}));
    HostRun r = HostRun::run("--batch --no-module d.dxf", "DBLIST\n", "", dir);
    // The tab-separated fields are handle, DXF name, class and owner; C is the dictionary both
    // objects give in their 330 tag.
    EXPECT_TRUE(r.has("E1\tSCALE\tAcDbScale\tC\n")) << r.output;
    EXPECT_TRUE(r.has("E2\tRIX_THING\tAcDbProxyObject\tC\n")) << r.output;
}
