/*
 * Checks an array and two maps by comparing sizes, contents and return values after short runs of
 * edits. The array case carries one object through its steps, so an expectation holds only after
 * the edits above it. The map cases walk entries through a position that each read moves forward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/mfc/collections/CArray.h"
#include "host/mfc/collections/CMap.h"
#include "host/mfc/collections/CMapStringToPtr.h"

namespace {

TEST(Collections, ArrayInsertRemoveAndGrowth) {
    CArray<int, int> a;
    a.SetSize(0, 200);
    for (int i = 0; i < 1000; ++i) a.Add(i);
    EXPECT_EQ(a.GetSize(), 1000);
    // Two copies of -1 go in front, giving -1, -1, 0, 1 and so on, so the cut at index 3 leaves
    // -1, -1, 0.
    a.InsertAt(0, -1, 2);
    a.RemoveAt(3, 5000);  // more than there is: up to the end
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[0], -1);
    EXPECT_EQ(a[2], 0);
    a.SetAtGrow(5, 9);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a[4], 0);
    a.RemoveAt(10);  // outside: nothing
    EXPECT_EQ(a.GetUpperBound(), 5);
}

TEST(Collections, MapsIterateInInsertionOrderAndForgetRemovedKeys) {
    CMap<int, int&, std::string, const std::string&> map(10);
    map.InitHashTable(17);
    for (int k : {5, 1, 9}) map[k] = "v" + std::to_string(k);
    // The key argument is a non-const reference, so a key must be a variable; this one holds 1.
    int two = 1;
    EXPECT_TRUE(map.RemoveKey(two));
    EXPECT_FALSE(map.RemoveKey(two));
    // Key 1 comes back as a new entry behind 9, not in its old place.
    map[two] = "again";
    std::vector<int> keys;
    POSITION p = map.GetStartPosition();
    while (p) {
        int k;
        std::string v;
        map.GetNextAssoc(p, k, v);
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<int>{5, 9, 1}));
    std::string value;
    int nine = 9;
    EXPECT_TRUE(map.Lookup(nine, value));
    EXPECT_EQ(value, "v9");

    CMapStringToPtr views(10);
    int summary = 0;
    views.SetAt("Summary", &summary);
    void* found = nullptr;
    EXPECT_TRUE(views.Lookup("Summary", found));
    EXPECT_EQ(found, &summary);
    EXPECT_FALSE(views.Lookup("summary", found));  // letter case counts
    EXPECT_FALSE(views.Lookup(nullptr, found));
    POSITION q = views.GetStartPosition();
    std::string name;
    views.GetNextAssoc(q, name, found);
    EXPECT_EQ(name, "Summary");
    EXPECT_EQ(q, nullptr);
}

}  // namespace
