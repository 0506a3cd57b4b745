#include "host/dxf/DxfHeapGrowth.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr std::size_t kLargeFile = 4 << 20;
constexpr int kGrowthStep = 64 << 20;
constexpr int kDefaultTopPad = 128 * 1024;  // the C library's own default
constexpr std::uintptr_t kHugePage = 2 << 20;
}  // namespace

void DxfHeapGrowth::expect(std::size_t fileBytes) {
    if (m_engaged || fileBytes < kLargeFile) return;
    mallopt(M_TOP_PAD, kGrowthStep);
    m_top = currentTop();
    m_engaged = true;
}

DxfHeapGrowth::~DxfHeapGrowth() {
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
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
    m_top = top;
}
