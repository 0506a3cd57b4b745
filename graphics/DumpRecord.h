#pragma once
#include "host/db/resbuf/AcDbResbuf.h"

// One record of a binary dump read back: its opcode and its payload as a
// chain of value cells (RTLONG, RTSTR, RTREAL, RT3DPOINT; a transformation
// as a binary chunk of 16 doubles). The record owns the chain.
class DumpRecord {
public:
    DumpRecord() = default;
    ~DumpRecord() { clear(); }
    DumpRecord(const DumpRecord&) = delete;
    DumpRecord& operator=(const DumpRecord&) = delete;

    // Releases the chain.
    void clear() {
        acutRelRb(m_values);
        m_values = nullptr;
    }
    // The cell at `index` of the chain; null past its end.
    const resbuf* value(int index) const {
        const resbuf* cell = m_values;
        while (cell && index-- > 0) cell = cell->rbnext;
        return cell;
    }

    int m_opcode = 0;
    resbuf* m_values = nullptr;
};
