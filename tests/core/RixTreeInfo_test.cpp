/*
 * Checks the two words a RixTreeInfo holds: the first packs the type into its low byte with flags
 * above it, the second is an object id or a pointer. The tests change one word and read both back,
 * since flags() returns the type bits as well.
 */
#include "core/RixTreeInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(RixTreeInfoTest, ConstructionSetsTypeAndValue) {
    const RixTreeInfo text(RixTreeInfo::kText);
    EXPECT_EQ(text.type(), RixTreeInfo::kText);
    EXPECT_EQ(text.flags(), 0u);
    EXPECT_TRUE(text.objectId().isNull());

    const RixTreeInfo object(RixTreeInfo::kObjectId, AcDbObjectId::fromValue(0x1234));
    EXPECT_EQ(object.type(), RixTreeInfo::kObjectId);
    EXPECT_EQ(object.objectId().asOldId(), 0x1234u);

    // A pointer of this host keeps all its bits.
    void* pointer = reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x7f12345678abULL));
    // The pointer takes 47 bits; a second word of 32 bits would leave 0x345678ab.
    const RixTreeInfo transient(RixTreeInfo::kTransient, pointer);
    EXPECT_EQ(transient.getPointer(), pointer);
}

TEST(RixTreeInfoTest, FlagsShareTheFirstWordWithTheType) {
    RixTreeInfo info(RixTreeInfo::kObjectId, AcDbObjectId::fromValue(9));
    info.setFlags(0x300, true);
    // kObjectId is 1, so 0x300 set over it reads 0x301; clearing 0x100 then leaves 0x201.
    EXPECT_EQ(info.flags(), 0x301u);
    EXPECT_EQ(info.type(), RixTreeInfo::kObjectId);
    info.setFlags(0x100, false);
    EXPECT_EQ(info.flags(), 0x201u);
    // The mask covers the type byte too.
    info.setFlags(0x0f, false);
    EXPECT_EQ(info.type(), RixTreeInfo::kText);
}

TEST(RixTreeInfoTest, EqualityIgnoresFlagsButNotTypeOrValue) {
    RixTreeInfo a(RixTreeInfo::kObjectId, AcDbObjectId::fromValue(5));
    RixTreeInfo b(RixTreeInfo::kObjectId, AcDbObjectId::fromValue(5));
    b.setFlags(0x8000, true);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == RixTreeInfo(RixTreeInfo::kObjectId, AcDbObjectId::fromValue(6)));
    // The same number 5 in the second word, so the type alone tells them apart.
    EXPECT_FALSE(a == RixTreeInfo(RixTreeInfo::kTransient, reinterpret_cast<void*>(5)));
    EXPECT_TRUE(RixTreeInfo(RixTreeInfo::kText) == RixTreeInfo(RixTreeInfo::kText));
}

TEST(RixTreeInfoTest, AZombieKeepsFlagsAndIdButNoLongerMatchesItsType) {
    RixTreeInfo info(RixTreeInfo::kObjectId, AcDbObjectId::fromValue(42));
    info.setFlags(0x400, true);
    const RixTreeInfo live = info;
    info.makeZombie();
    EXPECT_EQ(info.type(), RixTreeInfo::kZombie);
    // The type byte goes from 1 to 5 and the 0x400 above it stays.
    EXPECT_EQ(info.flags(), 0x405u);
    EXPECT_EQ(info.objectId().asOldId(), 42u);
    EXPECT_FALSE(info == live);
}

TEST(RixTreeInfoTest, SettersReplaceTheSecondWord) {
    RixTreeInfo info(RixTreeInfo::kDocument, reinterpret_cast<void*>(0x10));
    info.setPointer(reinterpret_cast<void*>(0x20));
    EXPECT_EQ(info.getPointer(), reinterpret_cast<void*>(0x20));
    // The type is still that of a document: the setters take an id or a pointer whatever the type
    // says.
    info.setObjectId(AcDbObjectId::fromValue(3));
    EXPECT_EQ(info.objectId().asOldId(), 3u);
    EXPECT_EQ(info.rawValue(), 3u);
}

}  // namespace
