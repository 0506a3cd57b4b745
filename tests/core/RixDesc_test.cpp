/*
 * Checks how a description turns typed values into label and value pairs and gives them back by
 * index or as one text. The fixture makes its own database the working one, because the current
 * UCS, units and precision are taken from there while a value is streamed. Settings must therefore
 * be changed before the value they should affect is added.
 */
#include "core/RixDesc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeScale3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/rx/AcRxClass.h"
#include "tests/support/InspectorTestSupport.h"
#include "core/RixDwgProbix.h"

namespace {

class RixDescTest : public InspectorTest {
protected:
    void SetUp() override {
        InspectorTest::SetUp();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    }
    void TearDown() override {
        // The database is a member and is destroyed after this, so the host must stop pointing to
        // it first.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        InspectorTest::TearDown();
    }
    // The database owns the dictionary once it is added. It is closed here so that a later open,
    // for read or write, can succeed.
    AcDbObjectId addDictionary() {
        AcDbObjectId id;
        auto* dictionary = new AcDbDictionary;
        m_db.addAcDbObject(id, dictionary);
        dictionary->close();
        return id;
    }
    AcDbDatabase m_db{false};
    RixDesc m_desc;
};

TEST_F(RixDescTest, IsARegisteredClassDerivedFromTheFrameworkDescription) {
    ASSERT_NE(RixDesc::desc(), nullptr);
    EXPECT_STREQ(RixDesc::desc()->name(), "RixDesc");
    EXPECT_STREQ(RixDesc::desc()->myParent()->name(), "AecDesc");
    EXPECT_EQ(m_desc.isA(), RixDesc::desc());
}

TEST_F(RixDescTest, TextsArePairedWithTheirLabels) {
    m_desc.stream("Name", "Line");
    // Null texts are stored as empty ones and still take up index 1.
    m_desc.stream(nullptr, nullptr);
    m_desc.streamInt("Count", -7);
    EXPECT_EQ(descLines(m_desc), (std::vector<std::string>{"Name: Line", ": ", "Count: -7"}));
    // The old text proves that an index outside 0 to 2 empties the string instead of leaving it as
    // it was.
    AecRmCString out("stale");
    EXPECT_STREQ(m_desc.getLabel(-1, out), "");
    EXPECT_STREQ(m_desc.getValue(3, out), "");
    EXPECT_STREQ(m_desc.getLabel(2, out), "Count");
}

TEST_F(RixDescTest, FormattedTextPutsEachPairOnItsOwnLine) {
    AecRmCString out("stale");
    EXPECT_STREQ(m_desc.getFormattedText(out), "");
    m_desc.stream("Name", "Line");
    // The line break stands before a pair, not after it, so the text starts with one and does not
    // end with one.
    EXPECT_STREQ(m_desc.getFormattedText(out), "\r\nName \t: Line");
    m_desc.stream("Layer", "0");
    EXPECT_STREQ(m_desc.getFormattedText(out), "\r\nName \t: Line\r\nLayer \t: 0");
    m_desc.reset();
    EXPECT_EQ(m_desc.count(), 0);
    EXPECT_STREQ(m_desc.getFormattedText(out), "");
}

TEST_F(RixDescTest, AScaleIsFourPairs) {
    m_desc.stream("Scale factors", AcGeScale3d(1, 2.5, -3), Aec::kLinearDecimal, 2);
    EXPECT_EQ(descLines(m_desc),
              (std::vector<std::string>{"Scale factors: ", "X: 1.00", "Y: 2.50", "Z: -3.00"}));
}

TEST_F(RixDescTest, ThreeDimensionalPointsAreShownInTheCurrentUcs) {
    // With the origin at x = 10 the 3D point's 11 is shown as 11 - 10 = 1.0, while the 2D point
    // and both vectors keep 11.0.
    ASSERT_EQ(m_db.setUcsorg(AcGePoint3d(10, 0, 0)), Acad::eOk);
    m_desc.stream("P3", AcGePoint3d(11, 2, 3), Aec::kLinearDecimal, 1);
    m_desc.stream("P2", AcGePoint2d(11, 2), Aec::kLinearDecimal, 1);
    m_desc.stream("V3", AcGeVector3d(11, 2, 3), Aec::kLinearDecimal, 1);
    m_desc.stream("V2", AcGeVector2d(11, 2), Aec::kLinearDecimal, 1);
    EXPECT_EQ(descLines(m_desc), (std::vector<std::string>{"P3: (1.0, 2.0, 3.0)", "P2: (11.0, 2.0)",
                                                           "V3: (11.0, 2.0, 3.0)", "V2: (11.0, 2.0)"}));
}

TEST_F(RixDescTest, UnitsMinusOneAreTheWorkingDrawingsSettings) {
    ASSERT_EQ(m_db.setLuprec(2), Acad::eOk);
    ASSERT_EQ(m_db.setAunits(3), Acad::eOk);  // radians
    ASSERT_EQ(m_db.setAuprec(3), Acad::eOk);
    // A precision of -1 takes the drawing's own: LUPREC 2 gives 1.50, AUPREC 3 gives 0.500.
    m_desc.streamDouble("D", 1.5, Aec::kLinearCurrent, -1);
    m_desc.streamAngle("A", 0.5, Aec::kAngularCurrent, -1);
    EXPECT_EQ(descLines(m_desc), (std::vector<std::string>{"D: 1.50", "A: 0.500r"}));
}

// A description that sees only the text slot.
class TextOnlyDesc : public RixDesc {
public:
    // Both pointers must be non-null here, since they are joined into a std::string.
    void stream(const char* label, const char* value) override {
        seen.push_back(std::string(label) + "=" + value);
        RixDesc::stream(label, value);
    }
    using RixDesc::stream;
    std::vector<std::string> seen;
};

TEST_F(RixDescTest, ObjectReferencesFollowTheDisplayPreferenceAndSkipWhatDoesNotOpen) {
    const AcDbObjectId id = addDictionary();
    AcDbHandle handle = id.handle();
    // Sixteen hex digits of a 64-bit handle and the terminator.
    char hex[17];
    handle.getIntoAsciiBuffer(hex);
    TextOnlyDesc desc;
    desc.streamEntRef("Ref", id);
    RixDwgProbix::instance()->setObjectDisplay(RixDwgProbix::kNameOnly);
    desc.streamDictRecordRef("Entry", id);
    EXPECT_EQ(desc.seen, (std::vector<std::string>{"Ref=AcDbDictionary (Handle = " + std::string(hex) + ")",
                                                   "Entry=AcDbDictionary"}));

    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    // The id outlives the erase, but an ordinary open of it now fails, so no pair is added.
    object->erase();
    object->close();
    desc.streamDictRecordRef("Erased", id);
    desc.streamEntRef("Null", AcDbObjectId::kNull);
    EXPECT_EQ(desc.count(), 2);
}

}  // namespace
