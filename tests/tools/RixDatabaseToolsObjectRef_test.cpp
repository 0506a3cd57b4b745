/*
 * Checks how an object id is turned into text: class name alone, or with handle or id, as the
 * display preference says. The fixture puts one dictionary into a database and closes it, and the
 * tests then change the preference or the object's state and format the same id again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RixDwgProbix.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "tests/support/InspectorTestSupport.h"
#include "tools/RixDatabaseTools.h"

namespace {

class RixObjectRefTest : public InspectorTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since it registers the class handlers and resets the
        // preferences.
        InspectorTest::SetUp();
        auto* dictionary = new AcDbDictionary;
        // Fills m_id, from which the expected handle text is taken below.
        m_db.addAcDbObject(m_id, dictionary);
        dictionary->close();
        char hex[17];
        m_id.handle().getIntoAsciiBuffer(hex);
        m_hex = hex;
    }
    std::string ref() {
        // The old text has to disappear, also when there is nothing to show.
        AecRmCString out("stale");
        return RixDatabaseTools::formatObjectIdRef(m_id, out);
    }
    AcDbDatabase m_db{false};
    AcDbObjectId m_id;
    std::string m_hex;
};

TEST_F(RixObjectRefTest, TheDisplayPreferenceChoosesTheForm) {
    RixDwgProbix* registry = RixDwgProbix::instance();
    EXPECT_EQ(ref(), "AcDbDictionary (Handle = " + m_hex + ")");

    registry->setObjectDisplay(RixDwgProbix::kNameAndId);
    char id[32];
    // The expected id is its 32-bit form, padded to eight digits in whichever base the integer
    // preference selects.
    std::snprintf(id, sizeof id, "0x%08x", m_id.asOldId());
    EXPECT_EQ(ref(), "AcDbDictionary (Id = " + std::string(id) + ")");
    registry->setIntDisplay(RixDwgProbix::kDecimal);
    std::snprintf(id, sizeof id, "%08u", m_id.asOldId());
    EXPECT_EQ(ref(), "AcDbDictionary (Id = " + std::string(id) + ")");

    registry->setObjectDisplay(RixDwgProbix::kNameOnly);
    EXPECT_EQ(ref(), "AcDbDictionary");
    // A stored value outside the dialog's choices gives the descriptive text.
    registry->setObjectDisplay(static_cast<RixDwgProbix::ObjectDisplayType>(7));
    EXPECT_EQ(ref(), "AcDbDictionary");
}

TEST_F(RixObjectRefTest, ErasedObjectsAreShownAndMissingOnesGiveNothing) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, m_id, AcDb::kForWrite), Acad::eOk);
    // Erasing needs the object open for write. After the close its id still leads to the erased
    // object, so the text is unchanged.
    object->erase();
    object->close();
    EXPECT_EQ(ref(), "AcDbDictionary (Handle = " + m_hex + ")");

    AecRmCString out("stale");
    EXPECT_STREQ(RixDatabaseTools::formatObjectIdRef(AcDbObjectId::kNull, out), "");
    out = "stale";
    // No object in this test has this id, so the result is empty, as for the null id.
    EXPECT_STREQ(RixDatabaseTools::formatObjectIdRef(AcDbObjectId::fromValue(0x7ffffff0), out), "");
}

}  // namespace
