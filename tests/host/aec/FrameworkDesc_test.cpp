// The description base and its text services.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeScale3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/aec/AecDbEntity.h"
#include "host/aec/AecDesc.h"
#include "host/aec/AecRxClassDecorator.h"

constexpr double kPi = 3.14159265358979323846;

// A framework entity that tells itself apart by its length.
class FrameworkTestWall : public AecDbEntity {
    ACRX_DECLARE_MEMBERS(FrameworkTestWall)
public:
    // Zero means the wall has no text of its own.
    double length = 0;
    // An empty text makes AecDesc::descriptiveText fall back to the class name. The returned
    // pointer refers to the caller's string, so it holds only until that string changes.
    const char* getDescriptiveText(AecRmCString& text) const override {
        if (length > 0) text.Format("Wall %g", length);
        else text.Empty();
        return text.GetString();
    }
};

namespace {
// Keeps what arrives at the one text slot.
class RecordingDesc : public AecDesc {
public:
    // A null value is stored as "(null)", since a std::string cannot be built from a null pointer.
    // Overriding this one overload hides the base's others, and the using declaration below brings
    // them back for calls on this class.
    void stream(const char* label, const char* value) override { lines.emplace_back(label, value ? value : "(null)"); }
    using AecDesc::stream;
    // Kept in order of arrival, so comparing the list also checks the order of the lines.
    std::vector<std::pair<std::string, std::string>> lines;
};

// Each test gets a fresh drawing, made the working one, with units unlike those used when there is
// no drawing. A result in feet or in degrees and minutes therefore shows that the drawing's
// settings were read.
class FrameworkDesc : public ::testing::Test {
protected:
    void SetUp() override {
        db = std::make_unique<AcDbDatabase>(true, true);
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        db->setLunits(4);  // architectural
        // The meaning depends on the unit: quarter inches for architectural text, two decimals for
        // decimal text.
        db->setLuprec(2);
        db->setAunits(1);  // degrees, minutes, seconds
        db->setAuprec(4);
    }
    // Runs before the fixture's members are destroyed, so the host services are not left pointing
    // at a deleted database.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Adds a layer to the test drawing and returns its id with nothing left open, so that tests
    // can open the record in the mode they need. The checks are EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    AcDbObjectId addLayer(const char* name) {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(db->getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbLayerTableRecord;
        record->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, record), Acad::eOk);
        // The table owns the record once add succeeds, so it is closed here and not deleted.
        record->close();
        table->close();
        return id;
    }

    std::unique_ptr<AcDbDatabase> db;
};
}  // namespace

// Supplies the definitions for ACRX_DECLARE_MEMBERS, with AecDbEntity as the parent class.
AEC_RX_DEFINE_MEMBERS(FrameworkTestWall, AecDbEntity)

TEST_F(FrameworkDesc, MinusOneTakesTheWorkingDrawingsUnits) {
    AecRmCString text;
    struct Case {
        Aec::LinearUnit unit;
        int precision;
        const char* expected;
    } const distances[] = {
        {Aec::kLinearCurrent, -1, "1'-3 1/2\""},   // LUNITS 4, LUPREC 2
        {Aec::kLinearDecimal, -1, "15.50"},        // the unit given, the drawing's precision
        {Aec::kLinearCurrent, 0, "1'-4\""},        // the drawing's unit, the precision given
        {Aec::kLinearScientific, 3, "1.550E+01"},
    };
    // Unit and precision are replaced independently. 15.5 inches in the drawing's quarter inches
    // is 1'-3 1/2"; with precision 0 it rounds to 16 whole inches, which is 1'-4".
    for (const Case& c : distances)
        EXPECT_STREQ(AecDesc::textOfDistance(15.5, c.unit, c.precision, text), c.expected) << c.unit << c.precision;
    EXPECT_STREQ(AecDesc::textOfAngle(kPi / 4, Aec::kAngularCurrent, -1, text), "45d0'0\"");
    // The -1 is replaced by AUPREC 4 before formatting; AecUnitFormat::angle given -1 itself would
    // show 45.
    EXPECT_STREQ(AecDesc::textOfAngle(kPi / 4, Aec::kAngularDegrees, -1, text), "45.0000");
    EXPECT_STREQ(AecDesc::textOfPoint(AcGePoint2d(1.5, -2), Aec::kLinearDecimal, 2, text), "(1.50, -2.00)");
    EXPECT_STREQ(AecDesc::textOfPoint(AcGePoint3d(1.5, -2, 0), Aec::kLinearDecimal, 1, text), "(1.5, -2.0, 0.0)");
    EXPECT_STREQ(AecDesc::textOfVector(AcGeVector3d(0, 0, 1), Aec::kLinearDecimal, 0, text), "(0, 0, 1)");
    EXPECT_STREQ(AecDesc::textOfInt(-7, text), "-7");

    // Without a working drawing, what a new drawing shows.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // The fallback is decimal with four places for distances, and whole decimal degrees for
    // angles.
    EXPECT_STREQ(AecDesc::textOfDistance(15.5, Aec::kLinearCurrent, -1, text), "15.5000");
    EXPECT_STREQ(AecDesc::textOfAngle(kPi / 4, Aec::kAngularCurrent, -1, text), "45");
}

