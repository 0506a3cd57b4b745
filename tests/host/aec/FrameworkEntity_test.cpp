// The framework's entity bases: description and anchoring.
#include <gtest/gtest.h>

#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/rx/AcRxClass.h"
#include "host/aec/AecDbDwgData.h"
#include "host/aec/AecDbGeo.h"
#include "host/aec/AecDbUtil.h"
#include "host/aec/AecDesc.h"

namespace {
// Counts the lines that describe() streams and drops their text, so a test can check how much was
// written without depending on the wording.
class CountingDesc : public AecDesc {
public:
    void stream(const char*, const char*) override { ++lines; }
    int lines = 0;
};

// Each test starts with a new drawing that holds a line, wall, and an AecDbGeo, door. Only ids are
// kept, so every step opens the object it needs and closes it again before the next one.
class FrameworkEntity : public ::testing::Test {
protected:
    void SetUp() override {
        db = std::make_unique<AcDbDatabase>(true, true);
        ASSERT_EQ(AecDbUtil::addToDatabase(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)), db.get(), &wall),
                  Acad::eOk);
        ASSERT_EQ(AecDbUtil::addToDatabase(new AecDbGeo, db.get(), &door), Acad::eOk);
    }
    // Hands back the status of setAnchorId instead of asserting on it, so that refused anchors can
    // be compared too. The door is closed before the return, which leaves it free for the next
    // open.
    Acad::ErrorStatus anchor(AcDbObjectId id) {
        AecDbGeo* geo = nullptr;
        EXPECT_EQ(acdbOpenObject(geo, door, AcDb::kForWrite), Acad::eOk);
        Acad::ErrorStatus es = geo->setAnchorId(id);
        geo->close();
        return es;
    }
    // The assertion leaves this function when the open fails, so fn runs only with an open door.
    // The door is open for read while fn runs.
    template <typename Fn>
    void readDoor(Fn&& fn) {
        AecDbGeo* geo = nullptr;
        ASSERT_EQ(acdbOpenObject(geo, door, AcDb::kForRead), Acad::eOk);
        fn(geo);
        geo->close();
    }

    std::unique_ptr<AcDbDatabase> db;
    AcDbObjectId wall, door;
};
}  // namespace

TEST_F(FrameworkEntity, AnAnchorIsQueriedCheckedAndFiled) {
    readDoor([](AecDbGeo* geo) {
        // The id starts out non-null, so the isNull check below proves that getAnchorId wrote to
        // it. A door without an anchor still answers eOk.
        AcDbObjectId id = AcDbObjectId::fromValue(1);
        EXPECT_EQ(geo->getAnchorId(id), Acad::eOk);
        EXPECT_TRUE(id.isNull());
        EXPECT_FALSE(geo->checkAnchor());
    });
    ASSERT_EQ(anchor(wall), Acad::eOk);
    readDoor([&](AecDbGeo* geo) {
        AcDbObjectId id;
        geo->getAnchorId(id);
        EXPECT_EQ(id, wall);
        EXPECT_TRUE(geo->checkAnchor());
        // The relations show the anchor as a hard pointer, and the wall as
        // referred to by the door.
        AecDbRelationService* relations = AecDbDwgData::forDatabase(db.get())->relationService();
        // The two arrays run in parallel: the code at the index of the wall's id tells the kind of
        // that one reference.
        AcDbObjectIdArray ids;
        AcArray<Adesk::Int32> codes;
        relations->getReferences(geo, ids, codes);
        ASSERT_TRUE(ids.contains(wall));
        EXPECT_EQ(codes[ids.find(wall)], AecDbRelationService::kHardPointer);
    });

    AcDbObject* line = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(line, wall, AcDb::kForWrite), Acad::eOk);
    // An anchor that was set and then erased must fail the check just as no anchor did at the
    // start.
    line->erase();
    line->close();
    readDoor([](AecDbGeo* geo) { EXPECT_FALSE(geo->checkAnchor()); });
}

TEST_F(FrameworkEntity, AnAnchorMustBeAnotherObjectOfTheDrawing) {
    AcDbDatabase other(true, true);
    AcDbObjectId foreign;
    ASSERT_EQ(AecDbUtil::addToDatabase(new AcDbLine, &other, &foreign), Acad::eOk);
    // The cases run in this order on the same door. The wall is anchored by the fourth and
    // released by the fifth; without the fourth, the null id read afterwards would not show that a
    // release took place.
    struct Case {
        AcDbObjectId anchor;
        Acad::ErrorStatus status;
    } const cases[] = {
        {door, Acad::eSelfReference},
        {foreign, Acad::eWrongDatabase},
        {AcDbObjectId::fromValue(0x7fffffff), Acad::eInvalidInput},
        {wall, Acad::eOk},
        {AcDbObjectId::kNull, Acad::eOk},  // released
    };
    for (const Case& c : cases) EXPECT_EQ(anchor(c.anchor), c.status) << c.anchor.asOldId();
    readDoor([](AecDbGeo* geo) {
        AcDbObjectId id;
        geo->getAnchorId(id);
        EXPECT_TRUE(id.isNull());
    });
    // Only a write open anchors.
    readDoor([&](AecDbGeo* geo) { EXPECT_EQ(geo->setAnchorId(wall), Acad::eNotOpenForWrite); });
}

TEST_F(FrameworkEntity, TheBaseDescribesNothingOfItsOwn) {
    readDoor([](AecDbGeo* geo) {
        CountingDesc desc;
        geo->describe(desc);
        EXPECT_EQ(desc.lines, 0);
        AecRmCString text;
        // With nothing described, the text for the door is its class name.
        EXPECT_STREQ(AecDesc::descriptiveText(geo, text), "AecDbGeo");
        EXPECT_TRUE(geo->isKindOf(AecDbEntity::desc()));
        EXPECT_TRUE(geo->isKindOf(AcDbEntity::desc()));
        // This pins the direct parent; isKindOf would also hold with a class in between.
        EXPECT_STREQ(AecDbGeo::desc()->myParent()->name(), "AecDbEntity");
    });
}
