#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// While a large drawing loads, the heap grows in large steps backed by huge
// pages. A load allocates some hundred bytes per object, all of it new
// memory, and each new 4 KB page of it costs a page fault and TLB misses; in
// a virtual machine that was a third of the load. Once expect() is told of a
// large file, the heap's growth is asked for in large steps and each new step
// is marked for huge pages before it is touched, so one fault maps 2 MB; a
// thread of its own then maps the step in (the system clears each page it
// maps), so that on a machine of several processors the load mostly finds
// its new memory ready. Small files are left alone: a huge page costs more to
// clear than they use. follow() is called as the load goes; the heap
// settings return to their defaults when the object ends.
class DxfHeapGrowth {
public:
    DxfHeapGrowth() = default;
    ~DxfHeapGrowth();
    DxfHeapGrowth(const DxfHeapGrowth&) = delete;
    DxfHeapGrowth& operator=(const DxfHeapGrowth&) = delete;

    // The load reads a file of this many bytes.
    void expect(std::size_t fileBytes);
    // Marks what the heap grew by since the last call. Cheap when it did not.
    void follow() {
        if (m_engaged && currentTop() != m_top) adviseNewPart();
    }

private:
    static std::uintptr_t currentTop();
    void adviseNewPart();
    void mapIn();

    bool m_engaged = false;
    std::uintptr_t m_top = 0;  // the heap's end when last followed
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> m_toMap;  // ranges for the thread
    bool m_stop = false;
    std::thread m_mapper;
};
