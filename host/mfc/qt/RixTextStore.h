#pragma once
// The texts of a control's items, packed into large chunks that never
// move: storing one costs no allocation of its own and never copies the
// texts stored before it. A removed text's bytes stay until the owner
// copies what is left into a fresh store (wasteful() tells when).
// Internal to the window layer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class RixTextStore {
public:
    struct Ref {
        std::uint32_t chunk = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    Ref store(std::string_view text);
    std::string_view view(const Ref& ref) const {
        return ref.length ? std::string_view(m_chunks[ref.chunk].get() + ref.offset, ref.length) : std::string_view();
    }
    void release(const Ref& ref) { m_wasted += ref.length; }
    // More than half of a sizeable store is removed texts.
    bool wasteful() const { return m_wasted > (std::size_t{1} << 20) && m_wasted > m_stored / 2; }
    void clear();

private:
    static constexpr std::size_t kChunk = std::size_t{64} << 10;

    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::size_t m_used = 0;      // bytes used of the last chunk
    std::size_t m_capacity = 0;  // its size
    std::size_t m_stored = 0;
    std::size_t m_wasted = 0;
};
