#include "ui/controls/RixTreeNodeIndex.h"

#include <algorithm>

RixTreeNodeIndex::Chain& RixTreeNodeIndex::chainOf(std::uint64_t key) {
    if (!m_dense || key >= kDenseLimit) return m_chains[key];
    const auto value = static_cast<std::size_t>(key);
    if (value >= m_denseChains.size()) m_denseChains.resize(std::max(value + 1, m_denseChains.size() * 2));
    return m_denseChains[value];
}

void RixTreeNodeIndex::add(std::uint64_t key, int entry) {
    if (entry < 0) return;
    if (static_cast<std::size_t>(entry) >= m_next.size()) m_next.resize(static_cast<std::size_t>(entry) + 1, kNone);
    Chain& chain = chainOf(key);
    if (chain.tail == kNone)
        chain.head = entry;
    else
        m_next[static_cast<std::size_t>(chain.tail)] = entry;
    chain.tail = entry;
}

int RixTreeNodeIndex::first(std::uint64_t key) const {
    if (m_dense && key < kDenseLimit)
        return key < m_denseChains.size() ? m_denseChains[static_cast<std::size_t>(key)].head : kNone;
    auto it = m_chains.find(key);
    return it == m_chains.end() ? kNone : it->second.head;
}
