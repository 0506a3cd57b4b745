/*
 * Checks the DXF writer both as a builder of text in memory and as a safe way to replace a file.
 * Without open() the output is collected and read through text(), and several tests hand that text
 * to the tokenizer to see the values return. With open() the output goes to a temporary file in
 * the target's folder, and the target changes only when commit() succeeds. The file tests
 * therefore look at the target's contents and also list the folder, to see that no temporary file
 * remains.
 */
#include "host/dxf/DxfTokenWriter.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>

#include "tests/host/dxf/DxfTestFiles.h"
#include "host/dxf/DxfTokenReader.h"

namespace fs = std::filesystem;

TEST(DxfTokenWriter, WritesPairsTheWayDxfReadersExpect) {
    DxfTokenWriter w;
    w.writeString(0, "LINE");
    w.writeHandle(5, 0x1F);
    w.writeHandle(330, 0);
    w.writeInt(70, -3);
    w.writeDouble(10, 1.0);
    w.writeDouble(20, 0.1);
    // The sign of a negative zero has to survive in the text, or reading it back would give other
    // bits.
    w.writeDouble(30, -0.0);
    w.writeDouble(40, 1e-7);
    w.writeDouble(41, 123456789012.0);
    w.writeBool(290, true);
    w.writeInt(1071, 4000000000LL);
    w.writeInt(-1, 0);
    // A raw line end inside a value would close the value line early and shift the pairs after it,
    // so LF is written as ^J and CR as ^M.
    w.writeString(1, "two\nlines\r");
    EXPECT_EQ(w.text(),
              "  0\nLINE\n  5\n1F\n330\n0\n 70\n-3\n 10\n1.0\n 20\n0.1\n 30\n-0.0\n"
              " 40\n1e-07\n 41\n123456789012.0\n290\n1\n1071\n4000000000\n -1\n0\n"
              "  1\ntwo^Jlines^M\n");
}

// Whole numbers take a shorter way out than other reals; the text must be
// the one the general way gives, byte for byte, or saved files would drift.
TEST(DxfTokenWriter, WholeNumbersComeOutAsTheGeneralFormWritesThem) {
    // The reference form: the shortest text that reads back exactly, with ".0" added when it has
    // only digits and a sign. 10000 becomes "10000.0", but 100000 is shorter as "1e+05" and is
    // left like that.
    auto general = [](double v) {
        char b[48];
        char* e = std::to_chars(b, b + sizeof b, v).ptr;
        std::string s(b, e);
        if (s.find_first_not_of("-0123456789") == std::string::npos) s += ".0";
        return s;
    };
    std::vector<double> values = {-0.0, 9999.5, -9999.5, 1e4, -1e4, 1e5, 1e15, 2147483648.0, 0.5, 1e-300};
    // Takes in each whole number from -10001 to 10001, across the step from four digits to five.
    // The loop counts in integers and cannot produce -0.0, which is why the list above names it.
    for (int i = -10001; i <= 10001; ++i) values.push_back(i);
    for (double v : values) {
        DxfTokenWriter w;
        w.writeDouble(40, v);
        EXPECT_EQ(w.text(), " 40\n" + general(v) + "\n") << v;
    }
}

TEST(DxfTokenWriter, SplitsBinaryDataIntoChunks) {
    std::string bytes(200, '\0');
    // The bytes 0 to 199 are all different, so a lost or swapped one shows in the comparison.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
    DxfTokenWriter w;
    w.setCrLf(true);
    w.writeBinary(310, bytes.data(), bytes.size());
    const std::string text(w.text());
    EXPECT_EQ(text.substr(0, 15), "310\r\n0001020304");
    // 200 bytes make chunks of 127 and 73. Each has a code line of five characters, two hex digits
    // per byte and a CRLF: 10 + 400 + 4 = 414.
    EXPECT_EQ(text.size(), 2 * 5 + (127 + 73) * 2 + 2 * 2);
    DxfTokenReader r;
    ASSERT_TRUE(r.openMemory(text, "chunks"));
    std::string joined, part;
    DxfTag t;
    while (r.next(t)) {
        // The same string receives each chunk, so a call has to replace what the one before left
        // in it.
        ASSERT_TRUE(dxfBinaryBytes(t, part));
        joined += part;
    }
    EXPECT_EQ(joined, bytes);
}

