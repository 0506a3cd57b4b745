/*
 * Loads a linetype's scaled lengths into the pattern; rejected input leaves m_lengths empty, which
 * isOn reports as off.
 */
#include "host/gi/AcGiDashPattern.h"

#include <cmath>

bool AcGiDashPattern::set(const std::vector<double>& lengths, double scale) {
    m_lengths.clear();
    m_period = 0.0;
    restart();
    if (!std::isfinite(scale) || !(scale > 0.0)) return false;
    bool gap = false;
    for (double l : lengths) {
        if (!std::isfinite(l)) return false;
        gap |= l < 0.0;
        m_period += std::fabs(l) * scale;
    }
    // Lengths {2, -1} at scale 0.5 give a period of 1.5.
    if (!gap || !(m_period > 0.0) || !std::isfinite(m_period)) return false;
    for (double l : lengths) m_lengths.push_back(l * scale);
    return true;
}
