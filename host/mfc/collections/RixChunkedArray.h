#pragma once
// An array that grows in fixed chunks: its elements never move as it grows,
// so adding one costs the same at any size and never copies those before
// it (a vector of a million tree nodes moves them all at each doubling),
// and the chunks are small enough for the heap to reuse.
#include <cstddef>
#include <utility>
#include <vector>

template <typename T, std::size_t ChunkBits = 10>
class RixChunkedArray {
public:
    static constexpr std::size_t kChunk = std::size_t{1} << ChunkBits;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](std::size_t i) { return m_chunks[i >> ChunkBits][i & (kChunk - 1)]; }
    const T& operator[](std::size_t i) const { return m_chunks[i >> ChunkBits][i & (kChunk - 1)]; }
    T& back() { return (*this)[m_size - 1]; }

    void push_back(T value) {
        if ((m_size & (kChunk - 1)) == 0) {
            if (m_size >> ChunkBits == m_chunks.size()) m_chunks.emplace_back();
            m_chunks[m_size >> ChunkBits].reserve(kChunk);
        }
        m_chunks[m_size >> ChunkBits].push_back(std::move(value));
        ++m_size;
    }
    void pop_back() {
        m_chunks[(m_size - 1) >> ChunkBits].pop_back();
        --m_size;
        if ((m_size & (kChunk - 1)) == 0) m_chunks.resize(m_size >> ChunkBits);
    }
    // In the middle the elements after `i` move by one, as in a vector.
    void insert(std::size_t i, T value) {
        push_back(std::move(value));
        for (std::size_t k = m_size - 1; k > i; --k) std::swap((*this)[k], (*this)[k - 1]);
    }
    void erase(std::size_t i) {
        for (std::size_t k = i; k + 1 < m_size; ++k) std::swap((*this)[k], (*this)[k + 1]);
        pop_back();
    }
    void clear() {
        std::vector<std::vector<T>>().swap(m_chunks);
        m_size = 0;
    }

private:
    std::vector<std::vector<T>> m_chunks;  // each reserved to kChunk, so never reallocated
    std::size_t m_size = 0;
};