TEST_F(FrameworkDesc, ObjectTextsAndErrorTexts) {
    AecRmCString text;
    AcDbObjectId walls = addLayer("Walls");
    AcDbObject* layer = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(layer, walls, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(AecDesc::shortText(layer, text), "AcDbLayerTableRecord");
    EXPECT_STREQ(AecDesc::descriptiveText(layer, text), "AcDbLayerTableRecord \"Walls\"");
    layer->close();
    EXPECT_STREQ(AecDesc::shortText(nullptr, text), "(null)");
    EXPECT_STREQ(AecDesc::shortText(db.get(), text), "AcDbDatabase");

    // This wall lives on the stack and belongs to no drawing, so the texts have to come from the
    // object alone.
    FrameworkTestWall wall;
    // Length is still 0, so the wall leaves its text empty and the class name stands in.
    EXPECT_STREQ(AecDesc::descriptiveText(&wall, text), "FrameworkTestWall");
    wall.length = 3000;
    EXPECT_STREQ(AecDesc::descriptiveText(&wall, text), "Wall 3000");
    EXPECT_STREQ(AecDesc::shortText(&wall, text), "FrameworkTestWall");

    EXPECT_STREQ(AecDesc::errorText(Acad::eWasErased, text), "eWasErased");
    EXPECT_STREQ(AecDesc::errorText(Acad::eOk, text), "eOk");

    std::string printed;
    // The lambda holds a reference to the local string, so the output must be replaced before this
    // test returns.
    AcEdCommandLine::instance().setOutput([&](const std::string& s) { printed += s; });
    AecDesc::errorReport(Acad::eOnLockedLayer, "Open for write");
    AecDesc::errorReport(Acad::eNullObjectId);
    // eOk is not an error and prints nothing, and the call before it shows "Error" as the default
    // heading. That is why three calls give two lines.
    AecDesc::errorReport(Acad::eOk, "Nothing");
    AcEdCommandLine::instance().setOutput([](const std::string& s) { std::fputs(s.c_str(), stdout); });
    EXPECT_EQ(printed, "Open for write: eOnLockedLayer\nError: eNullObjectId\n");
}

TEST_F(FrameworkDesc, EveryStreamSlotReachesTheTextSlot) {
    AcDbObjectId walls = addLayer("Walls");
    AcDbObjectId gone = addLayer("Gone");
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, gone, AcDb::kForWrite), Acad::eOk);
    // An erased object keeps its id, but an ordinary open of it fails; the "Erased" line below
    // depends on this.
    object->erase();
    object->close();

    RecordingDesc desc;
    // A scale takes four lines: its label with an empty value, then one for each axis.
    desc.stream("Scale", AcGeScale3d(1, 2, 0.5), Aec::kLinearDecimal, 2);
    desc.streamDouble("Length", 15.5, Aec::kLinearCurrent, -1);
    desc.streamAngle("Rotation", kPi / 2, Aec::kAngularDegrees, 0);
    desc.streamInt("Count", 12);
    desc.streamBool("Closed", true);
    desc.streamHandle("Handle", AcDbHandle(0x2AF));
    desc.streamEntRef("Layer", walls);
    desc.streamEntRef("Erased", gone);          // not opened: no line
    desc.streamDictRecordRef("Record", walls);
    // A null id adds no line, whereas the null text after it does. Eleven calls thus give twelve
    // lines: two add none and the scale adds four.
    desc.streamEntRef("Null", AcDbObjectId::kNull);
    desc.stream("Note", nullptr);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Scale", ""}, {"X", "1.00"}, {"Y", "2.00"}, {"Z", "0.50"},
        {"Length", "1'-3 1/2\""},
        {"Rotation", "90"},
        {"Count", "12"},
        {"Closed", "Yes"},
        {"Handle", "2AF"},
        {"Layer", "AcDbLayerTableRecord \"Walls\""},
        {"Record", "AcDbLayerTableRecord \"Walls\""},
        {"Note", "(null)"},
    };
    EXPECT_EQ(desc.lines, expected);
    EXPECT_TRUE(desc.isKindOf(AecDesc::desc()));
    // RecordingDesc declares no runtime class of its own, so isA reports its base.
    EXPECT_STREQ(desc.isA()->name(), "AecDesc");
}
