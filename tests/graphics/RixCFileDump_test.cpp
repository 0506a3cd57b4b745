// The dump file: header bytes, both record forms, reading back, and how a
// damaged or foreign file is refused.
#include "graphics/RixCFileDump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "host/ge/AcGeMatrix3d.h"
#include "host/mfc/files/CFileException.h"
#include "tests/graphics/DumpTestSupport.h"

namespace {
// Written files are opened with exclusive sharing; the text or binary type is left out because
// each caller adds its own.
constexpr UINT kCreate = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive;
constexpr UINT kRead = CFile::modeRead | CFile::typeBinary | CFile::shareDenyWrite;

class RixCFileDumpTest : public testing::Test {
protected:
    // Runs the callback on a freshly opened dump and returns the bytes of the finished file. The
    // file keeps its name in m_dir, so a test can open the same path again afterwards, and a
    // second call with the same name replaces the first.
    std::string write(const std::string& name, bool text, const std::function<void(RixCFileDump&)>& records) {
        const std::string path = m_dir.file(name);
        RixCFileDump file;
        EXPECT_TRUE(file.Open(path.c_str(), kCreate | (text ? CFile::typeText : CFile::typeBinary)));
        records(file);
        // The close must come before the read: a new dump takes its place under its own name only
        // when it is closed.
        file.Close();
        return dumpReadFile(path);
    }
    DumpTestDir m_dir;
};

AcGeMatrix3d sampleMatrix() {
    AcGeMatrix3d m;
    // Sixteen different values, for example m(1, 2) = 1 * 4 + 2 + 0.5 = 6.5, so swapped rows and
    // columns would show. Halves are exact as doubles and print short.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m(r, c) = r * 4 + c + 0.5;
    return m;
}
}  // namespace

TEST_F(RixCFileDumpTest, NewDumpsAreTheirHeaderExactly) {
    const std::string binary = write("b.rgd", false, [](RixCFileDump&) {});
    // The zero byte is appended on its own because a std::string built from a literal ends at the
    // first zero. The text has 46 characters, so the header is 47 bytes and the first record
    // starts at offset 47. The text form has no such byte.
    EXPECT_EQ(binary, std::string("R.I.X. Graphics Dump File (bin) Version  1.00\n") + '\0');
    EXPECT_EQ(binary.size(), 47u);
    EXPECT_EQ(RixCFileDump::kDataOffset, 47);
    EXPECT_EQ(write("t.rgd", true, [](RixCFileDump&) {}), "R.I.X. Graphics Dump File (txt) Version  1.00\n");

    // These are left unset on purpose of the call: the probe has to fill them in. The version
    // comes back in hundredths, so 1.00 reads as 100.
    bool opened, isText, isDump;
    int version;
    RixCFileDump::probeDumpFile(m_dir.file("t.rgd").c_str(), opened, isText, isDump, version);
    EXPECT_TRUE(opened && isText && isDump);
    EXPECT_EQ(version, 100);
    RixCFileDump::probeDumpFile(m_dir.file("missing.rgd").c_str(), opened, isText, isDump, version);
    // For a file that cannot be opened only these two answers are checked; isText and version are
    // left open.
    EXPECT_FALSE(opened || isDump);
}

