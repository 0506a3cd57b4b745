/*
 * Checks how a DXF token stream is cut into sections, header variables, classes and records, and
 * that a rewritten file reads back alike. Most tests open a file or a text with a token reader,
 * let load() drive a section reader over it, and compare the plain strings it collects in Loaded.
 * tagText() and describe() fix the form of those strings, so a change to either changes the
 * expected texts further down. Tests that need more than Loaded keeps, such as the code page or
 * raw handles, drive the reader themselves.
 */
#include "host/dxf/DxfSectionReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "tests/host/dxf/DxfTestFiles.h"
#include "tests/host/dxf/DxfWalk.h"

using dxftest::Pair;

namespace {

// Reads a whole file, keeping a copy of each record by handle (or by order
// for records without one) as a readable text.
struct Loaded {
    // Empty after a complete read. Otherwise it is the message of the open or read that failed,
    // and the other fields hold only what came before it.
    std::string error;
    std::vector<std::string> sections;
    // Keyed by name, so a name given twice keeps its last value, and file order is not checked
    // through this map.
    std::map<std::string, std::string> variables;  // name -> first value text
    std::vector<std::string> records;               // describe() of every record
    std::vector<std::string> classes;
    // One entry for each section, in step with `sections`. It starts with the section's name even
    // when no tags follow, so equal preambles also mean equal section names.
    std::vector<std::string> preambles;
    // Set only at the end of the file, so it stays 0 when reading fails. AC1015 gives 1015.
    int version = 0;
};

// Writes one tag as code=value. Doubles use the stream's default of six significant digits, so two
// values that differ only beyond that give the same text.
std::string tagText(const DxfTag& t) {
    std::ostringstream s;
    s << t.code << "=";
    // A point is one tag holding all its coordinates, and this test comes before the type switch.
    // A 2D point prints as 10=(2,0), without a z of 0, so the two kinds stay apart in comparisons.
    if (t.dimensions) {
        s << "(" << t.point[0] << "," << t.point[1];
        if (t.dimensions == 3) s << "," << t.point[2];
        s << ")";
        return s.str();
    }
    switch (t.type) {
        case DxfValueType::kDouble: s << t.real; break;
        case DxfValueType::kInt16:
        case DxfValueType::kInt32:
        case DxfValueType::kInt64:
        case DxfValueType::kBool: s << t.integer; break;
        // Hex starts after the code is written, so the code stays decimal: 5=40 is code 5 with
        // handle 0x40.
        case DxfValueType::kHandle: s << std::hex << std::uppercase << t.handle(); break;
        // Only the decoded length is shown: 310=bin4 says four bytes came out, not which ones.
        case DxfValueType::kBinary: {
            std::string b;
            dxfBinaryBytes(t, b);
            s << "bin" << b.size();
            break;
        }
        case DxfValueType::kString: s << t.text; break;
    }
    return s.str();
}

// Puts a record in one fixed order: type, handle (h), owner (o), reactors (r), extension
// dictionary (x), other 102 groups in braces, then after the colon its own tags, extended data by
// application (@) and damage (!). The order is that of the parts, not of the file.
std::string describe(const DxfRawObject& o) {
    std::ostringstream s;
    // Hex stays on for every number written straight to this stream. Tags pass through tagText(),
    // which has its own stream, so their codes and integers remain decimal.
    s << o.type << std::hex << std::uppercase;
    if (o.hasHandle) s << " h" << o.handle;
    // The flag keeps an owner of 0 apart from no owner: a table shows o0, a record without the
    // pointer shows nothing.
    if (o.hasOwner) s << " o" << o.owner;
    if (o.hasReactors) {
        s << " r[";
        for (auto r : o.reactors) s << r << ";";
        s << "]";
    }
    if (o.hasXDictionary) s << " x" << o.xdictionary;
    for (const auto& g : o.appGroups) {
        s << " {" << g.name;
        for (const auto& t : o.groupTagsOf(g)) s << " " << tagText(t);
        s << "}";
    }
    s << " :";
    for (const auto& t : o.tags) s << " " << tagText(t);
    for (const auto& x : o.xdata) {
        s << " @" << x.name;
        for (const auto& t : o.xdataTagsOf(x)) s << " " << tagText(t);
    }
    // Left out when zero, so a record read without damage carries no mark.
    if (o.damage) s << " !" << int(o.damage);
    return s.str();
}

// Runs the reader until it reports the end of the file or an error, the only two ways out of the
// loop. Items are turned into strings as they arrive, so nothing in the result refers back to the
// reader or the tokens.
Loaded load(DxfTokenReader& tokens) {
    Loaded l;
    DxfSectionReader reader(tokens);
    for (;;) {
        switch (reader.next()) {
            case DxfSectionReader::kSectionBegin: {
                l.sections.push_back(reader.sectionName());
                std::string p = reader.sectionName() + ":";
                // Tags that stand in a section outside any record land here. THUMBNAILIMAGE has no
                // records, so its whole content shows up as a preamble.
                for (const auto& t : reader.sectionPreamble()) p += " " + tagText(t);
                l.preambles.push_back(p);
                break;
            }
            case DxfSectionReader::kHeaderVariable: {
                const auto& v = reader.headerVariable();
                // A variable with no value is stored as an empty text, which keeps it apart from
                // one the file does not have.
                l.variables[std::string(v.name)] = v.value() ? tagText(*v.value()) : "";
                break;
            }
            case DxfSectionReader::kClass: {
                const auto& c = reader.classEntry();
                std::ostringstream s;
                // A missing instance count is written as "-" so that it cannot pass for a count of
                // 0. The last two digits are the was-a-proxy and is-an-entity flags.
                s << c.dxfName << "|" << c.cppName << "|" << c.appName << "|" << c.proxyFlags << "|"
                  << (c.hasInstanceCount ? std::to_string(c.instanceCount) : "-") << "|"
                  << c.wasProxy << c.isEntity;
                l.classes.push_back(s.str());
                break;
            }
            case DxfSectionReader::kObject: l.records.push_back(describe(reader.object())); break;
            case DxfSectionReader::kSectionEnd: break;
            case DxfSectionReader::kEndOfFile: l.version = reader.version(); return l;
            case DxfSectionReader::kError: l.error = reader.error(); return l;
        }
    }
}

Loaded loadFile(const std::string& path) {
    DxfTokenReader tokens;
    // The initializers follow the order of Loaded's fields, with the error first; a field added
    // there has to be added here and in loadText() too.
    if (!tokens.open(path)) return Loaded{tokens.error(), {}, {}, {}, {}, {}, 0};
    return load(tokens);
}

// The name given here is the one that the expected error messages begin with.
Loaded loadText(std::string_view text) {
    DxfTokenReader tokens;
    if (!tokens.openMemory(text, "t.dxf")) return Loaded{tokens.error(), {}, {}, {}, {}, {}, 0};
    return load(tokens);
}

// Makes a closed HEADER section without 0/EOF, so that callers can join further sections to it and
// end the file themselves.
std::vector<Pair> headerOf(std::vector<Pair> vars) {
    std::vector<Pair> p = {{0, "SECTION"}, {2, "HEADER"}};
    p.insert(p.end(), vars.begin(), vars.end());
    p.push_back({0, "ENDSEC"});
    return p;
}

// Joins pair lists. A bare braced list cannot be an operand, which is why the cases spell out
// std::vector<Pair> in front of theirs.
std::vector<Pair> operator+(std::vector<Pair> a, const std::vector<Pair>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Handles, owners, reactors, extension dictionaries, application groups and extended data must
// leave a record's own tags, while everything else keeps its place. In the LWPOLYLINE, for
// instance, the bulge 42 still stands between the two vertices it was read between.
TEST(DxfSectionReader, SplitsTheSharedPartsOfRecords) {
    const Loaded l = loadFile(dxftest::fixture("records_r2000.dxf"));
    ASSERT_EQ(l.error, "");
    EXPECT_EQ(l.version, 1015);
    EXPECT_EQ(l.sections, (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "ENTITIES",
                                                    "OBJECTS", "THUMBNAILIMAGE"}));
    EXPECT_EQ(l.variables.at("$HANDSEED"), "5=40");
    EXPECT_EQ(l.variables.at("$INSBASE"), "10=(1.5,2.5,0)");
    EXPECT_EQ(l.classes, std::vector<std::string>{"RIX_CUSTOMOBJECT|RixCustomObject|RixTestApp|1|-|00"});
    EXPECT_EQ(l.preambles.back(), "THUMBNAILIMAGE: 90=4 310=bin4");
    const std::vector<std::string> want = {
        // TABLE keeps its name ahead of the handle.
        "TABLE hA o0 : 2=DIMSTYLE 100=AcDbSymbolTable 70=1",
        // DIMSTYLE records carry their handle in 105; 5 would be a name there.
        "DIMSTYLE h27 oA : 100=AcDbSymbolTableRecord 100=AcDbDimStyleTableRecord 2=Standard 70=0 40=1",
        "ENDTAB :",
        "LINE h30 o1F r[31;32;] x33 {RIX_APP 1=app data 70=5} : 100=AcDbEntity 8=0 100=AcDbLine "
        "10=(0,0,0) 11=(4,3,0) @RIX_TEST 1000=first 1010=(1,2,3) 1002={ 1071=70000 1002=} "
        "@RIX_OTHER 1005=30",
        "LWPOLYLINE h34 o1F : 100=AcDbEntity 8=0 100=AcDbPolyline 90=2 70=0 10=(0,0) 42=1 10=(2,0)",
        "DICTIONARY hC o0 : 100=AcDbDictionary 281=1 3=RIX_DATA 350=35",
        // A 102 group inside an xrecord's data is data.
        "XRECORD h35 oC r[C;] : 100=AcDbXrecord 280=1 102={inside data 330=30 1=text 102=}",
        "RIX_CUSTOMOBJECT h36 oC : 100=RixCustomObject 1=custom 310=bin4 290=1 160=1234567890123",
    };
    // Comparing the whole list also catches a record that is missing, added or out of order.
    EXPECT_EQ(l.records, want);
}

TEST(DxfSectionReader, ReadsR12WithoutHandlesAndDecodesText) {
    const Loaded l = loadFile(dxftest::fixture("minimal_r12.dxf"));  // CRLF lines
    ASSERT_EQ(l.error, "");
    EXPECT_EQ(l.version, 1009);
    // Stops the test on a wrong count, since the lines below index up to 17, the last record.
    ASSERT_EQ(l.records.size(), 18u);
    EXPECT_EQ(l.records[8], "LINE : 8=Walls 10=(0,0,0) 11=(10,5,0) @RIX_TEST 1000=note 1040=2.5 1070=3");
    EXPECT_EQ(l.records[17], "TEXT : 8=0 10=(1,8,0) 40=0.5 1=Straße");
    EXPECT_EQ(l.variables.at("$EXTMAX"), "10=(10,5,0)");
}

// Each case holds a single TEXT, whose expected value shows which encoding was applied to the
// bytes.
TEST(DxfSectionReader, FollowsTheFilesEncoding) {
    auto entity = [](const char* text) {
        return std::vector<Pair>{{0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {1, text},
                                 {0, "ENDSEC"}, {0, "EOF"}};
    };
    struct Case {
        const char* name;
        std::vector<Pair> pairs;
        const char* record;
        // What the reader should say about the page the file names. It is false only for DOS999,
        // whose text is still read.
        bool supported;
    };
    // In the last case the two bytes of the UTF-8 ä are valid and kept, while the lone E4 after
    // the space is not valid UTF-8 and is read as ANSI_1252, where it is also ä.
    const std::vector<Case> cases = {
        {"code page of an R2000 file",
         headerOf({{9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1251"}}) +
             entity("\xCF\xF0\xE8\xE2\xE5\xF2"),
         "TEXT : 1=Привет", true},
        {"R2007 and later are UTF-8 whatever the page says",
         headerOf({{9, "$ACADVER"}, {1, "AC1021"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1251"}}) +
             entity("Привет"),
         "TEXT : 1=Привет", true},
        {"an R2000 file without a page is ANSI_1252",
         headerOf({{9, "$ACADVER"}, {1, "AC1015"}}) + entity("\xE4"), "TEXT : 1=ä", true},
        {"a page we cannot read is read as ANSI_1252",
         headerOf({{9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "DOS999"}}) +
             entity("\xE4"),
         "TEXT : 1=ä", false},
        {"no header: UTF-8 where valid", entity("ä \xE4"), "TEXT : 1=ä ä", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = dxftest::asciiDxf(c.pairs);
        DxfTokenReader tokens;
        ASSERT_TRUE(tokens.openMemory(text, "enc.dxf"));
        DxfSectionReader reader(tokens);
        std::string record;
        for (auto item = reader.next(); item != DxfSectionReader::kEndOfFile; item = reader.next()) {
            // The loop ends only at the end of the file, so an error has to leave the test here.
            ASSERT_NE(item, DxfSectionReader::kError) << reader.error();
            if (item == DxfSectionReader::kObject) record = describe(reader.object());
        }
        EXPECT_EQ(record, c.record);
        EXPECT_EQ(reader.codePageSupported(), c.supported);
    }
}

TEST(DxfSectionReader, RefusesBrokenStructureNamingTheLine) {
    const std::vector<Pair> line = {{0, "LINE"}, {8, "0"}};
    struct Case {
        std::vector<Pair> pairs;
        const char* error;
    };
    const std::vector<Case> cases = {
        {std::vector<Pair>{{0, "SECTION"}, {2, "ENTITIES"}} + line,
         "t.dxf, line 7: section ENTITIES is not closed by ENDSEC (file ends)"},
        {std::vector<Pair>{{0, "SECTION"}, {2, "ENTITIES"}} + line +
             std::vector<Pair>{{0, "SECTION"}, {2, "OBJECTS"}},
         "t.dxf, line 9: section ENTITIES is not closed by ENDSEC"},
        {std::vector<Pair>{{0, "SECTION"}, {2, "ENTITIES"}} + line + std::vector<Pair>{{0, "EOF"}},
         "t.dxf, line 9: section ENTITIES is not closed by ENDSEC"},
        {std::vector<Pair>{{0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}},
         "t.dxf, line 5: file ends without 0/EOF (truncated?)"},
        {std::vector<Pair>{{0, "SECTION"}, {8, "ENTITIES"}},
         "t.dxf, line 3: SECTION without its name (2), found 8/ENTITIES"},
        {std::vector<Pair>{{0, "LINE"}, {8, "0"}}, "t.dxf, line 1: expected 0/SECTION, found 0/LINE"},
        {headerOf({{9, "$ACADVER"}, {1, "AC1015"}, {0, "STYLE"}}),
         "t.dxf, line 9: HEADER holds 0/STYLE where 9/$NAME belongs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(loadText(dxftest::asciiDxf(c.pairs)).error, c.error);
    }
}

// None of these faults stops the reading. The reactor group that is never closed ends at the 100
// marker and marks its record !1. The 70 after extended data goes back to the record's own tags,
// which is why it is printed before @APP, and gives !2.
TEST(DxfSectionReader, KeepsDamagedGroupsAndMisplacedExtendedData) {
    const auto text = dxftest::asciiDxf({{0, "SECTION"}, {2, "OBJECTS"},
        {0, "XRECORD"}, {5, "A"}, {102, "{ACAD_REACTORS"}, {330, "1"}, {100, "AcDbXrecord"},
        {0, "FOO"}, {5, "B"}, {1001, "APP"}, {1000, "x"}, {70, "1"},
        {0, "BAR"}, {5, "C"}, {102, "{ACAD_XDICTIONARY"}, {360, "1"}, {360, "2"}, {102, "}"},
        {0, "ENDSEC"}, {0, "EOF"}});
    const Loaded l = loadText(text);
    ASSERT_EQ(l.error, "");
    EXPECT_EQ(l.records, (std::vector<std::string>{
        "XRECORD hA r[1;] : 100=AcDbXrecord !1",
        "FOO hB : 70=1 @APP 1000=x !2",
        // Not a plain extension dictionary link: kept as a group.
        "BAR hC {ACAD_XDICTIONARY 360=1 360=2} :"}));
}

// ASCII and binary forms of the same drawing read the same; written back
// by our writer, every record reads as before.
TEST(DxfSectionReader, BinaryAndRewrittenFilesReadTheSame) {
    for (const char* name : {"records_r2000.dxf", "minimal_r12.dxf"}) {
        SCOPED_TRACE(name);
        const std::string ascii = dxftest::readFile(dxftest::fixture(name));
        const Loaded original = loadText(ascii);
        ASSERT_EQ(original.error, "");
        const auto pairs = dxftest::pairsOf(ascii);
        // The second argument chooses two-byte group codes, which binary files use after R12; R12
        // itself has one-byte codes.
        const Loaded binary = loadText(dxftest::binaryDxf(pairs, original.version > 1009));
        ASSERT_EQ(binary.error, "");
        EXPECT_EQ(binary.records, original.records);
        const DxfWalkResult walk = dxfWalk(ascii, true);
        ASSERT_TRUE(walk.ok) << walk.error;
        const Loaded again = loadText(walk.written);
        EXPECT_EQ(again.records, original.records);
        EXPECT_EQ(again.variables, original.variables);
        EXPECT_EQ(again.classes, original.classes);
        EXPECT_EQ(again.preambles, original.preambles);
    }
}

// The peer's drawings: what we read matches what ezdxf reads (handle, type
// and owner of every record), and what we write back reads the same again
// and passes ezdxf's audit.
TEST(DxfSectionReader, PeerDrawingsMatchThePeerAndSurviveARewrite) {
    const auto files = dxftest::peerDrawings();
    if (files.empty()) GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
    const std::string out = dxftest::scratchDirectory("peer-rewrite");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Loaded original = loadFile(file);
        ASSERT_EQ(original.error, "");

        // The comparison goes by handle, and an R12 file may have none, so those files only take
        // the rewrite part below.
        if (original.version > 1009) {
            bool ok = false;
            std::istringstream report(dxftest::runPeer("ezdxf_report.py report " + file, &ok));
            ASSERT_TRUE(ok);
            // Sets make the comparison independent of the order in which the two sides list their
            // records, and give set_difference the sorted ranges it needs.
            std::set<std::string> peer, ours;
            std::string handle, type, owner;
            while (report >> handle >> type >> owner) peer.insert(handle + " " + type + " " + owner);
            DxfTokenReader tokens;
            ASSERT_TRUE(tokens.open(file));
            DxfSectionReader reader(tokens);
            for (auto item = reader.next(); item != DxfSectionReader::kEndOfFile; item = reader.next()) {
                ASSERT_NE(item, DxfSectionReader::kError);
                // Records without a handle, such as ENDTAB, are left out of our side.
                if (item != DxfSectionReader::kObject || !reader.object().hasHandle) continue;
                const DxfRawObject& o = reader.object();
                std::ostringstream s;
                s << std::hex << std::uppercase << o.handle << " " << o.type << " ";
                // The owner is a third word in the peer's lines too, so a record without one needs
                // the "-" to stay comparable.
                if (o.hasOwner) s << o.owner;
                else s << "-";
                ours.insert(s.str());
            }
            // Taking the difference both ways makes a failure print just the records that one side
            // lacks.
            std::vector<std::string> onlyOurs, onlyPeer;
            std::set_difference(ours.begin(), ours.end(), peer.begin(), peer.end(),
                                std::back_inserter(onlyOurs));
            std::set_difference(peer.begin(), peer.end(), ours.begin(), ours.end(),
                                std::back_inserter(onlyPeer));
            EXPECT_EQ(onlyOurs, std::vector<std::string>{});
            EXPECT_EQ(onlyPeer, std::vector<std::string>{});
        }

        const DxfWalkResult walk = dxfWalk(dxftest::readFile(file), true);
        ASSERT_TRUE(walk.ok) << walk.error;
        const Loaded again = loadText(walk.written);
        EXPECT_EQ(again.records, original.records);
        EXPECT_EQ(again.variables, original.variables);
        EXPECT_EQ(again.classes, original.classes);
        const std::string written = out + "/" + std::filesystem::path(file).filename().string();
        // The peer runs as a program of its own and takes a path, so the rewritten text has to be
        // on disk before the audit.
        dxftest::writeFile(written, walk.written);
        bool audited = false;
        const std::string audit = dxftest::runPeer("ezdxf_report.py audit " + written, &audited);
        EXPECT_TRUE(audited) << audit;
    }
}

// Inputs the fuzzer found that read but did not read back after a rewrite.
TEST(DxfSectionReader, OddButReadableInputSurvivesARewrite) {
    // The variable with the empty name is stored under an empty key, so comparing the variables
    // shows whether it came back along with its value.
    const std::vector<Pair> header = headerOf({{9, "$ACADVER"}, {1, "AC1015"}, {9, ""}, {70, "1"},
                                               {9, "$EXTMIN"}, {10, "1"}, {20, "2"}});
    // -32768 is the lowest value a signed two-byte code can hold. A value in an ASCII file ends
    // with its line, so only the binary form can carry the line break.
    const std::vector<Pair> entities = {{0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"},
                                        {-32768, "odd code"}, {1, "two\nlines"},
                                        {0, "ENDSEC"}, {0, "EOF"}};
    struct Case {
        const char* name;
        std::string data;
    };
    const std::vector<Case> cases = {
        {"header variable without a name", dxftest::asciiDxf(header + std::vector<Pair>{{0, "EOF"}})},
        {"binary: lowest two-byte code, line break in a text",
         dxftest::binaryDxf(header + entities, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded original = loadText(c.data);
        ASSERT_EQ(original.error, "");
        const DxfWalkResult walk = dxfWalk(c.data, true);
        ASSERT_TRUE(walk.ok) << walk.error;
        const Loaded again = loadText(walk.written);
        // Reading back without an error is asserted first, since a rewrite could succeed and still
        // produce a file that does not read.
        ASSERT_EQ(again.error, "");
        EXPECT_EQ(again.variables, original.variables);
        // Records are only counted, so the text with the line break need not come back letter for
        // letter.
        EXPECT_EQ(again.records.size(), original.records.size());
    }
    // A negative code is none of a file's: passed over (and reported), the rest of the record kept.
    EXPECT_EQ(loadText(dxftest::binaryDxf(header + entities, true)).records,
              std::vector<std::string>{"TEXT : 1=two\nlines"});
}
