#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

// The entries of the drawing tree's node array grouped by what they stand
// for (an object id or a pointer), so a lookup by id visits only that id's
// entries, still in entry order. Entries are only ever appended; an entry
// that leaves the tree stays listed, and the caller skips it by its type.
class RixTreeNodeIndex {
public:
    static constexpr int kNone = -1;

    // Lists `entry` under `key`; entries must come in ascending order.
    void add(std::uint64_t key, int entry);
    // The first entry listed under `key`, kNone when there is none.
    int first(std::uint64_t key) const;
    // The entry after `entry` under the same key, kNone at the end.
    int next(int entry) const {
        return entry >= 0 && entry < static_cast<int>(m_next.size()) ? m_next[static_cast<std::size_t>(entry)] : kNone;
    }
    void reserve(std::size_t entries);

private:
    struct Chain {
        int head = kNone;
        int tail = kNone;
    };
    std::unordered_map<std::uint64_t, Chain> m_chains;
    std::vector<int> m_next;  // by entry; kNone for entries not listed or last
};
