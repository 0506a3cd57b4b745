#include <gtest/gtest.h>

#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbStub.h"

// The id table grows in pages; ids made across several of them must keep
// their own stub, and a stub taken early must stay where it was.
TEST(IdTable, StubsKeepTheirPlaceAndContentAsTheTableGrows) {
    AcDbDatabase db;
    AcDbIdTable& table = AcDbIdTable::instance();
    const AcDbObjectId first = db.clayer();
    AcDbStub* firstStub = table.stub(first);
    ASSERT_NE(firstStub, nullptr);
    const std::uint32_t dbIndex = firstStub->database;

    std::vector<AcDbObjectId> ids;
    for (std::uint64_t handle = 1; handle <= 3 * 4096 + 7; ++handle) ids.push_back(table.newStub(dbIndex, handle));

    EXPECT_EQ(table.stub(first), firstStub);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) ASSERT_EQ(ids[i].asOldId(), ids[i - 1].asOldId() + 1);
        const AcDbStub* s = table.stub(ids[i]);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->handle, i + 1);
        EXPECT_EQ(ids[i].database(), &db);
        EXPECT_EQ(s->object, nullptr);
    }
    // Past the last stub made and the null id name nothing.
    EXPECT_EQ(table.stub(AcDbObjectId::fromValue(ids.back().asOldId() + 1)), nullptr);
    EXPECT_EQ(table.stub(AcDbObjectId::fromValue(ids.back().asOldId() + 5000)), nullptr);
    EXPECT_EQ(table.stub(AcDbObjectId::kNull), nullptr);
    // The database knows nothing of these stubs, so they are retired here.
    for (const AcDbObjectId& id : ids) table.stub(id)->database = 0;
}
