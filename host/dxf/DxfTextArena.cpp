/*
 * Copies texts into heap blocks that stay put when the list of blocks grows, so views hold until
 * reset(), which keeps the first block for reuse.
 */
#include "host/dxf/DxfTextArena.h"

#include <cstring>

std::string_view DxfTextArena::store(std::string_view text) {
    if (text.empty()) return {};
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < text.size()) {
        Block b;
        // A text longer than kBlockSize gets a block of exactly its size.
        b.size = text.size() > kBlockSize ? text.size() : kBlockSize;
        b.data = std::make_unique<char[]>(b.size);
        m_blocks.push_back(std::move(b));
    }
    Block& b = m_blocks.back();
    char* p = b.data.get() + b.used;
    std::memcpy(p, text.data(), text.size());
    b.used += text.size();
    return std::string_view(p, text.size());
}

void DxfTextArena::reset() {
    if (m_blocks.size() > 1) m_blocks.resize(1);
    if (!m_blocks.empty()) m_blocks.front().used = 0;
}
