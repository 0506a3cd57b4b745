/*
 * Keeps one linked list per key inside a single array of next-entry numbers, so appending needs no
 * search: adding 2, 5 and 9 under one key gives head 2, m_next[2] = 5, m_next[5] = 9 and tail 9.
 */
#include "ui/controls/RixTreeNodeIndex.h"

void RixTreeNodeIndex::add(std::uint64_t key, int entry) {
    if (entry < 0) return;
    if (static_cast<std::size_t>(entry) >= m_next.size()) m_next.resize(static_cast<std::size_t>(entry) + 1, kNone);
    Chain& chain = m_chains[key];
    if (chain.tail == kNone)
        chain.head = entry;
    else
        m_next[static_cast<std::size_t>(chain.tail)] = entry;
    chain.tail = entry;
}

int RixTreeNodeIndex::first(std::uint64_t key) const {
    auto it = m_chains.find(key);
    return it == m_chains.end() ? kNone : it->second.head;
}

void RixTreeNodeIndex::reserve(std::size_t entries) {
    m_chains.reserve(entries);
    m_next.reserve(entries);
}
