/*
 * Holds the one shared rubber band: setNext leaves a shape for the next Scope, which shows it
 * while it lives.
 */
#include "host/ap/AcEdRubberBand.h"

AcEdRubberBand& AcEdRubberBand::current() {
    static AcEdRubberBand band;
    return band;
}

void AcEdRubberBand::setNext(Kind kind, const AcGePoint3d& arcStart) {
    m_next = kind;
    m_nextStart = arcStart;
}

AcEdRubberBand::Scope::Scope(const double* basePoint) {
    AcEdRubberBand& b = current();
    const Kind next = b.m_next;
    // Reset before the early return, so a request is spent even by a prompt without a base point.
    b.m_next = kLine;
    if (!basePoint || next == kNone) {
        b.m_kind = kNone;
        return;
    }
    const AcGePoint3d base(basePoint[0], basePoint[1], basePoint[2]);
    b.m_kind = next;
    if (next == kArc) {
        b.m_from = b.m_nextStart;
        b.m_through = base;
    } else {
        b.m_from = base;
    }
}

AcEdRubberBand::Scope::~Scope() { current().m_kind = kNone; }
