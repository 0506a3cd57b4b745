/*
 * Checks that the tokenizer turns ASCII and binary DXF into the right codes, types and values, and
 * that damaged input is refused with an exact message. The table tests open bytes in memory, drain
 * the reader with readAll, which renders each tag as text, and compare the result with
 * expectTokens. Since next() returns false at a regular end as well as on an error, the tests ask
 * failed(), error() or sawEof() afterwards to tell the two apart. The larger tests compare against
 * a second source instead: the same bytes read from memory, the ezdxf peer, or the standard
 * library's number parser.
 */
#include "host/dxf/DxfTokenReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/host/dxf/DxfTestFiles.h"
#include "host/dxf/DxfTextCodec.h"
#include "host/dxf/DxfVersion.h"

using dxftest::Pair;

namespace {

// What one pair should come out as: code, type and the value in text form
// (numbers printed back, binary chunks in hexadecimal).
struct Expected {
    int code;
    DxfValueType type;
    std::string value;
};

// Brings each type to one comparable form. Reals use the shortest text that reads back to the same
// double, so "-2.5e3" shows as "-2500". Handles show in decimal after an "h", so "1aF" becomes
// "h431", and one flagged as bad keeps its raw text after "bad:".
std::string valueText(const DxfTag& t) {
    switch (t.type) {
        case DxfValueType::kDouble: {
            char b[32];
            auto [e, ec] = std::to_chars(b, b + sizeof b, t.real);
            return std::string(b, e);
        }
        case DxfValueType::kInt16:
        case DxfValueType::kInt32:
        case DxfValueType::kInt64:
        case DxfValueType::kBool: return std::to_string(t.integer);
        case DxfValueType::kHandle:
            return (t.flags & DxfTag::kBadHandle) ? "bad:" + std::string(t.text)
                                                  : "h" + std::to_string(t.handle());
        case DxfValueType::kBinary: {
            std::string bytes, hex;
            dxfBinaryBytes(t, bytes);
            static const char k[] = "0123456789ABCDEF";
            // The bytes must be unsigned here: a negative char shifted right would index before
            // the start of the digit table.
            for (unsigned char c : bytes) {
                hex += k[c >> 4];
                hex += k[c & 15];
            }
            return hex;
        }
        case DxfValueType::kString: return std::string(t.text);
    }
    return {};
}

// Stops at the first false from next(), so after an error the list holds the pairs read before it
// and the caller still has to check failed().
std::vector<Expected> readAll(DxfTokenReader& r) {
    std::vector<Expected> out;
    DxfTag t;
    while (r.next(t)) out.push_back({t.code, t.type, valueText(t)});
    return out;
}

void expectTokens(const std::vector<Expected>& got, const std::vector<Expected>& want) {
    // The sizes must match before the loop indexes both lists. A failed assertion leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].code, want[i].code) << "pair " << i;
        EXPECT_EQ(got[i].type, want[i].type) << "pair " << i;
        EXPECT_EQ(got[i].value, want[i].value) << "pair " << i;
    }
}

using T = DxfValueType;

}  // namespace

