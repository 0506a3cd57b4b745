// Dumps read back into images: the traits of each line, comparison into the
// difference bits, percentage and QA log, draw-back, and damaged dumps.
#include "graphics/RixCFileDumpImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "graphics/RixCFileDump.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/mfc/files/CStdioFile.h"
#include "tests/graphics/DumpTestSupport.h"

namespace {
// One line with its traits. dumpOf pushes them all, so the defaults here apply and not those of
// the reader, whose colour is 1 and not 7.
struct Line {
    std::string layer = "0";
    int color = 7;
    double x0 = 0, y0 = 0, x1 = 1, y1 = 0;
    std::string linetype = "CONTINUOUS";
};
using Entity = std::vector<Line>;

Line at(double x0, double y0, double x1, double y1) {
    Line l;
    l.x0 = x0, l.y0 = y0, l.x1 = x1, l.y1 = y1;
    return l;
}
// Works on its own copy, so a test can put a line and its variant side by side.
Line with(Line l, const char* layer, int color, const char* linetype = "CONTINUOUS") {
    l.layer = layer;
    l.color = color;
    l.linetype = linetype;
    return l;
}

// A binary dump of entities whose lines each push their own traits.
std::string dumpOf(const std::vector<Entity>& entities) {
    // Tests count on this layout to the byte. The header has 47 bytes and the view set record 9,
    // so the first entity begins at byte 56; its begin record takes 16 bytes.
    DumpBytes b;
    b.header().op(kPushViewSet).str("Plan").end();
    // Handles are written in decimal from 32 up, so the second entity is '33'. Entities at the
    // same place in two dumps get the same handle.
    int handle = 0x20;
    for (const Entity& e : entities) {
        const std::string h = std::to_string(handle++);
        b.op(kEntityBegin).str("AcDbLine").str(h).end();
        for (const Line& l : e) {
            b.op(kPushLayer).str(l.layer).end().op(kPushColor).i32(l.color).end();
            b.op(kPushLinetype).str(l.linetype).end().op(kPushLineWeight).i32(-1).end();
            b.line(l.x0, l.y0, l.x1, l.y1);
            // Pops run in the reverse order of the pushes and leave no trait over for the next
            // line.
            b.op(kPopLineWeight).end().op(kPopLinetype).end().op(kPopColor).end().op(kPopLayer).end();
        }
        b.op(kEntityEnd).str("AcDbLine").str(h).end();
    }
    return b.op(kPopViewSet).end().bytes();
}

class RixCFileDumpImageTest : public testing::Test {
protected:
    void SetUp() override {
        AcEdCommandLine::instance().setOutput([this](const std::string& text) { m_output += text; });
    }
    // The function set in SetUp holds this fixture's address, so it must be replaced before the
    // fixture is gone.
    void TearDown() override {
        AcEdCommandLine::instance().setOutput([](const std::string& text) { std::fputs(text.c_str(), stdout); });
    }
    // A second call with the same name replaces the file, so a test can use one path for many
    // dumps.
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = m_dir.file(name);
        dumpWriteFile(path, bytes);
        return path;
    }
    // Compares two dumps into a log of its own; the log's text.
    std::string compare(const std::string& a, const std::string& b, int& mask, int& percent, bool& differ) {
        // The paths are the same for each call, which lets callers build the names they expect in
        // the log. A failed load shows its message through m_output.
        RixCFileDumpImage first, second;
        EXPECT_TRUE(first.load(file("a.rgd", a).c_str())) << m_output;
        EXPECT_TRUE(second.load(file("b.rgd", b).c_str())) << m_output;
        const std::string log = m_dir.file("log.htm");
        {
            // The log is closed before it is read back below, so nothing is left in a buffer.
            CStdioFile out;
            EXPECT_TRUE(out.Open(log.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
            differ = first.compare(second, mask, percent, out);
            out.Close();
        }
        return dumpReadFile(log);
    }

    DumpTestDir m_dir;
    // What the command line printed since the test began, or since the test last cleared it; load
    // reports its refusals there.
    std::string m_output;
};
}  // namespace

TEST_F(RixCFileDumpImageTest, LinesTakeTheTraitsInEffect) {
    DumpBytes b;
    b.header().line(9, 9, 9, 9);  // outside any entity: not part of the image
    b.op(kEntityBegin).str("AcDbCircle").str("2A").end();
    b.line(0, 0, 1, 0);  // no trait pushed yet
    b.op(kPopLayer).end().op(kPopColor).end().op(kPopLinetype).end();  // nothing to pop: the defaults stay
    b.op(kPushLayer).str("Walls").end().op(kPushColor).i32(5).end().op(kPushLinetype).str("DASHED").end();
    b.op(kPushXform);
    // An identity matrix, row by row: indexes 0, 5, 10 and 15 are the diagonal. The line inside it
    // therefore keeps its coordinates.
    for (int i = 0; i < 16; ++i) b.f64(i == 0 || i == 5 || i == 10 || i == 15 ? 1 : 0);
    b.end().line(2, 0, 3, 0).op(kPopXform).end();
    // Takes back the colour alone: the last line has colour 1 again but is still on Walls and
    // DASHED.
    b.op(kPopColor).end().line(4, 0, 5, 0);
    // Closes the entity although the strings differ from those of its begin record; class name and
    // handle are taken from the beginning.
    b.op(kEntityEnd).str("ignored").str("ignored").end();
    b.op(kEntityEnd).str("AcDbCircle").str("2A").end();  // no entity open: nothing happens
    RixCFileDumpImage image;
    ASSERT_TRUE(image.load(file("t.rgd", b.bytes()).c_str())) << m_output;
    EXPECT_STREQ(image.fileName(), m_dir.file("t.rgd").c_str());
    ASSERT_EQ(image.m_entities.size(), 1u);
    const RixEntityGraphics& e = image.m_entities[0];
    EXPECT_EQ(e.m_className, "AcDbCircle");
    EXPECT_EQ(e.m_handle, "2A");
    // The three lines inside the entity; the one at 9, 9 came before it began and is not counted.
    ASSERT_EQ(e.m_entries.size(), 3u);
    struct Expected {
        const char* layer;
        int color;
        const char* linetype;
        double x0;
    } const expected[] = {{"0", 1, "CONTINUOUS", 0}, {"Walls", 5, "DASHED", 2}, {"Walls", 1, "DASHED", 4}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.m_entries[i].m_layer, expected[i].layer);
        EXPECT_EQ(e.m_entries[i].m_color, expected[i].color);
        EXPECT_EQ(e.m_entries[i].m_linetype, expected[i].linetype);
        EXPECT_EQ(e.m_entries[i].m_start, AcGePoint3d(expected[i].x0, 0, 0));
        EXPECT_EQ(e.m_entries[i].m_end, AcGePoint3d(expected[i].x0 + 1, 0, 0));
    }
}

