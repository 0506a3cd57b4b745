/*
 * Reduces the lines sent to it to a running box, whose corners describe the drawing only once
 * isEmpty has turned false.
 */
#pragma once
#include "host/ge/AcGePoint3d.h"
#include "host/gi/AcGiStreamSink.h"

// Collects the box around every line it receives.
class AcGiExtentsSink : public AcGiStreamSink {
public:
    void wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) override;
    bool isEmpty() const { return m_empty; }
    const AcGePoint3d& minPoint() const { return m_min; }
    const AcGePoint3d& maxPoint() const { return m_max; }

private:
    void add(const AcGePoint3d& p);
    bool m_empty = true;
    AcGePoint3d m_min, m_max;
};