TEST(DxfTokenReader, AsciiValuesByGroupCodeType) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Expected> want;
    };
    // Several rows pin down leniency that real files need: a leading plus, as in "+7"; a whole
    // number written as "3.0" under a 16-bit code; and 4294967295 under 1071, which is beyond
    // signed 32 bits yet comes out positive and unchanged.
    const std::vector<Case> cases = {
        {"LF", "  0\nSECTION\n  2\nHEADER\n",
         {{0, T::kString, "SECTION"}, {2, T::kString, "HEADER"}}},
        {"CRLF", "  0\r\nSECTION\r\n 10\r\n1.5\r\n",
         {{0, T::kString, "SECTION"}, {10, T::kDouble, "1.5"}}},
        {"blanks around codes, numbers padded", " \t70 \t\n     7\n  40  \r\n  -2.5e3  \n",
         {{70, T::kInt16, "7"}, {40, T::kDouble, "-2500"}}},
        {"text keeps its blanks", "  1\n  two words \n",
         {{1, T::kString, "  two words "}}},
        {"all value types",
         "  5\n1aF\n 90\n-2147483648\n160\n1234567890123\n290\n1\n310\n00ff10\n1071\n4294967295\n"
         " 62\n+7\n 70\n3.0\n330\n0\n",
         {{5, T::kHandle, "h431"},
          {90, T::kInt32, "-2147483648"},
          {160, T::kInt64, "1234567890123"},
          {290, T::kBool, "1"},
          {310, T::kBinary, "00FF10"},
          {1071, T::kInt32, "4294967295"},
          {62, T::kInt16, "7"},
          {70, T::kInt16, "3"},
          {330, T::kHandle, "h0"}}},
        {"handle that is not hex is kept, not refused", "330\nXYZ\n",
         {{330, T::kHandle, "bad:XYZ"}}},
        {"undefined codes are text", " 81\n12\n1072\nabc\n", {{81, T::kString, "12"}, {1072, T::kString, "abc"}}},
        {"comments skipped", "999\nmade by hand\n  0\nEOF\n", {{0, T::kString, "EOF"}}},
        {"nothing read after EOF", "  0\nEOF\ngarbage\n\x1a", {{0, T::kString, "EOF"}}},
        {"EOF without a final line end", "  0\nEOF", {{0, T::kString, "EOF"}}},
        {"UTF-8 mark skipped", "\xEF\xBB\xBF  0\nEOF\n", {{0, T::kString, "EOF"}}},
        {"empty text value", "  1\n\n  0\nEOF\n", {{1, T::kString, ""}, {0, T::kString, "EOF"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DxfTokenReader r;
        ASSERT_TRUE(r.openMemory(c.text, "case.dxf")) << r.error();
        expectTokens(readAll(r), c.want);
        EXPECT_FALSE(r.failed()) << r.error();
    }
}

TEST(DxfTokenReader, RefusesDamagedInputNamingFileAndLine) {
    struct Case {
        std::string text;
        std::string message;  // the whole expected error
    };
    const std::vector<Case> cases = {
        {"", "bad.dxf: is empty"},
        {" \r\n\n", "bad.dxf: is empty"},
        {"<html>\n", "bad.dxf, line 1: not a DXF file (starts with \"<html>\")"},
        {"AC1032\x00\x00", "bad.dxf: is a DWG drawing, not DXF"},
        {"  0\nSECTION\nLINE\n  8\n", "bad.dxf, line 3: group code \"LINE\" is not a number"},
        {"  0\nSECTION\n\n  8\n", "bad.dxf, line 3: group code missing (blank line)"},
        {"  0\nLINE\n 10\n1,5\n", "bad.dxf, line 3: value \"1,5\" of group code 10 is not a real number"},
        {"  0\nLINE\n 70\nabc\n", "bad.dxf, line 3: value \"abc\" of group code 70 is not a 16-bit integer"},
        {"  0\nLINE\n 70\n70000\n", "bad.dxf, line 3: value \"70000\" of group code 70 is not a 16-bit integer"},
        {"  0\nLINE\n 90\n", "bad.dxf, line 3: file ends after group code 90 without its value"},
        {"  0\nLINE\n 90", "bad.dxf, line 3: file ends after group code 90 without its value"},
        {"  0\nLINE\n1234567\nx\n", "bad.dxf, line 3: group code \"1234567\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        DxfTokenReader r;
        // Damage may be noticed on opening or only while reading, so the message is checked after
        // both, whichever step reported it.
        bool opened = r.openMemory(c.text, "bad.dxf");
        if (opened) {
            DxfTag t;
            while (r.next(t)) {
            }
        }
        EXPECT_TRUE(r.failed());
        EXPECT_EQ(r.error(), c.message);
    }
}

TEST(DxfTokenReader, BinaryWithTwoAndOneByteCodes) {
    const std::vector<Pair> pairs = {
        {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {5, "2F"}, {10, "1.25"}, {70, "-3"},
        {90, "100000"}, {160, "-5"}, {290, "1"}, {310, "DEADBEEF"}, {1001, "APP"},
        {1004, "0102"}, {1071, "7"}, {0, "ENDSEC"}, {0, "EOF"}};
    const std::vector<Expected> want = {
        {0, T::kString, "SECTION"}, {2, T::kString, "ENTITIES"}, {0, T::kString, "LINE"},
        {5, T::kHandle, "h47"}, {10, T::kDouble, "1.25"}, {70, T::kInt16, "-3"},
        {90, T::kInt32, "100000"}, {160, T::kInt64, "-5"}, {290, T::kBool, "1"},
        {310, T::kBinary, "DEADBEEF"}, {1001, T::kString, "APP"}, {1004, T::kBinary, "0102"},
        {1071, T::kInt32, "7"}, {0, T::kString, "ENDSEC"}, {0, T::kString, "EOF"}};
    // The reader is not told which form it gets and has to find out from the bytes. In the
    // one-byte pass codes up to 160 take a single byte, while 290 and above go through the 255
    // escape, so both encodings are checked against the same list.
    for (bool twoByte : {true, false}) {
        SCOPED_TRACE(twoByte ? "two-byte codes" : "one-byte codes");
        const std::string data = dxftest::binaryDxf(pairs, twoByte);
        DxfTokenReader r;
        ASSERT_TRUE(r.openMemory(data, "bin.dxf")) << r.error();
        EXPECT_TRUE(r.isBinary());
        expectTokens(readAll(r), want);
        EXPECT_FALSE(r.failed()) << r.error();
        EXPECT_TRUE(r.sawEof());
    }
}

TEST(DxfTokenReader, TruncatedBinaryNamesTheByteOffset) {
    const std::string data =
        dxftest::binaryDxf({{0, "SECTION"}, {2, "ENTITIES"}, {10, "1.0"}}, true);
    // Cut inside the real: the pair starts at 22 + 10 + 11 = 43.
    for (std::size_t cut = data.size() - 7; cut < data.size(); ++cut) {
        // The last pair has two code bytes and eight bytes of real and ends at 53, so the cuts at
        // 46 to 52 leave one to seven bytes of the real.
        DxfTokenReader r;
        ASSERT_TRUE(r.openMemory(std::string_view(data).substr(0, cut), "cut.dxf"));
        DxfTag t;
        while (r.next(t)) {
        }
        EXPECT_EQ(r.error(), "cut.dxf, byte 43: file ends inside a real number");
    }
    DxfTokenReader r;
    // Thirty bytes are the 22 of the mark, two of the code and "SECTIO", so the text never meets
    // its closing zero byte. The offset in the message is the start of the pair, not the place
    // where the bytes run out.
    ASSERT_TRUE(r.openMemory(std::string_view(data).substr(0, 30), "cut.dxf"));
    DxfTag t;
    while (r.next(t)) {
    }
    EXPECT_EQ(r.error(), "cut.dxf, byte 22: file ends inside a text value");
}

TEST(DxfTokenReader, MapsFilesAndRefusesWhatIsNoFile) {
    DxfTokenReader r;
    ASSERT_TRUE(r.open(dxftest::fixture("minimal_r12.dxf"))) << r.error();
    std::size_t pairs = 0;
    DxfTag t;
    while (r.next(t)) ++pairs;
    EXPECT_FALSE(r.failed()) << r.error();
    EXPECT_TRUE(r.sawEof());
    // A lower bound catches a reader that stops early without reporting an error.
    EXPECT_GT(pairs, 100u);

    DxfTokenReader missing;
    EXPECT_FALSE(missing.open("/nonexistent/x.dxf"));
    EXPECT_NE(missing.error().find("/nonexistent/x.dxf: cannot be opened"), std::string::npos);
    DxfTokenReader directory;
    // A directory does exist, so it is refused with a different message from that of a missing
    // path.
    EXPECT_FALSE(directory.open(RIX_SOURCE_DIR));
    EXPECT_NE(directory.error().find("is not a readable file"), std::string::npos);
}

namespace {
// Resident pages of mapped files, in kilobytes.
long residentFileKilobytes() {
    // The figure follows the label "RssFile:", whose eight characters are skipped. Where the file
    // or the label is missing the result is -1, and the caller then leaves out its memory check.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssFile:", 0) == 0) return std::atol(line.c_str() + 8);
    return -1;
}
}  // namespace

// A large file is read with its pages behind the reader given back: what
// is read stays what the bytes say, and the file is never resident whole.
TEST(DxfTokenReader, LargeFilesAreReadWithoutStayingResident) {
    std::string text;
    for (int i = 0; i < 400000; ++i)
        text += "  0\nLINE\n  5\n" + std::to_string(i + 1) + "\n 10\n" + std::to_string(i * 0.125) +
                "\n  1\nname " + std::to_string(i) + "\n";
    text += "  0\nEOF\n";
    const std::string path = dxftest::scratchDirectory("reader-release") + "/large.dxf";
    dxftest::writeFile(path, text);

    // Both readers walk the same bytes in step. The one over memory serves as the reference,
    // because its text is an ordinary string and not pages of the file.
    DxfTokenReader fromFile, fromMemory;
    ASSERT_TRUE(fromFile.open(path)) << fromFile.error();
    ASSERT_TRUE(fromMemory.openMemory(text, "large.dxf"));
    // Taken after opening, so pages touched by open() belong to the starting level and only growth
    // during reading is measured.
    const long before = residentFileKilobytes();
    long most = before;
    std::size_t pairs = 0;
    DxfTag a, b;
    while (fromMemory.next(b)) {
        ASSERT_TRUE(fromFile.next(a)) << fromFile.error();
        ASSERT_EQ(a.code, b.code);
        ASSERT_EQ(a.text, b.text) << "pair " << pairs;
        if (a.type == DxfValueType::kDouble) ASSERT_EQ(a.real, b.real);
        // Memory is sampled once per 50000 pairs, 32 times in this run, to catch the highest level
        // on the way and not just the level at the end.
        if (++pairs % 50000 == 0) most = std::max(most, residentFileKilobytes());
    }
    // The loop is driven by the reader over memory, so the file reader must be shown to end at the
    // same pair.
    EXPECT_FALSE(fromFile.next(a));
    EXPECT_TRUE(fromFile.sawEof());
    // Four pairs for each of the 400000 entities and one for EOF.
    EXPECT_EQ(pairs, 1600001u);
    // A reader that kept its pages would grow by nearly the whole file; half the file's size is
    // the limit. The samples are in kilobytes, hence the factor of 1024.
    if (before >= 0) EXPECT_LT((most - before) * 1024, static_cast<long>(text.size() / 2));
}

// The peer's low-level loader and ours split the same files into the same
// pairs: ASCII and binary, as ezdxf writes them.
TEST(DxfTokenReader, SplitsPeerFilesLikeThePeer) {
    const auto files = dxftest::peerDrawings();
    if (files.empty()) GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        bool ok = false;
        // The peer prints one pair per line: the code, a tab, then the value, which may be empty.
        std::istringstream peer(dxftest::runPeer("ezdxf_report.py tags " + file, &ok));
        ASSERT_TRUE(ok);
        DxfTokenReader r;
        ASSERT_TRUE(r.open(file)) << r.error();
        std::string line;
        std::size_t n = 0;
        DxfTag t;
        // The peer's binary loader hands text over decoded; ASCII as bytes.
        DxfTextCodec codec;
        // Set once the header variable $ACADVER has been seen, so that the next text value is
        // taken as the file's version.
        bool versionNext = false;
        while (std::getline(peer, line)) {
            ASSERT_TRUE(r.next(t)) << "pair " << n << " " << r.error();
            const auto tab = line.find('\t');
            const int code = std::stoi(line.substr(0, tab));
            const std::string value = line.substr(tab + 1);
            ASSERT_EQ(t.code, code) << "pair " << n;
            // Reals are compared as numbers, since the peer may print the same value in another
            // form, such as "1.0" for "1".
            if (t.type == T::kDouble) {
                double v = 0;
                std::from_chars(value.data(), value.data() + value.size(), v);
                ASSERT_EQ(t.real, v) << "pair " << n;
            } else if (t.type == T::kHandle) {
                // Handles are compared as written, so a change of letter case or of leading zeros
                // would show up.
                ASSERT_EQ(t.text, value) << "pair " << n;
            } else if (t.type == T::kString && r.isBinary()) {
                // The flag is used before it is set again for the current pair. Done the other way
                // round, the version text would clear it unseen and the codec would never switch
                // to UTF-8 for the strings that follow.
                if (versionNext && dxfVersionIsUtf8(dxfVersionNumber(t.text))) codec.setUtf8();
                versionNext = t.code == 9 && t.text == "$ACADVER";
                std::string mine;
                codec.decode(t.text, mine);
                ASSERT_EQ(mine, value) << "pair " << n;
            } else {
                ASSERT_EQ(valueText(t), value) << "pair " << n;
            }
            ++n;
        }
        // The peer's list has ended, so any further pair from the reader would be one too many.
        EXPECT_FALSE(r.next(t));
        EXPECT_FALSE(r.failed()) << r.error();
        // Without this, a peer that printed nothing and a reader that found nothing would count as
        // agreement.
        EXPECT_GT(n, 1000u);
    }
}

// Reals are parsed on a fast path where that is exact; every decimal form
// must give the same double as the library's correctly rounded parse.
TEST(DxfTokenReader, RealsMatchTheCorrectlyRoundedValue) {
    // The fixed seed makes a failing value come up again on the next run.
    std::mt19937_64 random(99);
    std::string text;
    std::vector<std::string> values;
    for (int i = 0; i < 20000; ++i) {
        // One to twenty digits: the short ones fit a double exactly, while the longest exceed its
        // precision and have to be rounded.
        const int digits = 1 + static_cast<int>(random() % 20);
        std::string v = (random() % 3 == 0) ? "-" : "";
        std::string d;
        for (int k = 0; k < digits; ++k) d += static_cast<char>('0' + random() % 10);
        // The point may stand anywhere, ends included: "123" can become ".123", "1.23", "12.3" or
        // "123.".
        const int point = static_cast<int>(random() % (digits + 1));
        v += d.substr(0, point) + "." + d.substr(point);
        // About one value in ten gets an exponent, from -20 to 19.
        if (random() % 10 == 0) v += "e" + std::to_string(static_cast<int>(random() % 40) - 20);
        values.push_back(v);
        text += " 40\n" + v + "\n";
    }
    DxfTokenReader r;
    ASSERT_TRUE(r.openMemory(text, "reals"));
    DxfTag t;
    for (const std::string& v : values) {
        ASSERT_TRUE(r.next(t)) << v << ": " << r.error();
        double want = 0;
        const char* b = v.data();
        std::from_chars(b, b + v.size(), want);
        // Comparing the bytes also tells -0.0 from 0.0, which the equality operator treats as the
        // same.
        ASSERT_EQ(std::memcmp(&t.real, &want, sizeof want), 0) << v;
    }
}
