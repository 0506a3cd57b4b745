/*
 * Keeps one singly linked list of entry numbers per key, threaded through the shared m_next, so
 * appending takes no walk along the list.
 */
#include "ui/controls/RixTreeNodeIndex.h"

RixTreeNodeIndex::Chain& RixTreeNodeIndex::chainOf(std::uint64_t key) {
    if (!m_dense || key >= kDenseLimit) return m_chains[key];
    const auto page = static_cast<std::size_t>(key >> kPageBits);
    if (page >= m_densePages.size()) m_densePages.resize(page + 1);
    if (!m_densePages[page]) m_densePages[page] = std::make_unique<Chain[]>(kPageSize);
    // Key 5000 is slot 904 of page 1, as 5000 = 4096 + 904.
    return m_densePages[page][static_cast<std::size_t>(key) & (kPageSize - 1)];
}

void RixTreeNodeIndex::add(std::uint64_t key, int entry) {
    if (entry < 0) return;
    if (static_cast<std::size_t>(entry) >= m_next.size()) m_next.resize(static_cast<std::size_t>(entry) + 1, kNone);
    // An entry may be listed only once: adding the tail again would link it to itself, and a walk
    // with next() would never end.
    Chain& chain = chainOf(key);
    if (chain.tail == kNone)
        chain.head = entry;
    else
        m_next[static_cast<std::size_t>(chain.tail)] = entry;
    chain.tail = entry;
}

int RixTreeNodeIndex::first(std::uint64_t key) const {
    if (m_dense && key < kDenseLimit) {
        const auto page = static_cast<std::size_t>(key >> kPageBits);
        return page < m_densePages.size() && m_densePages[page]
                   ? m_densePages[page][static_cast<std::size_t>(key) & (kPageSize - 1)].head
                   : kNone;
    }
    auto it = m_chains.find(key);
    return it == m_chains.end() ? kNone : it->second.head;
}
