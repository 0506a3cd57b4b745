/*
 * Checks the data lists that acdbEntGet and acdbEntGetX give for an entity, and acdbEntDel, which
 * switches an entity between erased and present. Lists are turned into text by describe, so a
 * whole list can be compared at once, order included. Each list returned or built belongs to the
 * test and is released with acutRelRb.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/resbuf/AcDbEntGet.h"
#include "tests/host/db/DbTestSupport.h"

namespace {
// "code=value" per buffer, names as the handle they stand for.
std::vector<std::string> describe(const resbuf* rb) {
    std::vector<std::string> out;
    for (; rb; rb = rb->rbnext) {
        std::string v = std::to_string(rb->restype) + "=";
        // The restype decides which member of the value union may be read. Code -3 only opens the
        // extended data and has no value. Reals print with six decimals, so 2.5 becomes
        // "40=2.500000".
        switch (rb->restype) {
            case -3: break;
            case -1:
            case 330:
            case 360: v += "#" + handleText(AcDbObjectId::fromValue(std::uint32_t(rb->resval.rlname[0]))); break;
            case 0: case 1: case 5: case 8: case 100: case 102: case 1000: case 1001:
                v += rb->resval.rstring;
                break;
            case 40: case 50: case 1040: v += std::to_string(rb->resval.rreal); break;
            default: v += std::to_string(rb->resval.rint);
        }
        out.push_back(v);
    }
    return out;
}

// Builds one buffer for each name and links them in the order given; no names give a null list.
// The caller releases the result.
resbuf* apps(std::initializer_list<const char*> names) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const char* n : names) {
        *tail = acutBuildList(RTSTR, n, RTNONE);
        // Moves on to the link field of the buffer just added, so the next one is attached there
        // without a special case for the first.
        tail = &(*tail)->rbnext;
    }
    return head;
}
}  // namespace

TEST(EntGet, DataListWithExtendedDataOfTheApplicationsAsked) {
    AcDbDatabase db;
    AcDbObjectId id = appendTestEntity(db, 2.5);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    resbuf* xdata = acutBuildList(1001, "APP1", 1000, "one", 1001, "APP2", 1040, 2.0, 1000, "two", RTNONE);
    ASSERT_EQ(object->setXData(xdata), Acad::eOk);
    // The list is released at once, so the object must have its own copy for the later reads to
    // find.
    acutRelRb(xdata);
    ASSERT_EQ(object->createExtensionDictionary(), Acad::eOk);
    AcDbObjectId dict = object->extensionDictionary();
    object->close();

    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
    // Handles are read at run time, since the expected text cannot know them beforehand.
    const std::string h = handleText(id), owner = handleText(db.modelSpaceId()), d = handleText(dict);
    const std::string right = std::to_string(std::numbers::pi / 2);
    const std::vector<std::string> head = {"-1=#" + h, "0=RIXTESTENTITY", "5=" + h, "102={ACAD_XDICTIONARY",
                                           "360=#" + d, "102=}", "330=#" + owner, "100=AcDbEntity", "8=0",
                                           "100=RixTestEntity", "40=2.500000", "50=" + right};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };

    struct Case {
        const char* what;
        resbuf* apps;
        std::vector<std::string> expected;
    };
    // Application names match without regard to case and may hold wildcards: "A?P1" finds APP1.
    // When nothing matches, as with "OTHER", even the -3 marker is left out and the list equals
    // the plain one.
    Case cases[] = {
        {"no applications", nullptr, head},
        {"every application", apps({"*"}),
         with({"-3=", "1001=APP1", "1000=one", "1001=APP2", "1040=2.000000", "1000=two"})},
        {"one, in other letter case", apps({"app2"}), with({"-3=", "1001=APP2", "1040=2.000000", "1000=two"})},
        {"a pattern and a name", apps({"NONE", "A?P1"}), with({"-3=", "1001=APP1", "1000=one"})},
        {"none that has data", apps({"OTHER"}), head},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        resbuf* list = acdbEntGetX(name, c.apps);
        EXPECT_EQ(describe(list), c.expected);
        acutRelRb(list);
        acutRelRb(c.apps);
    }
    resbuf* plain = acdbEntGet(name);
    EXPECT_EQ(describe(plain), head);
    acutRelRb(plain);

    // A data list is read whatever the object's open state.
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    plain = acdbEntGet(name);
    EXPECT_NE(plain, nullptr);
    acutRelRb(plain);
    object->close();

    // The same call works both ways: the first erases the entity, after which it has no data list,
    // and the second brings it back. The object was closed just before.
    EXPECT_EQ(acdbEntDel(name), RTNORM);
    EXPECT_TRUE(id.isErased());
    EXPECT_EQ(acdbEntGet(name), nullptr);
    EXPECT_EQ(acdbEntDel(name), RTNORM);
    EXPECT_FALSE(id.isErased());

    AcDbObjectId back;
    ASSERT_EQ(acdbGetObjectId(back, name), Acad::eOk);
    EXPECT_EQ(back, id);
}
