#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/controls/RixTreeNodeIndex.h"

namespace {

std::vector<int> entriesOf(const RixTreeNodeIndex& index, std::uint64_t key) {
    std::vector<int> entries;
    for (int e = index.first(key); e != RixTreeNodeIndex::kNone; e = index.next(e)) entries.push_back(e);
    return entries;
}

}  // namespace

TEST(RixTreeNodeIndex, EachKeyListsItsEntriesInOrderAcrossPagesAndKinds) {
    // Keys on both sides of page edges, a lone high one, one past the dense
    // range, and keys never added (in a page that exists and in one that does not).
    const std::uint64_t keys[] = {0, 4095, 4096, 4097, 3000000, std::uint64_t{1} << 26, std::uint64_t{1} << 40};
    RixTreeNodeIndex dense(RixTreeNodeIndex::Keys::kDense), sparse(RixTreeNodeIndex::Keys::kSparse);
    int entry = 0;
    for (int round = 0; round < 3; ++round)
        for (std::uint64_t key : keys) {
            dense.add(key, entry);
            sparse.add(key, entry);
            ++entry;
        }
    const int n = static_cast<int>(std::size(keys));
    for (int k = 0; k < n; ++k) {
        const std::vector<int> expected{k, k + n, k + 2 * n};
        EXPECT_EQ(entriesOf(dense, keys[k]), expected) << keys[k];
        EXPECT_EQ(entriesOf(sparse, keys[k]), expected) << keys[k];
    }
    for (std::uint64_t absent : {std::uint64_t{1}, std::uint64_t{4098}, std::uint64_t{2999999}, std::uint64_t{9000000}}) {
        EXPECT_EQ(dense.first(absent), RixTreeNodeIndex::kNone) << absent;
        EXPECT_EQ(sparse.first(absent), RixTreeNodeIndex::kNone) << absent;
    }
    EXPECT_EQ(dense.next(-1), RixTreeNodeIndex::kNone);
    EXPECT_EQ(dense.next(entry + 5), RixTreeNodeIndex::kNone);
}