namespace {
// A record of every opcode that is written, and its line in the text form.
struct RecordCase {
    std::function<void(RixCFileDump&)> write;
    // Without the header and without the line feed, which the tests add where they compare whole
    // files.
    std::string line;
};

// The one table behind both the text test and the read-back test, so a new opcode needs its entry
// here once. The pops are added by a loop over their codes, which relies on them being consecutive
// from kPopBodyEdgeColorMode to kPopXform.
std::vector<RecordCase> everyRecord() {
    // Reals are expected as "%2.8g" prints them: a one-character number is padded to two, which
    // gives the double space before 0, while -2 fills the width already. Eight significant digits
    // turn 123456789 into 1.2345679e+08.
    std::vector<RecordCase> cases = {
        {[](RixCFileDump& f) { f.writeWcsLine(AcGePoint3d(0, 1.5, -2), AcGePoint3d(1e-9, 123456789, 1)); },
         "kWcsLine:  0, 1.5, -2, 1e-09, 1.2345679e+08,  1"},
        {[](RixCFileDump& f) { f.writePushBodyEdgeColorMode(3); }, "kPushBodyEdgeColorMode: 3"},
        {[](RixCFileDump& f) { f.writePushBodyFaceColorMode(-4); }, "kPushBodyFaceColorMode: -4"},
        {[](RixCFileDump& f) { f.writePushClipBoundary(); }, "kPushClipBoundary: "},
        {[](RixCFileDump& f) { f.writePushColor(256); }, "kPushColor: 256"},
        {[](RixCFileDump& f) { f.writePushEnt("AcDbLine"); }, "kPushEnt: AcDbLine"},
        {[](RixCFileDump& f) { f.writePushFillType(1); }, "kPushFillType: 1"},
        {[](RixCFileDump& f) { f.writePushGsMarker(2147483647); }, "kPushGsMarker: 2147483647"},
        {[](RixCFileDump& f) { f.writePushLayer("Walls"); }, "kPushLayer: Walls"},
        {[](RixCFileDump& f) { f.writePushLinetype(""); }, "kPushLinetype: "},
        {[](RixCFileDump& f) { f.writePushLineTypeScale(0.25); }, "kPushLineTypeScale: 0.25"},
        {[](RixCFileDump& f) { f.writePushLineWeight(-1); }, "kPushLineWeight: -1"},
        {[](RixCFileDump& f) { f.writePushMaskProfile(); }, "kPushMaskProfile: "},
        {[](RixCFileDump& f) { f.writePushPlotStyle(1, 77); }, "kPushPlotStyle: 1, 77"},
        {[](RixCFileDump& f) { f.writePushRenderMode(5); }, "kPushRenderMode: 5"},
        {[](RixCFileDump& f) { f.writePushViewConfig("Standard"); }, "kPushViewConfig: Standard"},
        {[](RixCFileDump& f) { f.writePushViewDir(AcGeVector3d(0, -1, 1)); }, "kPushViewDir:  0, -1,  1"},
        {[](RixCFileDump& f) { f.writePushViewParams("P"); }, "kPushViewParams: P"},
        {[](RixCFileDump& f) { f.writePushViewRep("R"); }, "kPushViewRep: R"},
        {[](RixCFileDump& f) { f.writePushViewSet("Plan"); }, "kPushViewSet: Plan"},
        {[](RixCFileDump& f) { f.writePushXform(sampleMatrix()); },
         "kPushXform: 0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5, 13.5, 14.5, 15.5"},
        {[](RixCFileDump& f) { f.writeEntityBegin("AcDbLine", "2A"); }, "kEntityBegin: AcDbLine, 2A"},
        {[](RixCFileDump& f) { f.writeEntityEnd("AcDbLine", ""); }, "kEntityEnd: AcDbLine, "},
    };
    // Every pop is its bare name.
    for (int code = kPopBodyEdgeColorMode; code <= kPopXform; ++code)
        cases.push_back({[code](RixCFileDump& f) { f.writeBareRecord(code); }, std::string(dumpOpcodeName(code)) + ": "});
    return cases;
}

// A record read back, in the words of the text form.
std::string textOf(const DumpRecord& record) {
    // Builds the line from the record's cells with formatting of its own, so the binary reader can
    // be held against the same expected lines as the text writer. A record without cells gives the
    // name, a colon and a space, just as the pops expect.
    std::string text = std::string(dumpOpcodeName(record.m_opcode)) + ": ";
    char number[40];
    // Puts a comma before each number but the first of its cell; the comma between two cells is
    // added by the loop below. A line's two points thus come out as six evenly separated numbers.
    auto reals = [&](const double* values, int count) {
        for (int i = 0; i < count; ++i) {
            std::snprintf(number, sizeof number, i ? ", %2.8g" : "%2.8g", values[i]);
            text += number;
        }
    };
    for (const resbuf* cell = record.m_values; cell; cell = cell->rbnext) {
        if (cell != record.m_values) text += ", ";
        switch (cell->restype) {
            case RTLONG: text += std::to_string(cell->resval.rlong); break;
            case RTREAL: reals(&cell->resval.rreal, 1); break;
            case RT3DPOINT: reals(cell->resval.rpoint, 3); break;
            case RTSTR: text += cell->resval.rstring; break;
            // The cell holds raw bytes and clen counts bytes, so a matrix of 128 bytes gives 128 /
            // 8 = 16 doubles.
            case 1004: reals(reinterpret_cast<const double*>(cell->resval.rbinary.buf), cell->resval.rbinary.clen / 8); break;
            // A cell type not handled above leaves a mark in the text, so the comparison fails
            // visibly instead of dropping the value.
            default: text += "?";
        }
    }
    return text;
}
}  // namespace

