#pragma once
#include <cstddef>
#include <vector>

#include "host/ge/AcGePoint3d.h"

// Cuts lines into the dashes of a linetype. The pattern runs on from one
// line to the next, so a polyline's dashes flow round its corners, until it
// is restarted. Lengths are in drawing units: positive a dash, negative a
// gap, zero a dot.
class AcGiDashPattern {
public:
    // A line this many periods long or more is drawn whole: its dashes
    // would be too many to show.
    static constexpr double kMaxPeriodsPerLine = 4096.0;

    // False, leaving the pattern off, when it has no gap (continuous) or
    // no length.
    bool set(const std::vector<double>& lengths, double scale);
    void clear() { m_lengths.clear(); }
    bool isOn() const { return !m_lengths.empty(); }
    double period() const { return m_period; }
    // The next line starts at the pattern's beginning.
    void restart() {
        m_index = 0;
        m_into = 0.0;
    }

    // Calls out(from, to) for each dash of the line from a to b (a dot has
    // from == to), and begins(element, at, direction) where an element of
    // the pattern begins on the line (for what the element carries).
    template <class Out, class Begins>
    void cut(const AcGePoint3d& a, const AcGePoint3d& b, Out&& out, Begins&& begins);
    template <class Out>
    void cut(const AcGePoint3d& a, const AcGePoint3d& b, Out&& out) {
        cut(a, b, out, [](std::size_t, const AcGePoint3d&, const AcGeVector3d&) {});
    }

private:
    std::vector<double> m_lengths;
    double m_period = 0.0;
    std::size_t m_index = 0;  // the element the next line starts in
    double m_into = 0.0;      // how far into it
};

template <class Out, class Begins>
void AcGiDashPattern::cut(const AcGePoint3d& a, const AcGePoint3d& b, Out&& out, Begins&& begins) {
    const AcGeVector3d d = b - a;
    const double length = d.length();
    if (!(length > 0.0)) {
        // A point: drawn when the pattern is in a dash or at a dot there.
        if (m_lengths[m_index] >= 0.0) out(a, a);
        return;
    }
    if (length / m_period >= kMaxPeriodsPerLine) {
        out(a, b);
        return;
    }
    const AcGeVector3d unit = d / length;
    double pos = 0.0;
    while (pos < length) {
        const double element = m_lengths[m_index];
        const double size = element < 0.0 ? -element : element;
        const double left = size - m_into;
        const double end = pos + left;
        if (m_into == 0.0) begins(m_index, a + unit * pos, unit);
        if (element > 0.0) {
            out(a + unit * pos, end >= length ? b : a + unit * end);
        } else if (element == 0.0 && m_into == 0.0) {
            out(a + unit * pos, a + unit * pos);
        }
        if (end > length) {
            m_into += length - pos;
            return;
        }
        pos = end;
        m_into = 0.0;
        m_index = (m_index + 1) % m_lengths.size();
    }
}
