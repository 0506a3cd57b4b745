#pragma once
#include "host/ge/AcGePoint3d.h"

// What the point or distance prompt waiting now measures from, so that a
// drawing view can stretch a rubber band from it to the cursor: a line from
// the base point, a circle about it (a radius), or the arc from a first
// point through a second to the cursor. A prompt with a base point shows a
// line unless the command asked for another shape for that prompt.
class AcEdRubberBand {
public:
    enum Kind { kNone, kLine, kCircle, kArc };

    static AcEdRubberBand& current();

    Kind kind() const { return m_kind; }
    // kLine and kCircle: from(); kArc: from() and through().
    const AcGePoint3d& from() const { return m_from; }
    const AcGePoint3d& through() const { return m_through; }

    // The shape the next prompt with a base point shows; its base point is
    // the line's start or the circle's centre, or for an arc the second point.
    void setNext(Kind kind, const AcGePoint3d& arcStart = AcGePoint3d::kOrigin);

    // Shown while a prompt waits: set as it begins, cleared as it ends.
    class Scope {
    public:
        explicit Scope(const double* basePoint);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    Kind m_kind = kNone;
    AcGePoint3d m_from, m_through;
    Kind m_next = kLine;
    AcGePoint3d m_nextStart;
};
