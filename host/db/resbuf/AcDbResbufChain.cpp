/*
 * Implements the owning side of the chain: assignment and reset free what was held, release gives
 * it up unfreed.
 */
#include "host/db/resbuf/AcDbResbufChain.h"

AcDbResbufChain& AcDbResbufChain::operator=(const AcDbResbufChain& other) {
    if (this != &other) reset(acutCopyRbChain(other.m_head));
    return *this;
}

AcDbResbufChain& AcDbResbufChain::operator=(AcDbResbufChain&& other) noexcept {
    if (this != &other) {
        reset(other.m_head);
        other.m_head = nullptr;
    }
    return *this;
}

void AcDbResbufChain::reset(resbuf* adopted) {
    // Adopting the chain already held would free it and keep a dangling pointer.
    if (adopted == m_head) return;
    acutRelRb(m_head);
    m_head = adopted;
}

void AcDbResbufChain::append(resbuf* rb) {
    if (!rb) return;
    // Walks to the end on each call, so appending slows as the chain grows.
    resbuf** tail = &m_head;
    while (*tail) tail = &(*tail)->rbnext;
    *tail = rb;
}

resbuf* AcDbResbufChain::release() {
    resbuf* head = m_head;
    m_head = nullptr;
    return head;
}
