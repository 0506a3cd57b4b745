#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The entries of the drawing tree's node array grouped by what they stand
// for (an object id or a pointer), so a lookup by id visits only that id's
// entries, still in entry order. Entries are only ever appended; an entry
// that leaves the tree stays listed, and the caller skips it by its type.
class RixTreeNodeIndex {
public:
    static constexpr int kNone = -1;
    // Dense keys (object ids, which number the host's id table from 0 up)
    // are found by their value; sparse ones (pointers) by hashing.
    enum class Keys { kDense, kSparse };

    explicit RixTreeNodeIndex(Keys keys) : m_dense(keys == Keys::kDense) {}

    // Lists `entry` under `key`; entries must come in ascending order.
    void add(std::uint64_t key, int entry);
    // The first entry listed under `key`, kNone when there is none.
    int first(std::uint64_t key) const;
    // The entry after `entry` under the same key, kNone at the end.
    int next(int entry) const {
        return entry >= 0 && entry < static_cast<int>(m_next.size()) ? m_next[static_cast<std::size_t>(entry)] : kNone;
    }

private:
    struct Chain {
        int head = kNone;
        int tail = kNone;
    };
    // Dense keys beyond this go to the hash map, so a stray value cannot
    // make the array huge.
    static constexpr std::uint64_t kDenseLimit = std::uint64_t{1} << 26;
    // Dense chains are kept in pages made when a key of theirs comes: a tree
    // of a late drawing, whose ids are all high, costs the pages it uses,
    // not a chain for every id below them.
    static constexpr unsigned kPageBits = 12;
    static constexpr std::size_t kPageSize = std::size_t{1} << kPageBits;

    Chain& chainOf(std::uint64_t key);

    bool m_dense;
    std::vector<std::unique_ptr<Chain[]>> m_densePages;  // by key's page, for dense keys below the limit
    std::unordered_map<std::uint64_t, Chain> m_chains;
    std::vector<int> m_next;  // by entry; kNone for entries not listed or last
};
