/*
 * Appends each text to the last chunk, opening a new chunk when it does not fit, and hands back
 * chunk, offset and length to find it by.
 */
#include "host/mfc/qt/RixTextStore.h"

#include <algorithm>
#include <cstring>

RixTextStore::Ref RixTextStore::store(std::string_view text) {
    if (text.empty()) return Ref{};
    // Left-over bytes are given up: with 65530 of 65536 used, a 10-byte text starts a new chunk.
    if (m_chunks.empty() || m_capacity - m_used < text.size()) {
        // A text longer than a chunk gets one of its own size.
        m_capacity = std::max(kChunk, text.size());
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(m_capacity));
        m_used = 0;
    }
    const Ref ref{static_cast<std::uint32_t>(m_chunks.size() - 1), static_cast<std::uint32_t>(m_used),
                  static_cast<std::uint32_t>(text.size())};
    std::memcpy(m_chunks.back().get() + m_used, text.data(), text.size());
    m_used += text.size();
    m_stored += text.size();
    return ref;
}

void RixTextStore::clear() {
    std::vector<std::unique_ptr<char[]>>().swap(m_chunks);
    m_used = m_capacity = m_stored = m_wasted = 0;
}
