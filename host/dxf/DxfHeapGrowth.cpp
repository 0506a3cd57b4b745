#include "host/dxf/DxfHeapGrowth.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>

#include "host/dxf/DxfUsableProcessors.h"

namespace {
constexpr std::size_t kLargeFile = 4 << 20;
constexpr int kGrowthStep = 64 << 20;
constexpr int kDefaultTopPad = 128 * 1024;  // the C library's own default
constexpr std::uintptr_t kHugePage = 2 << 20;
// Loads of files this large last long enough for mapping ahead to pay.
constexpr std::size_t kMappedAheadFile = 64 << 20;
// How far ahead of what the heap handed out its growth is mapped in: what
// a load leaves unused at the end is mapped for nothing.
constexpr std::uintptr_t kMappedAhead = 4 << 20;

// The end of what the heap handed out: its end less its free top part.
std::uintptr_t usedTop() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0)) - mallinfo2().keepcost;
}
}  // namespace

void DxfHeapGrowth::expect(std::size_t fileBytes) {
    if (m_engaged || fileBytes < kLargeFile) return;
    mallopt(M_TOP_PAD, kGrowthStep);
    m_top = currentTop();
    m_engaged = true;
    if (fileBytes >= kMappedAheadFile && dxfUsableProcessors() > 1) m_mapper = std::thread([this] { mapIn(); });
}

DxfHeapGrowth::~DxfHeapGrowth() {
    if (m_mapper.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            m_toMap.clear();
        }
        m_changed.notify_all();
        m_mapper.join();
    }
    if (m_engaged) mallopt(M_TOP_PAD, kDefaultTopPad);
}

std::uintptr_t DxfHeapGrowth::currentTop() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

// Only the whole huge pages of the new part: the rest may hold what the
// heap already handed out.
void DxfHeapGrowth::adviseNewPart() {
    const std::uintptr_t top = currentTop();
    if (top > m_top) {
        const std::uintptr_t from = (m_top + kHugePage - 1) & ~(kHugePage - 1);
        const std::uintptr_t to = top & ~(kHugePage - 1);
        if (to > from) {
            madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
            if (m_mapper.joinable()) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_toMap.emplace_back(from, to);
                m_changed.notify_all();
            }
        }
    }
    m_top = top;
}

// Mapping in is writing nothing: what the load wrote meanwhile stays, and a
// part the heap gave back meanwhile is refused and passed over.
void DxfHeapGrowth::mapIn() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_toMap.empty(); });
        if (m_stop) return;
        const auto [from, to] = m_toMap.front();
        m_toMap.erase(m_toMap.begin());
        lock.unlock();
        // A huge page at a time, so that the load's own faults on the same
        // part never wait long behind this thread, and never far ahead.
        for (std::uintptr_t p = from; p < to; p += kHugePage) {
            lock.lock();
            while (!m_stop && p >= usedTop() + kMappedAhead) m_changed.wait_for(lock, std::chrono::milliseconds(1));
            if (m_stop) return;
            lock.unlock();
            madvise(reinterpret_cast<void*>(p), kHugePage, MADV_POPULATE_WRITE);
        }
        lock.lock();
    }
}
