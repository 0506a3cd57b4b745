// Objects of the standard classes are read as those classes, not as
// proxies: their getters give what a user inspects, and a save writes
// their records back as they were.
#include <gtest/gtest.h>

#include <tuple>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/objects/AcDbDictionaryVar.h"
#include "host/db/objects/AcDbGroup.h"
#include "host/db/objects/AcDbMLeaderStyle.h"
#include "host/db/objects/AcDbMlineStyle.h"
#include "host/db/objects/AcDbRasterImageDef.h"
#include "host/db/objects/AcDbScale.h"
#include "host/db/objects/AcDbSortentsTable.h"
#include "host/db/objects/AcDbTableStyle.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/dxf/DxfTestFiles.h"

using dxftest::Pair;

namespace {
// The object is reached through the id table's stub without being opened, so the test only reads
// through the pointer, which still belongs to the database. A handle the database does not know
// gives null, and the ASSERT after the cast then ends the test.
AcDbObject* objectOf(AcDbDatabase* db, const char* handle) {
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) return nullptr;
    return AcDbIdTable::instance().stub(id)->object;
}
}  // namespace

TEST(DxfStandardClasses, ReadAsTheirClassesWithTheirFieldsAndWrittenBackAsRead) {
    // The records carry the handles E0 to E7, one for each class under test. Only E0 to E3 are
    // entries of dictionary C and E4 of dictionary D; E5 to E7 merely give C as their owner, so
    // they must load without a dictionary entry.
    std::vector<Pair> objects = {
        {0, "DICTIONARY"}, {5, "C"}, {100, "AcDbDictionary"}, {3, "ACAD_GROUP"}, {350, "D"}, {3, "V"}, {350, "E0"},
        {3, "S"}, {350, "E1"}, {3, "M"}, {350, "E2"}, {3, "I"}, {350, "E3"},
        {0, "DICTIONARY"}, {5, "D"}, {330, "C"}, {100, "AcDbDictionary"}, {3, "Doors"}, {350, "E4"},
        {0, "DICTIONARYVAR"}, {5, "E0"}, {330, "C"}, {100, "DictionaryVariables"}, {280, "0"}, {1, "2.5"},
        {0, "SCALE"}, {5, "E1"}, {330, "C"}, {100, "AcDbScale"}, {70, "0"}, {300, "1:2"}, {140, "1.0"},
        {141, "2.0"}, {290, "0"},
        {0, "MLINESTYLE"}, {5, "E2"}, {330, "C"}, {100, "AcDbMlineStyle"}, {2, "TWIN"}, {70, "0"}, {3, "two lines"},
        {62, "256"}, {51, "90.0"}, {52, "90.0"}, {71, "2"}, {49, "0.5"}, {62, "1"}, {6, "BYLAYER"}, {49, "-0.5"},
        {62, "2"}, {6, "DASHED"},
        {0, "IMAGEDEF"}, {5, "E3"}, {330, "C"}, {100, "AcDbRasterImageDef"}, {90, "0"}, {1, "plan.png"},
        {10, "640.0"}, {20, "480.0"}, {11, "0.01"}, {21, "0.01"}, {280, "1"}, {281, "0"},
        {0, "GROUP"}, {5, "E4"}, {330, "D"}, {100, "AcDbGroup"}, {300, "the doors"}, {70, "0"}, {71, "1"},
        {340, "A1"}, {340, "A2"},
        {0, "SORTENTSTABLE"}, {5, "E5"}, {330, "C"}, {100, "AcDbSortentsTable"}, {330, "1F"}, {331, "A2"},
        {5, "10"}, {331, "A1"}, {5, "20"},
        {0, "TABLESTYLE"}, {5, "E6"}, {330, "C"}, {100, "AcDbTableStyle"}, {3, "Standard"}, {70, "0"}, {71, "0"},
        {40, "1.5"}, {41, "0.75"}, {280, "0"}, {281, "1"},};
    // Each row's style: data, title, header (the title the largest, as files have it).
    for (const auto& [height, alignment, fill] : {std::tuple{"4.5", "2", "0"}, {"6.0", "5", "1"}, {"3.5", "8", "0"}}) {
        // These rows continue the TABLESTYLE record, so they have to be added before another code
        // 0 pair starts the next record. Code 7 opens each row.
        objects.insert(objects.end(), {{7, "Standard"}, {140, height}, {170, alignment}, {62, "0"}, {63, "7"},
                                       {283, fill}, {90, "4"}, {91, "0"}, {1, ""}});
        // The three codes step together: border 0 gives 274, 284 and 64, border 5 gives 279, 289
        // and 69. None of them meets the row's own 62, 63 or 283.
        for (int border = 0; border < 6; ++border)
            objects.insert(objects.end(), {{274 + border, "-2"}, {284 + border, "1"}, {64 + border, "0"}});
    }
    objects.insert(objects.end(), {
        {0, "MLEADERSTYLE"}, {5, "E7"}, {330, "C"}, {100, "AcDbMLeaderStyle"}, {179, "2"}, {170, "2"}, {171, "1"},
        {172, "0"}, {90, "2"}, {40, "0.0"}, {41, "0.0"}, {173, "2"}, {91, "-1056964608"}, {92, "-2"}, {290, "1"},
        {42, "2.0"}, {291, "1"}, {43, "8.0"}, {3, "Standard"}, {44, "4.0"}, {300, "Note"}, {342, "A1"},
        {174, "1"}, {45, "3.5"}, {343, "A2"}, {142, "2.5"}});
    std::vector<Pair> p = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"}};
    // A1 and A2 give the handles in the group, the sort table and the leader style something to
    // point at. The leader style's text style and block also point at these lines, so those two
    // checks are about the handle read, not the kind of object behind it.
    for (const char* h : {"A1", "A2"})
        p.insert(p.end(), {{0, "LINE"}, {5, h}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "0.0"},
                           {20, "0.0"}, {30, "0.0"}, {11, "1.0"}, {21, "1.0"}, {31, "0.0"}});
    p.insert(p.end(), {{0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}});
    p.insert(p.end(), objects.begin(), objects.end());
    p.insert(p.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    const std::string text = dxftest::asciiDxf(p);
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(text, "classes.dxf", report);
    ASSERT_TRUE(db) << report.error;

    auto* var = AcDbDictionaryVar::cast(objectOf(db.get(), "E0"));
    ASSERT_TRUE(var);
    EXPECT_EQ(var->value(), "2.5");
    auto* scale = AcDbScale::cast(objectOf(db.get(), "E1"));
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->scaleName(), "1:2");
    // The ratio is worked out from two fields: 1.0 in code 140 over 2.0 in code 141.
    EXPECT_DOUBLE_EQ(scale->ratio(), 0.5);
    auto* style = AcDbMlineStyle::cast(objectOf(db.get(), "E2"));
    ASSERT_TRUE(style);
    EXPECT_EQ(style->styleName(), "TWIN");
    EXPECT_EQ(style->elementOffsets(), (std::vector<double>{0.5, -0.5}));
    // Code 62 also stands before the element count, with the value 256. That one belongs to the
    // style as a whole and must not turn up as a first element colour.
    EXPECT_EQ(style->elementColors(), (std::vector<Adesk::Int32>{1, 2}));
    EXPECT_EQ(style->elementLinetypes(), (std::vector<std::string>{"BYLAYER", "DASHED"}));
    auto* image = AcDbRasterImageDef::cast(objectOf(db.get(), "E3"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sourceFileName(), "plan.png");
    // The record gives 640 in code 10 and 480 in code 20 and has no third coordinate, so z is 0.
    EXPECT_EQ(image->size(), AcGePoint3d(640, 480, 0));
    auto* group = AcDbGroup::cast(objectOf(db.get(), "E4"));
    ASSERT_TRUE(group);
    // The GROUP record holds no name, only the description in code 300. The name is the key under
    // which dictionary D lists E4.
    EXPECT_EQ(group->groupName(), "Doors");
    EXPECT_EQ(group->description(), "the doors");
    ASSERT_EQ(group->entityIds().size(), 2u);
    EXPECT_EQ(group->entityIds()[1].handle().value(), 0xA2u);
    auto* sort = AcDbSortentsTable::cast(objectOf(db.get(), "E5"));
    ASSERT_TRUE(sort);
    ASSERT_EQ(sort->entityIds().size(), 2u);
    // The pairs keep the order of the record, where A2 comes before A1. A table sorted by entity
    // handle would fail here.
    EXPECT_EQ(sort->entityIds()[0].handle().value(), 0xA2u);
    // Inside this record code 5 is a sort handle that follows its entity in code 331; the first
    // code 5, E5, is the object's own handle and stays out of the list.
    EXPECT_EQ(sort->sortHandles(), (std::vector<std::string>{"10", "20"}));
    auto* tableStyle = AcDbTableStyle::cast(objectOf(db.get(), "E6"));
    ASSERT_TRUE(tableStyle);
    EXPECT_DOUBLE_EQ(tableStyle->verticalCellMargin(), 0.75);
    // Codes 280 and 281 are given opposite values, so a mix-up of the title and header flags would
    // show.
    EXPECT_FALSE(tableStyle->isTitleSuppressed());
    EXPECT_TRUE(tableStyle->isHeaderSuppressed());
    const std::vector<AcDbTableStyle::RowStyle> rows = tableStyle->rowStyles();
    ASSERT_EQ(rows.size(), 3u);
    // The row type comes from the position of the row in the record: data, title, header. Index 1
    // is therefore the row with height 6.0 and fill 1.
    EXPECT_EQ(rows[1].rowType, AcDbTableStyle::kTitleRow);
    EXPECT_DOUBLE_EQ(rows[1].textHeight, 6.0);
    EXPECT_TRUE(rows[1].isFilled);
    EXPECT_EQ(rows[2].rowType, AcDbTableStyle::kHeaderRow);
    EXPECT_EQ(rows[2].alignment, 8);
    EXPECT_EQ(rows[2].textStyle, "Standard");
    // The fill colour is read from code 63 even though this row's fill flag is 0.
    EXPECT_EQ(rows[2].fillColor, 7);
    auto* leaderStyle = AcDbMLeaderStyle::cast(objectOf(db.get(), "E7"));
    ASSERT_TRUE(leaderStyle);
    EXPECT_EQ(leaderStyle->leaderLineType(), 2);
    EXPECT_DOUBLE_EQ(leaderStyle->doglegLength(), 8.0);
    // The record has no handle for an arrow symbol, and the handles in 342 and 343 must not be
    // taken for one.
    EXPECT_TRUE(leaderStyle->arrowSymbolId().isNull());
    EXPECT_DOUBLE_EQ(leaderStyle->textHeight(), 3.5);
    EXPECT_EQ(leaderStyle->textStyleId().handle().value(), 0xA1u);
    EXPECT_EQ(leaderStyle->defaultText(), "Note");
    EXPECT_EQ(leaderStyle->blockId().handle().value(), 0xA2u);
    EXPECT_DOUBLE_EQ(leaderStyle->scale(), 2.5);

    std::string saved, error;
    // Writing in the version the load reported keeps the two sides of the comparison in the same
    // format.
    ASSERT_TRUE(dxfWriteString(db.get(), report.version, saved, error)) << error;
    std::vector<Pair> back = dxftest::pairsOf(saved);
    for (const char* handle : {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7"}) {
        // Each record's own part, from its first marker, as it was.
        auto own = [&](const std::vector<Pair>& pairs) {
            std::vector<std::string> out;
            for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
                // A record is recognised by its code 0 pair followed at once by the wanted handle,
                // which is how the input above is laid out.
                if (pairs[i].code != 0 || pairs[i + 1].value != handle) continue;
                // Skipping to the first marker leaves the handle and the owner out of the
                // comparison.
                std::size_t j = i + 1;
                while (j < pairs.size() && pairs[j].code != 100) ++j;
                for (; j < pairs.size() && pairs[j].code != 0; ++j)
                    out.push_back(std::to_string(pairs[j].code) + "=" + pairs[j].value);
                break;
            }
            return out;
        };
        std::vector<std::string> before = own(p), after = own(back);
        // A handle found on neither side would give two empty lists, which compare as equal.
        EXPECT_FALSE(before.empty()) << handle;
        // Reals come back in the writer's shortest form.
        for (std::string& s : before) s = s.substr(0, s.find(".0") == std::string::npos ? s.size() : s.find(".0"));
        // Both sides get the same cut, so "140=1.0" and "140=1" both end as "140=1".
        for (std::string& s : after) s = s.substr(0, s.find(".0") == std::string::npos ? s.size() : s.find(".0"));
        EXPECT_EQ(before, after) << handle;
    }
}
