#pragma once
#include <cstdint>

// While a drawing loads, the heap grows in large steps backed by huge pages.
// A load allocates some hundred bytes per object, all of it new memory, and
// touching each new 4 KB page of it costs a page fault; in a virtual machine
// these faults were a third of the load. The heap's growth is asked for in
// large steps and each new step is marked for huge pages before it is
// touched, so one fault maps 2 MB. follow() is called as the load goes; the
// heap settings return to their defaults when the object ends.
class DxfHeapGrowth {
public:
    DxfHeapGrowth();
    ~DxfHeapGrowth();
    DxfHeapGrowth(const DxfHeapGrowth&) = delete;
    DxfHeapGrowth& operator=(const DxfHeapGrowth&) = delete;

    // Marks what the heap grew by since the last call. Cheap when it did not.
    void follow() {
        if (currentTop() != m_top) adviseNewPart();
    }

private:
    static std::uintptr_t currentTop();
    void adviseNewPart();

    std::uintptr_t m_top = 0;  // the heap's end when last followed
};
