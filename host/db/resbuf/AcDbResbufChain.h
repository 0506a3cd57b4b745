#pragma once
#include "host/db/resbuf/AcDbResbuf.h"

// Owns a result-buffer chain; copies are deep.
class AcDbResbufChain {
public:
    AcDbResbufChain() = default;
    explicit AcDbResbufChain(resbuf* adopted) : m_head(adopted) {}
    AcDbResbufChain(const AcDbResbufChain& other) : m_head(acutCopyRbChain(other.m_head)) {}
    AcDbResbufChain& operator=(const AcDbResbufChain& other);
    AcDbResbufChain(AcDbResbufChain&& other) noexcept : m_head(other.m_head) { other.m_head = nullptr; }
    AcDbResbufChain& operator=(AcDbResbufChain&& other) noexcept;
    ~AcDbResbufChain() { acutRelRb(m_head); }

    const resbuf* head() const { return m_head; }
    resbuf* head() { return m_head; }
    bool empty() const { return m_head == nullptr; }
    // Takes ownership of a chain, freeing the one held.
    void reset(resbuf* adopted = nullptr);
    // Appends one buffer (or chain) it then owns.
    void append(resbuf* rb);
    resbuf* release();

private:
    resbuf* m_head = nullptr;
};