// Everything written reads back to the same values: reals bit for bit.
TEST(DxfTokenWriter, RoundTripsThroughTheTokenizer) {
    std::mt19937_64 random(12345);
    std::vector<double> reals = {0.0, -0.0, 1.0, 0.1, 1.0 / 3.0, 1e300, -1e-300, 5e-324,
                                 std::numeric_limits<double>::max(), 123456.789};
    for (int i = 0; i < 5000; ++i) {
        double d;
        // Random bit patterns reach exponents of all sizes, very small values included. Infinities
        // and NaN are left out.
        std::uint64_t bits = random();
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) reals.push_back(d);
    }
    std::vector<std::int64_t> ints = {0, -1, 32767, -32768, INT64_MIN, INT64_MAX};
    for (int i = 0; i < 1000; ++i) ints.push_back(static_cast<std::int64_t>(random()));

    DxfTokenWriter w;
    for (double d : reals) w.writeDouble(40, d);
    for (std::int64_t v : ints) w.writeInt(160, v);
    for (std::uint64_t h : {0ULL, 0xABCULL, ~0ULL}) w.writeHandle(5, h);
    w.writeString(1, "  kept  blanks ");
    w.writePoint(10, 1.5, -2.5, 3.5);

    DxfTokenReader r;
    const std::string text(w.text());
    ASSERT_TRUE(r.openMemory(text, "round"));
    DxfTag t;
    // The values are read back in the order they were written: reals, integers, handles, the text
    // and then the point.
    for (double d : reals) {
        ASSERT_TRUE(r.next(t)) << r.error();
        ASSERT_EQ(std::memcmp(&t.real, &d, sizeof d), 0) << t.text;
    }
    for (std::int64_t v : ints) {
        ASSERT_TRUE(r.next(t)) << r.error();
        ASSERT_EQ(t.integer, v);
    }
    for (std::uint64_t h : {0ULL, 0xABCULL, ~0ULL}) {
        ASSERT_TRUE(r.next(t));
        EXPECT_EQ(t.handle(), h);
    }
    ASSERT_TRUE(r.next(t));
    EXPECT_EQ(t.text, "  kept  blanks ");
    // A point written under code 10 comes out as three pairs, with the codes 10, 20 and 30 for its
    // coordinates.
    for (int code : {10, 20, 30}) {
        ASSERT_TRUE(r.next(t));
        EXPECT_EQ(t.code, code);
    }
    EXPECT_FALSE(r.next(t));
    EXPECT_FALSE(r.failed()) << r.error();
}

TEST(DxfTokenWriter, EncodesTextForTheFilesCodePage) {
    DxfTextCodec cp1251;
    ASSERT_TRUE(cp1251.setCodePage("ANSI_1251"));
    DxfTokenWriter w;
    w.setCodec(cp1251);
    // Cyrillic letters have a single byte each in this code page. The last letter has none there,
    // so it is written as an escape with its Unicode number, which keeps it from being lost.
    w.writeString(1, "Привет ä");
    EXPECT_EQ(w.text(), "  1\n\xCF\xF0\xE8\xE2\xE5\xF2 \\U+00E4\n");
}

