/*
 * Draws a segment by cutting it to the image's box and then stepping along its longer axis, at
 * most a pixel at a time. Each step outside a dash's gap writes one pixel, or a run across the
 * line when it is wide. Later lines simply overwrite earlier pixels.
 */
#include "host/app/window/HostLineRasterizer.h"

#include <algorithm>
#include <cmath>

// Narrows t0 and t1, the fractions of the segment that are kept. From x0 = -10 to x1 = 10 with
// minX = 0, p is -20 and q is -10, so t0 becomes 0.5 and the new start is x = 0.
bool HostLineRasterizer::clip(double& x0, double& y0, double& x1, double& y1, double minX, double minY, double maxX,
                              double maxY) {
    double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - minX, maxX - x0, y0 - minY, maxY - y0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: no division, and only the side it lies on counts.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    // x1 and y1 are worked out from the old start, so the new one waits in nx0 and ny0.
    double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

void HostLineRasterizer::line(double x0, double y0, double x1, double y1, std::uint32_t argb, int dash, int width) {
    // Just under the size, so that truncation gives at most the last index: 799.999 becomes 799
    // for a width of 800.
    const double maxX = m_width - 0.001, maxY = m_height - 0.001;
    // Most lines lie inside the image and need no cutting.
    const bool inside = std::min(x0, x1) >= 0.0 && std::max(x0, x1) <= maxX && std::min(y0, y1) >= 0.0 &&
                        std::max(y0, y1) <= maxY;
    if (!inside && !clip(x0, y0, x1, y1, 0.0, 0.0, maxX, maxY)) return;
    double dx = x1 - x0, dy = y1 - y0;
    double length = std::max(std::fabs(dx), std::fabs(dy));
    int steps = static_cast<int>(std::ceil(length));
    if (steps == 0 && width <= 1) {
        point(x0, y0, argb);
        return;
    }
    // A wide line: pixels side by side across its main direction, centred on it.
    const bool steep = std::fabs(dy) > std::fabs(dx);
    // Width 3 gives offsets -1 to 1, width 4 gives -1 to 2.
    const int first = -(std::max(width, 1) - 1) / 2, last = first + std::max(width, 1) - 1;
    double sx = steps ? dx / steps : 0.0, sy = steps ? dy / steps : 0.0;
    double x = x0, y = y0;
    for (int i = 0; i <= steps; ++i, x += sx, y += sy) {
        if (dash > 0 && (i / dash) % 2) continue;
        long px = static_cast<long>(x), py = static_cast<long>(y);
        if (width <= 1) {
            if (px >= 0 && py >= 0 && px < m_width && py < m_height) m_pixels[py * m_stride + px] = argb;
            continue;
        }
        for (int o = first; o <= last; ++o) {
            long qx = steep ? px + o : px, qy = steep ? py : py + o;
            if (qx >= 0 && qy >= 0 && qx < m_width && qy < m_height) m_pixels[qy * m_stride + qx] = argb;
        }
    }
}