// Mask bits are 0x1 for layer, 0x2 for linetype, 0x4 for colour and 0x8 for geometry or a
// differing count. An entity's share is its differing lines over the larger line count; the
// percentage is the sum of shares over the larger entity count, cut to a whole number. One
// half-different entity of three gives 0.5 / 3, so 16. Three of them give 1.5 / 3, so 50, where
// cutting each share first would give 48.
TEST_F(RixCFileDumpImageTest, DifferencesGiveTheirBitsAndPercentage) {
    const Line a = at(0, 0, 10, 0), b = at(0, 5, 10, 5);
    // Two lines, so a change to one of them makes half an entity.
    const Entity two{a, b};
    struct Case {
        const char* what;
        std::vector<Entity> first, second;
        int mask, percent;
    } const cases[] = {
        {"the same", {two, two}, {two, two}, 0, 0},
        {"only a colour", {two, two}, {two, {a, with(b, "0", 1)}}, 0x4, 25},
        {"only a layer", {two, two}, {{with(a, "Walls", 7), b}, two}, 0x1, 25},
        {"only a linetype", {two}, {{a, with(b, "0", 7, "DASHED")}}, 0x2, 50},
        {"only one coordinate", {two, two, two}, {two, {a, at(0, 5, 10, 5.5)}, two}, 0x8, 16},
        {"a layer in other letters", {{with(a, "Walls", 7)}}, {{with(a, "WALLS", 7)}}, 0, 0},
        {"a line the other way round", {{a}}, {{at(10, 0, 0, 0)}}, 0, 0},
        {"the same, with a coordinate that is no number", {{at(0, std::nan(""), 10, 0)}},
         {{at(0, std::nan(""), 10, 0)}}, 0, 0},
        {"three entities against four", {two, two, two}, {two, two, two, two}, 0x8, 25},
        {"four entities against three", {two, two, two, two}, {two, two, two}, 0x8, 25},
        {"an entity with a line more", {{a, b}}, {{a, b, a}}, 0x8, 33},
        {"colour and count", {{a}, {a}}, {{with(a, "0", 2)}}, 0xC, 100},
        // Shares summed before they are divided: three halves are half.
        {"every entity half different", {two, two, two}, {{a, with(b, "0", 3)}, {a, with(b, "0", 3)}, {a, with(b, "0", 3)}},
         0x4, 50},
        {"two empty dumps", {}, {}, 0, 0},
        {"empty entities", {{}, {}}, {{}, {}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither -1 nor this false may survive by accident: -1 is no expected result, so a case
        // expecting 0 fails if compare leaves mask or percent alone.
        int mask = -1, percent = -1;
        bool differ = false;
        const std::string log = compare(dumpOf(c.first), dumpOf(c.second), mask, percent, differ);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(percent, c.percent);
        // The return value says "differs", not "equal", and goes with a nonzero mask.
        EXPECT_EQ(differ, c.mask != 0);
        const std::string names = m_dir.file("a.rgd") + " and " + m_dir.file("b.rgd");
        // rfind from position 0 matches at the start or not at all, so nothing may stand before
        // the heading.
        EXPECT_EQ(log.rfind("<p align=\"left\"><b>Comparing " + names + "</b>\r\n<BR>", 0), 0u) << log;
        if (c.mask)
            EXPECT_NE(log.find("<b>Difference between '" + m_dir.file("a.rgd") + "' and '" + m_dir.file("b.rgd") +
                               "': " + std::to_string(c.percent) + " %</b><BR>\r\n"),
                      std::string::npos)
                << log;
        else
            EXPECT_NE(log.find("<b>No differences found between " + names + "</b><BR>\r\n"), std::string::npos)
                << log;
    }
}

// One log takes two comparisons, as in a QA run: first a dump with itself, then with one whose
// second entity is moved.
TEST_F(RixCFileDumpImageTest, TheQaLogKeepsWhatItHeldAndGrowsInOrder) {
    const Line a = at(0, 0, 10, 0);
    const std::string same = file("same.rgd", dumpOf({{a}, {a}}));
    const std::string moved = file("moved.rgd", dumpOf({{a}, {at(0, 1, 10, 1)}}));
    const std::string log = m_dir.file("QA-log.htm");
    // Text from before the run, which must still be there at the end.
    dumpWriteFile(log, "<p>earlier</p>\r\n");
    for (const std::string& other : {same, moved}) {
        RixCFileDumpImage first, second;
        ASSERT_TRUE(first.load(same.c_str()));
        ASSERT_TRUE(second.load(other.c_str()));
        CStdioFile out;
        // modeNoTruncate keeps what modeCreate would otherwise empty.
        ASSERT_TRUE(out.Open(log.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite |
                                              CFile::typeText | CFile::shareExclusive));
        // An opened file starts at its beginning; without this step the new text would overwrite
        // the earlier text.
        out.SeekToEnd();
        int mask, percent;
        first.compare(second, mask, percent, out);
        out.Close();
    }
    // The whole file is compared, so order and line ends count. The entity '32' is the same in
    // both dumps and gets no line; '33' differs in its one line, 100 % of itself and 50 % of two
    // entities.
    EXPECT_EQ(dumpReadFile(log),
              "<p>earlier</p>\r\n"
              "<p align=\"left\"><b>Comparing " + same + " and " + same + "</b>\r\n<BR>"
              "<b>No differences found between " + same + " and " + same + "</b><BR>\r\n"
              "<p align=\"left\"><b>Comparing " + same + " and " + moved + "</b>\r\n<BR>"
              "Difference in 'AcDbLine', '33': 100 %<BR>\r\n"
              "<b>Difference between '" + same + "' and '" + moved + "': 50 %</b><BR>\r\n");
}

TEST_F(RixCFileDumpImageTest, NamesFromTheDumpCannotWriteMarkupIntoTheLog) {
    DumpBytes a, b;
    // Both dumps carry the same names, and the lines differ at one end. The difference is needed
    // because it is what brings an entity's class name and handle into the log.
    for (DumpBytes* d : {&a, &b}) d->header().op(kEntityBegin).str("<script>x</script>").str("1&2").end();
    a.line(0, 0, 1, 0);
    b.line(0, 0, 2, 0);
    // Empty strings here show that the names in the log come from the begin record.
    for (DumpBytes* d : {&a, &b}) d->op(kEntityEnd).str("").str("").end();
    int mask, percent;
    bool differ;
    const std::string log = compare(a.bytes(), b.bytes(), mask, percent, differ);
    EXPECT_NE(log.find("Difference in '&lt;script&gt;x&lt;/script&gt;', '1&amp;2': 100 %"), std::string::npos) << log;
    EXPECT_EQ(log.find("<script>"), std::string::npos);
}

// Each line of the image becomes an AcDbLine in model space. Its layer must exist in the drawing,
// or the line goes to layer "0"; its colour is kept either way.
TEST_F(RixCFileDumpImageTest, DrawnBackAsLinesInWorldCoordinates) {
    auto db = std::make_unique<AcDbDatabase>(true, true);
    {
        // Gives the drawing a layer Walls, the one name of the two in the dump that it will know.
        // Record and table are closed again before drawInto runs.
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db->getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
        auto* walls = new AcDbLayerTableRecord;
        walls->setName("Walls");
        AcDbObjectId id;
        table->add(id, walls);
        walls->close();
        table->close();
    }
    RixCFileDumpImage image;
    ASSERT_TRUE(image.load(file("d.rgd", dumpOf({{with(at(1, 2, 3, 4), "Walls", 3)},
                                                 {with(at(-1, 0, 0, -1), "NoSuchLayer", 256)}}))
                               .c_str()));
    image.drawInto(db.get());
    image.drawInto(nullptr);  // nothing to draw into
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The ids are copied into the vector, so they can be used after model space is closed.
    const std::vector<AcDbObjectId> ids = model->entityIds();
    model->close();
    // Two lines and not four: the call with a null database added nothing.
    ASSERT_EQ(ids.size(), 2u);
    struct Expected {
        AcGePoint3d start, end;
        const char* layer;
        int color;
    } const expected[] = {{{1, 2, 0}, {3, 4, 0}, "Walls", 3}, {{-1, 0, 0}, {0, -1, 0}, "0", 256}};
    // The ids come in the order of the dump, so they can be matched with expected by index.
    for (int i = 0; i < 2; ++i) {
        AcDbLine* line = nullptr;
        ASSERT_EQ(acdbOpenObject(line, ids[i], AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(line->startPoint(), expected[i].start);
        EXPECT_EQ(line->endPoint(), expected[i].end);
        // layer() hands over a string that the caller must free with acutDelString.
        char* layer = line->layer();
        EXPECT_STREQ(layer, expected[i].layer);
        acutDelString(layer);
        EXPECT_EQ(line->colorIndex(), expected[i].color);
        line->close();
    }
}

TEST_F(RixCFileDumpImageTest, DamagedAndForeignDumpsAreRefusedWithFileAndByte) {
    // This dump has 197 bytes, with kPopLinetype at byte 165 and the entity's end record at 177.
    // Cut by 30 it keeps 167 bytes, so kPopLinetype has its opcode but no end mark. Cut by 20 it
    // stops at 177, between two records, and what is missing is the end of the entity begun at 56.
    // In the nested case the header's 47 bytes and a begin record of 8 put the second begin at 55.
    const std::string good = dumpOf({{at(0, 0, 1, 0)}});
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;  // after the file name
    } const cases[] = {
        {"cut off", good.substr(0, good.size() - 30), "' is damaged at byte 165: the kPopLinetype record is cut off"},
        {"an entity without its end", good.substr(0, good.size() - 20),
         "' is damaged at byte 177: the dump ends inside the entity begun at byte 56"},
        {"an entity inside an entity",
         DumpBytes().header().op(kEntityBegin).str("A").str("1").end().op(kEntityBegin).str("B").str("2").end().bytes(),
         "' is damaged at byte 55: an entity begins inside the entity begun at byte 47"},
        {"no dump", "0\nSECTION\n", "Failed to open file '"},
        {"a text dump", std::string(RixCFileDump::kTextHeader) + "kPopColor: \n", "' is in text form, which cannot be read back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RixCFileDumpImage image;
        // The image is filled first, so the checks at the end can tell whether a refused load
        // touched it.
        ASSERT_TRUE(image.load(file("keep.rgd", good).c_str()));
        // Cleared so that the searches below see the message of the refused load alone.
        m_output.clear();
        const std::string path = file("bad.rgd", c.bytes);
        EXPECT_FALSE(image.load(path.c_str()));
        EXPECT_NE(m_output.find(path), std::string::npos) << m_output;
        // Message and path are looked for apart; a fragment that starts with a quote begins right
        // where the file name ends.
        EXPECT_NE(m_output.find(c.message), std::string::npos) << m_output;
        // What the image held stays.
        EXPECT_STREQ(image.fileName(), m_dir.file("keep.rgd").c_str());
        EXPECT_EQ(image.m_entities.size(), 1u);
    }
    m_output.clear();
    RixCFileDumpImage image;
    EXPECT_FALSE(image.load(m_dir.file("missing.rgd").c_str()));
    // Compared whole: a missing file gets this one line, the same wording a file that is no dump
    // gets above.
    EXPECT_EQ(m_output, "Failed to open file '" + m_dir.file("missing.rgd") + "'\n");
}

// Random damage to a good dump: the reader refuses or reads, never crashes,
// and a refusal names a byte inside the file.
TEST_F(RixCFileDumpImageTest, RandomlyDamagedDumpsNeverCrashTheReader) {
    const Line a = at(0, 0, 10, 0);
    // Mixes pushed traits, an entity without lines and one with three, so damage can land in
    // varied records.
    const std::string good = dumpOf({{a, with(a, "Walls", 3)}, {at(1, 1, 2, 2)}, {}, {a, a, a}});
    // A fixed seed, so a failing round comes up again on the next run.
    std::mt19937 random(20261218);
    const std::string path = m_dir.file("m.rgd");
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        // One to four edits. A cut at 0 or an erase can empty the dump, and the remainder by a
        // size of 0 below would then be undefined, so the loop stops.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t where = random() % bytes.size();
            // The four kinds of damage are one byte overwritten, the tail cut off, 1 to 8 equal
            // bytes put in, and up to 16 bytes taken out; erase stops at the end by itself.
            switch (random() % 4) {
                case 0: bytes[where] = static_cast<char>(random()); break;
                case 1: bytes.resize(where); break;
                case 2: bytes.insert(where, std::string(1 + random() % 8, static_cast<char>(random()))); break;
                default: bytes.erase(where, 1 + random() % 16); break;
            }
        }
        dumpWriteFile(path, bytes);
        m_output.clear();
        RixCFileDumpImage image;
        // Damage may still leave a readable dump, for instance with another coordinate, so loading
        // is a valid outcome.
        if (image.load(path.c_str())) continue;
        ++refused;
        ASSERT_NE(m_output.find(path), std::string::npos) << m_output;
        const std::size_t byte = m_output.find("at byte ");
        // Some refusals name no byte, such as that of a file not recognised as a dump.
        if (byte != std::string::npos) {
            // The 8 skips "at byte ", and stoull stops at the first character that is no digit.
            // Equality is allowed because a dump that ends too early is damaged at its very end,
            // as at byte 177 of 177 in the test above.
            EXPECT_LE(std::stoull(m_output.substr(byte + 8)), bytes.size()) << m_output;
        }
    }
    // More than half of the rounds must be refused; otherwise the checks on the message would
    // hardly have run.
    EXPECT_GT(refused, 1000);
}