TEST_F(RixCFileDumpTest, TextRecordPerOpcode) {
    for (const RecordCase& c : everyRecord()) {
        SCOPED_TRACE(c.line);
        // Compares the whole file, which also proves that the header is written once and that
        // nothing follows the record's line feed.
        EXPECT_EQ(write("t.rgd", true, c.write), RixCFileDump::kTextHeader + c.line + "\n");
    }
}

TEST_F(RixCFileDumpTest, EveryRecordReadsBackWithItsPayload) {
    const std::vector<RecordCase> cases = everyRecord();
    // All records go into one file, so a reader that takes a byte too many or too few in one
    // record goes wrong at the next.
    write("all.rgd", false, [&](RixCFileDump& f) {
        for (const RecordCase& c : cases) c.write(f);
    });
    RixCFileDump file;
    ASSERT_TRUE(file.Open(m_dir.file("all.rgd").c_str(), kRead));
    ASSERT_TRUE(file.seekToData());
    DumpRecord record;
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The same record object is filled again and again; each read has to replace the cells of
        // the one before. Stopping at the first failure keeps later cases from being compared with
        // stale values.
        ASSERT_TRUE(file.readRecord(record)) << file.damage();
        EXPECT_EQ(textOf(record), c.line);
    }
    // A false return means either the end or damage; damaged() tells the two apart.
    EXPECT_FALSE(file.readRecord(record));
    EXPECT_FALSE(file.damaged());
}

TEST_F(RixCFileDumpTest, BinaryRecordsReadBackWithTheirPayload) {
    // Kept beside the dump so that the matrix read back can be compared with it byte by byte.
    const AcGeMatrix3d matrix = sampleMatrix();
    const std::string bytes = write("b.rgd", false, [&](RixCFileDump& f) {
        f.writeBareRecord(kPopColor);
        f.writeWcsLine(AcGePoint3d(1, 2, 3), AcGePoint3d(-4, 5.5, 1e300));
        f.writePushPlotStyle(2, -9);
        f.writePushLineTypeScale(0.75);
        f.writePushLayer("");
        f.writePushViewDir(AcGeVector3d(0, 0, 1));
        f.writePushXform(matrix);
        f.writeEntityBegin("AcDbLine", "2A");
        f.writePushEnt(std::string(5000, 'x').c_str());  // longer than any read buffer of a string
    });
    // A pop is its opcode and the end mark; a line 2 + 48 + 2 bytes.
    EXPECT_EQ(bytes.substr(47, 4), std::string("\x05\x00\x00\x00", 4));
    // The pop fills bytes 47 to 50, so the line's opcode stands at 51 and its six doubles at 53 to
    // 100. The explicit lengths keep the zero bytes in the expected strings.
    EXPECT_EQ(bytes.substr(51, 2), std::string("\x01\x00", 2));
    // The end mark of the line: 53 + 48 = 101.
    EXPECT_EQ(bytes.substr(101, 2), std::string("\x00\x00", 2));

    RixCFileDump file;
    ASSERT_TRUE(file.Open(m_dir.file("b.rgd").c_str(), kRead));
    ASSERT_TRUE(file.seekToData());
    DumpRecord r;
    ASSERT_TRUE(file.readRecord(r));
    EXPECT_EQ(r.m_opcode, kPopColor);
    // A record without payload has no cell list at all, not a list with an empty cell.
    EXPECT_EQ(r.m_values, nullptr);
    ASSERT_TRUE(file.readRecord(r));
    ASSERT_EQ(r.m_opcode, kWcsLine);
    ASSERT_EQ(r.value(0)->restype, RT3DPOINT);
    EXPECT_EQ(r.value(0)->resval.rpoint[2], 3.0);
    EXPECT_EQ(r.value(1)->resval.rpoint[0], -4.0);
    EXPECT_EQ(r.value(1)->resval.rpoint[2], 1e300);
    // Asking past the last cell gives null, so a line has exactly two cells, one for each point.
    EXPECT_EQ(r.value(2), nullptr);
    ASSERT_TRUE(file.readRecord(r));
    EXPECT_EQ(r.value(0)->restype, RTLONG);
    EXPECT_EQ(r.value(0)->resval.rlong, 2);
    EXPECT_EQ(r.value(1)->resval.rlong, -9);
    ASSERT_TRUE(file.readRecord(r));
    EXPECT_EQ(r.value(0)->restype, RTREAL);
    EXPECT_EQ(r.value(0)->resval.rreal, 0.75);
    ASSERT_TRUE(file.readRecord(r));
    EXPECT_EQ(r.value(0)->restype, RTSTR);
    // An empty string still has its cell, which sets it apart from a record without payload.
    EXPECT_STREQ(r.value(0)->resval.rstring, "");
    ASSERT_TRUE(file.readRecord(r));
    EXPECT_EQ(r.value(0)->resval.rpoint[2], 1.0);
    ASSERT_TRUE(file.readRecord(r));
    ASSERT_EQ(r.m_opcode, kPushXform);
    ASSERT_EQ(r.value(0)->resval.rbinary.clen, 128);
    // Sixteen doubles of 8 bytes make the 128; comparing the memory checks both the exact values
    // and their order.
    EXPECT_EQ(std::memcmp(r.value(0)->resval.rbinary.buf, matrix.entry, 128), 0);
    ASSERT_TRUE(file.readRecord(r));
    EXPECT_STREQ(r.value(0)->resval.rstring, "AcDbLine");
    EXPECT_STREQ(r.value(1)->resval.rstring, "2A");
    ASSERT_TRUE(file.readRecord(r));
    EXPECT_EQ(std::string(r.value(0)->resval.rstring), std::string(5000, 'x'));
    EXPECT_FALSE(file.readRecord(r));
    EXPECT_FALSE(file.damaged()) << file.damage();
}

