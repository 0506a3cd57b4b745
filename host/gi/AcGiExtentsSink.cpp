/*
 * Grows a box to take in both ends of each line; the first point becomes both corners, so no
 * starting limits are needed.
 */
#include "host/gi/AcGiExtentsSink.h"

#include <algorithm>

void AcGiExtentsSink::add(const AcGePoint3d& p) {
    if (m_empty) {
        m_min = m_max = p;
        m_empty = false;
        return;
    }
    m_min.x = std::min(m_min.x, p.x);
    m_min.y = std::min(m_min.y, p.y);
    m_min.z = std::min(m_min.z, p.z);
    m_max.x = std::max(m_max.x, p.x);
    m_max.y = std::max(m_max.y, p.y);
    m_max.z = std::max(m_max.z, p.z);
}

void AcGiExtentsSink::wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    add(start);
    add(end);
}