namespace {

// Names starting with a dot are listed too, so hidden temporary files count. Sorting makes the
// lists comparable.
std::vector<std::string> entriesOf(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(DxfTokenWriter, ReplacesTheTargetOnlyWhenComplete) {
    const std::string dir = dxftest::scratchDirectory("writer-commit");
    const std::string target = dir + "/drawing.dxf";
    dxftest::writeFile(target, "old contents");
    // An unusual mode, so that a replacement file created with default permissions would be
    // noticed below.
    chmod(target.c_str(), 0640);

    {   // abandoned: the target stays, nothing is left beside it
        DxfTokenWriter w;
        ASSERT_TRUE(w.open(target)) << w.error();
        for (int i = 0; i < 300000; ++i) w.writeDouble(10, i * 0.5);  // flushes on the way
        // The target and the temporary file. Leaving the block without commit() destroys the
        // writer, which has to remove the latter.
        EXPECT_EQ(entriesOf(dir).size(), 2u);
    }
    EXPECT_EQ(dxftest::readFile(target), "old contents");
    EXPECT_EQ(entriesOf(dir), std::vector<std::string>{"drawing.dxf"});

    {   // committed: new contents, the old file's permissions
        DxfTokenWriter w;
        ASSERT_TRUE(w.open(target));
        w.writeString(0, "EOF");
        ASSERT_TRUE(w.commit()) << w.error();
    }
    EXPECT_EQ(dxftest::readFile(target), "  0\nEOF\n");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entriesOf(dir), std::vector<std::string>{"drawing.dxf"});

    DxfTokenWriter nowhere;
    // The temporary file belongs in the target's folder, so a missing folder is already reported
    // by open() and not first by commit().
    EXPECT_FALSE(nowhere.open(dir + "/missing/drawing.dxf"));
    EXPECT_NE(nowhere.error().find("cannot create a temporary file"), std::string::npos);
}

// A write that fails half way (here: the file size limit, as a full disk
// would) is reported and leaves the old file as it was.
TEST(DxfTokenWriter, FailedWriteLeavesTheOldFileUntouched) {
    const std::string dir = dxftest::scratchDirectory("writer-fail");
    const std::string target = dir + "/drawing.dxf";
    dxftest::writeFile(target, "old contents");

    struct rlimit saved {};
    // The limit and the signal handler apply to the whole process, so both are saved here and put
    // back before the results are checked.
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when the limit is passed. Ignored, it lets the write
    // return an error that the writer can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, because an ordinary process may raise that again but not the
    // hard one.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Starts as true so that a failed open(), which skips commit(), makes the test fail.
    bool committed = true;
    std::string error;
    {
        DxfTokenWriter w;
        if (w.open(target)) {
            // The output far exceeds 64 KB, so the limit is hit along the way and the failure has
            // to reach commit().
            for (int i = 0; i < 400000; ++i) w.writeDouble(10, i * 0.25);
            committed = w.commit();
            error = w.error();
        }
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(committed);
    EXPECT_NE(error.find("drawing.dxf: cannot be written"), std::string::npos) << error;
    EXPECT_EQ(dxftest::readFile(target), "old contents");
    EXPECT_EQ(entriesOf(dir), std::vector<std::string>{"drawing.dxf"});
}

// A save killed half way leaves its temporary file; the next save of the
// same file removes it, and leaves alone what is not a leftover of ours.
TEST(DxfTokenWriter, TheNextSaveRemovesWhatAKilledSaveLeft) {
    const std::string dir = dxftest::scratchDirectory("writer-killed");
    const std::string target = dir + "/drawing.dxf";
    dxftest::writeFile(target, "old contents");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DxfTokenWriter w;
        if (w.open(target))
            for (int i = 0; i < 300000; ++i) w.writeDouble(10, i * 0.5);
        // This signal cannot be caught and no destructor runs, so the temporary file stays as
        // after a real crash. It also keeps the child from going on into the rest of the test.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(entriesOf(dir).size(), 2u) << "the killed save left its file";
    // Two files that only resemble a leftover: this one begins with the target's name but lacks
    // the "rixsave" part, and the next has that part and the dead child's id but belongs to
    // another drawing.
    dxftest::writeFile(dir + "/.drawing.dxf.keep", "someone else's");
    dxftest::writeFile(dir + "/.other.dxf.rixsave-" + std::to_string(child) + "-abcdef", "another target's");

    DxfTokenWriter w;
    ASSERT_TRUE(w.open(target)) << w.error();
    w.writeString(0, "EOF");
    ASSERT_TRUE(w.commit()) << w.error();
    EXPECT_EQ(dxftest::readFile(target), "  0\nEOF\n");
    EXPECT_EQ(entriesOf(dir), (std::vector<std::string>{".drawing.dxf.keep",
                                                        ".other.dxf.rixsave-" + std::to_string(child) + "-abcdef",
                                                        "drawing.dxf"}));
}

// Saving onto a symbolic link writes the file it points to, in that file's
// folder; the link stays a link.
TEST(DxfTokenWriter, SavesThroughSymbolicLinksToTheirTarget) {
    const std::string dir = dxftest::scratchDirectory("writer-link");
    fs::create_directories(dir + "/real");
    dxftest::writeFile(dir + "/real/drawing.dxf", "old contents");
    // A relative link counts from the folder it lies in, not from the current one. The next link
    // leads through this one, and the third names a file that does not exist yet and has to be
    // created.
    fs::create_symlink("real/drawing.dxf", dir + "/relative.dxf");
    fs::create_symlink(dir + "/relative.dxf", dir + "/chained.dxf");
    fs::create_symlink("real/new.dxf", dir + "/dangling.dxf");
    for (const char* link : {"relative.dxf", "chained.dxf", "dangling.dxf"}) {
        DxfTokenWriter w;
        ASSERT_TRUE(w.open(dir + "/" + link)) << w.error();
        // Each save writes the name of its link, so the contents tell which save came last.
        w.writeString(0, link);
        ASSERT_TRUE(w.commit()) << w.error();
        EXPECT_TRUE(fs::is_symlink(dir + "/" + link)) << link;
        EXPECT_EQ(dxftest::readFile(dir + "/" + link), std::string("  0\n") + link + "\n");
    }
    // The first two links lead to the same file, so the later save through "chained.dxf" is the
    // one that remains.
    EXPECT_EQ(dxftest::readFile(dir + "/real/drawing.dxf"), "  0\nchained.dxf\n");
    EXPECT_EQ(dxftest::readFile(dir + "/real/new.dxf"), "  0\ndangling.dxf\n");
    // The temporary files were made in this folder, so this is where a forgotten one would show.
    EXPECT_EQ(entriesOf(dir + "/real"), (std::vector<std::string>{"drawing.dxf", "new.dxf"}));
}
