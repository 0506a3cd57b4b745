/*
 * Turns polygon loops into horizontal runs of pixels with a scanline sweep. Both public calls go
 * through scan and differ only in the callback that writes a run. There addEdge collects the edges
 * that cross a row centre, the edges are sorted by first row, and the sweep steps down the image
 * pairing the sorted crossings. The edge, active and crossing lists are members overwritten by
 * each call, so one object can serve only one fill at a time.
 */
#include "host/app/window/HostFillRasterizer.h"

#include <algorithm>
#include <cmath>

void HostFillRasterizer::addEdge(double x0, double y0, double x1, double y1) {
    if (y0 == y1) return;  // a level edge crosses no row centre
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // Rows whose centres (row + 0.5) lie in [y0, y1).
    double firstCentre = std::ceil(y0 - 0.5);
    // The half-open range gives a corner's row to one edge only: y 1.2 to 3.5 covers rows 1 and 2,
    // and an edge starting at 3.5 begins with row 3.
    double lastCentre = std::ceil(y1 - 0.5);
    int first = static_cast<int>(std::max(firstCentre, 0.0));
    int last = static_cast<int>(std::min(lastCentre, static_cast<double>(m_height)));
    if (first >= last) return;
    double slope = (x1 - x0) / (y1 - y0);
    // The start x is taken at the centre of the clamped first row, so an edge entering from above
    // the image is already moved along its slope.
    m_edges.push_back({x0 + (first + 0.5 - y0) * slope, slope, first, last});
}

void HostFillRasterizer::fill(const double* xy, const std::uint32_t* loopSizes, std::size_t loopCount,
                              std::uint32_t argb) {
    scan(xy, loopSizes, loopCount, [argb](std::uint32_t* row, int, int x0, int x1) { std::fill(row + x0, row + x1, argb); });
}

void HostFillRasterizer::shade(const double* xy, const std::uint32_t* loopSizes, std::size_t loopCount,
                               const std::function<std::uint32_t(double x, double y)>& colourAt) {
    scan(xy, loopSizes, loopCount, [&colourAt](std::uint32_t* row, int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x) row[x] = colourAt(x + 0.5, y + 0.5);
    });
}

void HostFillRasterizer::scan(const double* xy, const std::uint32_t* loopSizes, std::size_t loopCount,
                              const std::function<void(std::uint32_t* row, int y, int x0, int x1)>& run) {
    if (!xy || !loopSizes || m_width <= 0 || m_height <= 0) return;
    m_edges.clear();
    const double limit = 1e7;  // far outside any image: clamped so the arithmetic stays exact enough
    std::size_t at = 0;
    for (std::size_t l = 0; l < loopCount; ++l) {
        const std::uint32_t n = loopSizes[l];
        const double* p = xy + 2 * at;
        // Advanced before the skips below, so a dropped loop does not shift the corners of the
        // loops after it.
        at += n;
        if (n < 3) continue;
        bool finite = true;
        for (std::uint32_t i = 0; i < 2 * n && finite; ++i) finite = std::isfinite(p[i]);
        if (!finite) continue;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint32_t j = (i + 1) % n;
            addEdge(std::clamp(p[2 * i], -limit, limit), std::clamp(p[2 * i + 1], -limit, limit),
                    std::clamp(p[2 * j], -limit, limit), std::clamp(p[2 * j + 1], -limit, limit));
        }
    }
    if (m_edges.empty()) return;
    std::sort(m_edges.begin(), m_edges.end(), [](const Edge& a, const Edge& b) { return a.first < b.first; });
    m_active.clear();
    std::size_t next = 0;
    int row = m_edges.front().first;
    while (row < m_height && (next < m_edges.size() || !m_active.empty())) {
        if (m_active.empty() && next < m_edges.size() && m_edges[next].first > row) row = m_edges[next].first;
        while (next < m_edges.size() && m_edges[next].first == row) m_active.push_back(next++);
        m_crossings.clear();
        for (std::size_t k = 0; k < m_active.size();) {
            Edge& e = m_edges[m_active[k]];
            // The last index takes the finished edge's place and k stays, so that the moved edge
            // is examined too. The order this loses does not matter, as the crossings are sorted
            // afterwards.
            if (e.last <= row) {
                m_active[k] = m_active.back();
                m_active.pop_back();
                continue;
            }
            m_crossings.push_back(e.x);
            e.x += e.slope;
            ++k;
        }
        std::sort(m_crossings.begin(), m_crossings.end());
        std::uint32_t* line = m_pixels + static_cast<long>(row) * m_stride;
        // Each pair of crossings bounds an inside run: 2.3 and 5.5 give pixels 2 to 4.
        for (std::size_t k = 0; k + 1 < m_crossings.size(); k += 2) {
            // Pixels whose centres lie in [a, b).
            double a = std::ceil(m_crossings[k] - 0.5), b = std::ceil(m_crossings[k + 1] - 0.5);
            int x0 = static_cast<int>(std::max(a, 0.0));
            int x1 = static_cast<int>(std::min(b, static_cast<double>(m_width)));
            if (x0 < x1) run(line, row, x0, x1);
        }
        ++row;
    }
}