TEST_F(RixCFileDumpTest, DamagedDumpsStopAtTheDamageWithItsOffset) {
    struct Case {
        const char* what;
        DumpBytes bytes;
        // Records that must still be read before the damage stops the reader.
        int goodRecords;
        unsigned long long offset;
        const char* damage;  // empty for a clean end
    };
    // The sound beginning of each case: 47 header bytes and a 4-byte pop, so whatever is added
    // starts at byte 51. The cases copy it, since the builder's calls append to the object itself.
    const DumpBytes pop = DumpBytes().header().op(kPopColor).end();
    // A record cut off by the end reports where it starts, 51. A string without its zero byte and
    // a wrong end mark report the place inside the record, 53, just behind the 2-byte opcode. The
    // line is cut to 30 of its 52 bytes, which ends it in the middle of its fourth coordinate.
    const Case cases[] = {
        {"clean end", DumpBytes(pop).op(kEntityEnd).str("AcDbLine").str("1F").end(), 2, 0, ""},
        {"a line cut off", DumpBytes(pop).raw(DumpBytes().line(0, 0, 1, 1).bytes().substr(0, 30)), 1, 51,
         "the kWcsLine record is cut off by the end of the file"},
        {"half an opcode", DumpBytes(pop).raw("\x01"), 1, 51, "a record is cut off by the end of the file"},
        {"opcode 46", DumpBytes(pop).op(46).end(), 1, 51, "unknown opcode 46"},
        {"a string without its zero byte", DumpBytes(pop).op(kPushLayer).raw("Walls"), 1, 53,
         "the string of the kPushLayer record has no terminating zero byte before the end of the file"},
        {"an end mark that is not 0", DumpBytes(pop).op(kPopLayer).op(kPopColor), 1, 53,
         "the kPopLayer record at byte 51 has no end mark at byte 53"},
        {"a push of colour without its number", DumpBytes(pop).op(kPushColor).raw("\x07"), 1, 51,
         "the kPushColor record is cut off by the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_dir.file("d.rgd");
        dumpWriteFile(path, c.bytes.bytes());
        RixCFileDump file;
        ASSERT_TRUE(file.Open(path.c_str(), kRead));
        ASSERT_TRUE(file.seekToData());
        DumpRecord r;
        int good = 0;
        while (file.readRecord(r)) ++good;
        EXPECT_EQ(good, c.goodRecords);
        // The failed read must also let go of the cells of the last good record.
        EXPECT_EQ(r.m_values, nullptr);
        EXPECT_EQ(file.damage(), c.damage);
        // The clean end has no offset to check; its 0 in the table only fills the field.
        if (*c.damage) {
            EXPECT_EQ(file.damageOffset(), c.offset);
        }
    }
}

TEST_F(RixCFileDumpTest, ForeignFilesAndTextDumps) {
    struct Case {
        const char* what;
        std::string bytes;
        bool opens;
        bool text;
    };
    std::string textInBinary = DumpBytes().header().op(kPopColor).end().bytes();
    // Bytes 27 to 29 are the "bin" between the parentheses of the header. Only the announced form
    // changes; the record behind it stays binary.
    textInBinary.replace(27, 3, "txt");
    // Cutting the binary header to 40 characters leaves it ending behind the word Version, before
    // any digits.
    const Case cases[] = {
        {"a drawing", "  0\nSECTION\n  2\nHEADER\n", false, false},
        {"empty", "", false, false},
        {"the header without a version", std::string(RixCFileDump::kBinaryHeader, 40), false, false},
        {"binary records behind a text header", textInBinary, true, true},
        {"a binary dump", DumpBytes().header().bytes(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_dir.file("f.rgd");
        dumpWriteFile(path, c.bytes);
        RixCFileDump file;
        CFileException error;
        // The file's own form wins over the type asked for.
        ASSERT_EQ(file.Open(path.c_str(), CFile::modeRead | CFile::typeText, &error) != 0, c.opens);
        if (!c.opens) {
            // A file that exists but is no dump gives this cause, and so does an empty one.
            EXPECT_EQ(error.m_cause, CFileException::invalidFile);
            continue;
        }
        EXPECT_EQ(file.isText(), c.text);
        ASSERT_TRUE(file.seekToData());
        DumpRecord r;
        // Reading records yields nothing here for two reasons: the binary dump has only its
        // header, and a dump opened as text gives no records whatever bytes follow. Neither counts
        // as damage.
        EXPECT_FALSE(file.readRecord(r));
        EXPECT_FALSE(file.damaged());
        int code = 0;
        EXPECT_FALSE(file.readOpcode(code));
    }
    // Opcode 45 is the last there is.
    dumpWriteFile(m_dir.file("45.rgd"), DumpBytes().header().op(45).str("A").str("1").end().bytes());
    RixCFileDump file;
    ASSERT_TRUE(file.Open(m_dir.file("45.rgd").c_str(), kRead));
    file.seekToData();
    // Starts at a value that is no opcode, so the check below can only pass if the reader sets it.
    // The upper bound is met from the other side by the damage test, where 46 is refused.
    int code = -1;
    EXPECT_TRUE(file.readOpcode(code));
    EXPECT_EQ(code, 45);
}

TEST_F(RixCFileDumpTest, ANewDumpReplacesTheOldFileOnlyWhenClosed) {
    const std::string path = m_dir.file("keep.rgd");
    dumpWriteFile(path, "what was there");
    // Takes the name a writer might choose for its temporary file; the dump has to be written
    // without touching it.
    dumpWriteFile(path + ".tmp", "a file of its own");
    {
        RixCFileDump file;
        ASSERT_TRUE(file.Open(path.c_str(), kCreate | CFile::typeBinary));
        file.writeBareRecord(kPopColor);
        // While the dump is open, a reader of the path still sees the old contents.
        EXPECT_EQ(dumpReadFile(path), "what was there");
        // Dropped without closing, as when a capture fails.
    }
    EXPECT_EQ(dumpReadFile(path), "what was there");
    RixCFileDump file;
    ASSERT_TRUE(file.Open(path.c_str(), kCreate | CFile::typeBinary));
    file.writeBareRecord(kPopColor);
    file.Close();
    EXPECT_EQ(dumpReadFile(path), DumpBytes().header().op(kPopColor).end().bytes());
    // Nothing is left beside it, and what was there under other names stays.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no fixed order, so the names are sorted before
    // they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"keep.rgd", "keep.rgd.tmp"}));
    EXPECT_EQ(dumpReadFile(path + ".tmp"), "a file of its own");
    // A folder that is not there fails the open, as the file system says.
    RixCFileDump missing;
    CFileException error;
    EXPECT_FALSE(missing.Open(m_dir.file("no/such.rgd").c_str(), kCreate | CFile::typeBinary, &error));
    // The error names the path that was asked for, not a temporary file beside it.
    EXPECT_EQ(error.m_strFileName, m_dir.file("no/such.rgd"));
}
